// The fixture of the touch rules: an installation with a small menu, a host that answers in the person's
// place, and recording devices.
#pragma once

#include "common/dbf.h"
#include "common/options/general.h"
#include "core/big5.h"
#include "platform/serial_port.h"
#include "schema/trade/customers.h"
#include "schema/trade/parts.h"
#include "support/installation_test.h"
#include "touch/rules/display.h"
#include "touch/rules/goods_touch.h"
#include "touch/rules/scale.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

#include <deque>

namespace workshop::touch {

/// Keeps what was written; a port that fails cannot be opened.
class RecordingPort : public SerialPort {
public:
    // Set before the port is used, this makes both open and write report failure. The attempt is
    // still recorded in `opened` or `written`, so a test can tell a failed attempt from none.
    bool fails = false;
    QList<QByteArray> written;
    QList<int> opened;
    QByteArray toRead;

    bool open(int port) override
    {
        opened << port;
        return !fails;
    }
    bool write(const QByteArray& bytes) override
    {
        written << bytes;
        return !fails;
    }
    // Hands over the whole of `toRead` and leaves it empty, so a second read without new data
    // returns nothing.
    QByteArray read(int) override { return std::exchange(toRead, {}); }
    void close() override {}
};

/// The ordering screen, answering each dialog as the test queued.
class ScriptedHost : public TouchHost {
public:
    // The rules get this by reference and change it in place. A test starts a fresh sale by
    // assigning an empty one.
    Sale theSale;
    HostBoxes theBoxes;
    Totals shown;
    QString touchedName;
    int keypads = 0;
    std::deque<SizeFlavourAnswer> sizes;
    std::deque<MealAnswer> meals;
    std::deque<AddOnAnswer> addOns;
    std::vector<AddOnOffer> offers;
    std::function<void(std::vector<CombinationChoice>&)> combination;
    QString pairing;
    Scale* theScale = nullptr;

    Sale& sale() override { return theSale; }
    HostBoxes boxes() const override { return theBoxes; }
    void showTotals(const Totals& totals) override { shown = totals; }
    void showTouched(const QString& name, const Decimal&) override { touchedName = name; }
    void handFocusBack() override {}
    void openKeypad() override { ++keypads; }
    SizeFlavourAnswer chooseSizeAndFlavours(const EntryKey&, bool) override { return take(sizes); }
    MealAnswer chooseMeal(const EntryKey&) override { return take(meals); }
    AddOnAnswer chooseAddOn(const AddOnOffer& offer) override
    {
        offers.push_back(offer);
        return take(addOns);
    }
    void chooseCombination(std::vector<CombinationChoice>& choices) override
    {
        // Calling an empty std::function throws, so without a script the choices stay as they were
        // passed in.
        if (combination)
            combination(choices);
    }

    QString choosePairing(const std::vector<QString>&) override { return pairing; }
    Scale* scale() override { return theScale; }

private:
    // Answers leave in the order they were queued. An empty queue gives a default-constructed
    // answer, so a test need not queue anything for a dialog it does not care about.
    template <class T>
    static T take(std::deque<T>& queue)
    {
        if (queue.empty())
            return {};
        T next = queue.front();
        queue.pop_front();
        return next;
    }
};

/// Passes every request on until `failAt` requests have been made; from then on the server is gone.
class FailingSource : public TouchSource {
public:
    explicit FailingSource(TouchSource& inner) : m_inner(inner) {}
    // A negative value turns failing off and also stops the counting in pass(). With 0 the first
    // request fails; with 2 two requests succeed and the third throws.
    int failAt = -1;
    int requests = 0;
    bool onServer = true;

    RowSet rows(const Lookup& lookup) override
    {
        pass();
        return m_inner.rows(lookup);
    }
    int count(const Lookup& lookup) override
    {
        pass();
        return m_inner.count(lookup);
    }
    // Opening the change is not itself a request; each call made on the writer inside it is. A
    // failure can therefore strike halfway through the work, and the exception leaves through the
    // inner source's change.
    void change(const std::function<void(TouchWriter&)>& work) override
    {
        m_inner.change([&](TouchWriter& writer) {
            Writer failing(*this, writer);
            work(failing);
        });
    }
    bool isServer() const override { return onServer; }

    void pass()
    {
        // The short circuit keeps `requests` at rest while `failAt` is negative. Once the limit is
        // reached every later request throws too, until a test resets one of the two numbers.
        if (failAt >= 0 && requests++ >= failAt)
            throw ServerFailure(noChannel);
    }

private:
    // Counts on the owning source rather than on its own, so reads outside a change and writes
    // inside it share one limit.
    class Writer : public TouchWriter {
    public:
        Writer(FailingSource& source, TouchWriter& inner) : m_source(source), m_inner(inner) {}
        // The comma operator runs pass() first, so a request that fails never reaches the inner
        // writer.
        RowSet rows(const Lookup& lookup) override { return m_source.pass(), m_inner.rows(lookup); }
        int update(const Table& table, const std::vector<Match>& values,
                   const std::vector<Match>& where) override
        {
            m_source.pass();
            return m_inner.update(table, values, where);
        }
        void increase(const Column& number, int by, const std::vector<Match>& where) override
        {
            m_source.pass();
            m_inner.increase(number, by, where);
        }
        void insert(const Row& row) override { m_source.pass(), m_inner.insert(row); }
        int remove(const Table& table, const std::vector<Match>& where) override
        {
            m_source.pass();
            return m_inner.remove(table, where);
        }

    private:
        FailingSource& m_source;
        TouchWriter& m_inner;
    };
    TouchSource& m_inner;
};

// Members are built in the order they are declared, and later ones hold references or pointers to
// earlier ones: `source` wraps `local`, `display` points at the two ports, and `context` ties
// source, host and display together. Keep that order when adding members. The constructor body
// runs after all of them exist.
struct TouchTest : InstallationTest {
    TouchTest()
    {
        ensureTouchTables(store);
        // Whole quantities, prices with two decimals and whole amounts are the starting point.
        // Tests of weighed goods raise the quantity decimals before they touch a tile.
        settings.set(option::quantityDecimals, 0);
        settings.set(option::priceDecimals, 2);
        settings.set(option::amountDecimals, 0);
    }

    std::unique_ptr<TouchSource> local = localSource(store);
    FailingSource source{*local};
    ScriptedHost host;
    RecordingPort pole, priceDisplay;
    CustomerDisplay display{installation, {&pole, &priceDisplay, nullptr, 1}};
    TouchContext context{installation, source, host, display};

    // Builds the button from the stored tile row, so the row has to be added first, for instance
    // with entry(). The set \"M1\" is fixed here just as it is there.
    GoodsButton button(int category, int entry)
    {
        const Row row =
            store.first(from(ts::tsmmg).where(ts::tsmmg.kpkno == category && ts::tsmmg.pkno == entry))
                .value();
        return {{"M1", category, entry},
                row[ts::tsmmg.goodno],
                row[ts::tsmmg.goodname2],
                row[ts::tsmmg.listprice]};
    }
    // The goods number is derived from the tile number, so tile 2 sells \"G2\". Further columns go
    // in `more`, which is appended after these.
    Row entry(int category, int pkno, const QString& name, const std::vector<Assignment>& more = {})
    {
        std::vector<Assignment> values{{ts::tsmmg.tsmno, "M1"},
                                       {ts::tsmmg.kpkno, category},
                                       {ts::tsmmg.pkno, pkno},
                                       {ts::tsmmg.goodname2, name},
                                       {ts::tsmmg.goodno, "G" + QString::number(pkno)}};
        values.insert(values.end(), more.begin(), more.end());
        return add(ts::tsmmg, values);
    }
    void goods(const QString& goodno, int price, int cost = 0)
    {
        add(st::goods, {{st::goods.goodno, goodno}, {st::goods.listprice, price}, {st::goods.cost, cost}});
    }
    // One helper serves the tables that share the ChoiceItem columns. `pkno` is also written as
    // the line number, so the choices of a group are numbered alike in both columns.
    void choice(const ts::ChoiceItem& table, const QString& group, int pkno, const QString& name,
                Decimal price = {}, const std::vector<Assignment>& more = {})
    {
        std::vector<Assignment> values{{table.gtstno, group},
                                       {table.pkno, pkno},
                                       {table.line_no, pkno},
                                       {table.pkgoodname, name},
                                       {table.addprice, price}};
        values.insert(values.end(), more.begin(), more.end());
        add(table, values);
    }
    /// A set meal (entry 2 of category 1) of two groups: mains and drinks.
    void setMeal()
    {
        // `pakqty` of 2 matches the two groups below, which are tied to this tile by category 1
        // and `gpkno` 2. Changing the tile number here means changing it there.
        entry(1, 2, "套餐A", {{ts::tsmmg.pakmark, 1}, {ts::tsmmg.pakqty, 2}, {ts::tsmmg.listprice, 120}});
        for (const char* group : {"MAIN", "DRINK"})
            add(ts::tsmmgp, {{ts::tsmmgp.tsmno, "M1"},
                             {ts::tsmmgp.kpkno, 1},
                             {ts::tsmmgp.gpkno, 2},
                             {ts::tsmmgp.gtstno, group},
                             {ts::tsmmgp.pkname, group}});
        // The first choice of each group adds nothing to the price of 120; the second carries an
        // added price, 10 for the main and 5 for the drink.
        choice(ts::tststgi, "MAIN", 1, "雞腿");
        choice(ts::tststgi, "MAIN", 2, "排骨", 10);
        choice(ts::tststgi, "DRINK", 1, "紅茶");
        choice(ts::tststgi, "DRINK", 2, "綠茶", 5);
    }
};

} // namespace workshop::touch
