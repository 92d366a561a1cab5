/*
 * Kills or races second processes on one database file, then checks from this process that what
 * they saved is whole. The tests share only the path of a file in a temporary folder. tell() and
 * await() keep the two sides in step: one reports a point it has reached, the other holds until
 * then.
 */
#include "schema/builder.h"
#include "schema/repair/orders.h"
#include "schema/trade/parts.h"
#include "store/store.h"
#include "support/printing.h"
#include "support/second_process.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace workshop {
namespace {

class Crash : public testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath("workshop.db");
};

/// An order of ten lines, each of which takes one from the stock.
void writeOrder(Transaction& tx)
{
    // Counted inside the transaction, so the number follows on from the orders already stored:
    // after two orders comes "2".
    const QString number = QString::number(tx.count(from(rv::outrv)));
    tx.insert(Row(rv::outrv).set(rv::outrv.tradeno, number));
    for (int line = 1; line <= 10; ++line) {
        tx.insert(Row(rv::orvitem).set(rv::orvitem.tradeno, number).set(rv::orvitem.pkno, line));
        tx.increase(st::goods.quantity, -1, st::goods.goodno == "OIL");
    }
}

TEST_F(Crash, AKilledSaveLeavesAllOfItOrNothing)
{
    Store store(path);
    ensureDatabases(store);
    Transaction opening(store);
    opening.insert(Row(st::goods).set(st::goods.goodno, "OIL"));
    opening.commit();

    // The first is killed just before its second commit; the others wherever they are, mostly inside one.
    for (int round = 0; round < 12; ++round) {
        SecondProcess other([&](SecondProcess& line) {
            Store own(path);
            for (int saved = 0;; ++saved) {
                Transaction tx(own);
                writeOrder(tx);
                // The first save is committed by now, so every round adds at least one whole
                // order: after round 3 there are four or more, hence orders > round below.
                if (saved == 1)
                    line.tell();
                if (saved == 1 && round == 0)
                    line.await();
                tx.commit();
            }
        });
        ASSERT_TRUE(other.await());
        // From nothing in round 0 to 2.75 milliseconds in round 11, which spreads the kills over
        // different points of the saving.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 250));
        other.kill();

        const int orders = store.count(from(rv::outrv));
        EXPECT_TRUE(round == 0 ? orders == 1 : orders > round);
        EXPECT_EQ(store.count(from(rv::orvitem)), orders * 10);
        // The stock starts at zero, so three orders must leave -30.
        EXPECT_EQ(store.lookUp(st::goods.quantity, st::goods.goodno, "OIL"), orders * -10);
    }
}

TEST_F(Crash, AFirstStartThatWasKilledIsFinishedByTheNext)
{
    SecondProcess other([&](SecondProcess&) {
        Store own(path);
        // Dies at the first step whose text mentions a view; isEmpty() below then proves that the
        // steps before it left nothing behind.
        _indexst(own, [](const QString& text) {
            if (text.contains("view"))
                raise(SIGKILL);
        });
    });
    EXPECT_FALSE(other.succeeds());
    Store store(path);
    EXPECT_TRUE(store.isEmpty());
    ensureDatabases(store);
    EXPECT_TRUE(store.hasTable(st::goods));
}

TEST_F(Crash, WorkstationsThatFirstStartTogetherKeepEachOthersRows)
{
    const auto start = [&](SecondProcess& line) {
        // Held until all three processes exist, so that they build the same file at about the same
        // time.
        line.await();
        Store own(path);
        ensureDatabases(own);
        Transaction tx(own);
        writeOrder(tx);
        tx.commit();
    };
    SecondProcess others[] = {SecondProcess(start), SecondProcess(start), SecondProcess(start)};
    for (SecondProcess& other : others)
        other.tell();
    for (SecondProcess& other : others)
        EXPECT_TRUE(other.succeeds());
    EXPECT_EQ(Store(path).count(from(rv::outrv)), 3);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"workshop.db"});
}

} // namespace
} // namespace workshop
