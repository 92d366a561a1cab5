// What the steps of making the sample share: the masters made so far, in brief, and the running numbers.
#pragma once

#include "common/installation.h"
#include "console/dice.h"
#include "sample/generator/catalogue.h"
#include "store/record.h"

namespace workshop::sample {

/// A00001, A00002 … and after A99999, B00000.
class Serial {
public:
    explicit Serial(char letter) : m_letter(letter) {}
    QString next()
    {
        ++m_count;
        return last();
    }
    int count() const { return m_count; }
    QString last() const
    {
        return QString::asprintf("%c%05d", m_letter + m_count / 100'000, m_count % 100'000);
    }

private:
    char m_letter;
    int m_count = 0;
};

struct Part {
    const Item& item;
    QString goodno, supno;
    int price, cost;
    /// What the main warehouse holds, and when it last came in and went out.
    int inStock = 0;
    Date lastin, lastout;
};

struct Customer {
    QString ctmno, salesno;
    /// A firm is billed monthly, with tax.
    bool isFirm;
    Decimal usecredit;
};

struct Vehicle {
    QString carno;
    int owner;
    int mileage;
    Date lastin, lastService;
};

struct World {
    Installation& installation;
    Transaction& tx;
    Date firstDay;
    Dice dice{20240501};
    /// Chooses what the counter sells, so that the rest of the sample stays as it is made without them.
    Dice counter{20240502};

    QStringList suppliers;
    std::vector<Part> parts;
    /// For each item of the catalogue, its places in `parts`: one for each make that it is made for.
    std::map<const Item*, std::vector<int>> variants;
    std::vector<Customer> customers;
    std::vector<Vehicle> vehicles;
    Serial orders{'A'}, estimates{'E'}, receipts{'R'}, transfers{'T'}, purchases{'I'}, payments{'P'};
    Serial purchaseReturns{'K'}, requests{'Q'}, sales{'S'}, salesReturns{'N'}, salesReceipts{'C'},
        quotations{'U'};

    /// The place in `parts` of the item that fits a vehicle.
    int partFor(const Item& item, int vehicle) const
    {
        const std::vector<int>& choices = variants.at(&item);
        return choices[vehicle % choices.size()];
    }
    void add(const Table& table, const std::vector<Assignment>& values)
    {
        Row row(table);
        for (const Assignment& assignment : values)
            row.setValue(assignment.column, assignment.value);
        tx.insert(row);
    }
};

inline constexpr int firmsClosingDay = 25;

void addReferenceTables(World& world);
void addSuppliers(World& world, int count);
void addCustomers(World& world, int count);
void addVehicles(World& world, int count);
/// Each item of the catalogue at least once.
void addParts(World& world, int count);
void addProcedures(World& world);
/// A small touch menu, with sizes, flavours, two set meals and promotions, and a plan of two areas.
void addTouchMenu(World& world);
/// Points, a process product and rental units on the first parts, for the product tiles.
void addTileGoods(World& world);
/// The orders with their estimates and receipts, and the purchases and transfers that supply them.
void addHistory(World& world, int orders);

/// A quotation, and a sale that came back whole. Numbered Q00001, S00001 and B00001.
void addSales(World& world);

/// Buys and transfers, on `date`, what these orders will use, and takes it out of stock.
void supply(World& world, const std::vector<Record>& orders, const Date& date, bool isPaid);
/// Writes what supply() has left in stock.
void recordStock(World& world);
/// To-dos and telephone messages; after the customers.
void addServiceDesk(World& world);
/// A chart of accounts with its openings, and a year of vouchers before the working date.
void addLedger(World& world);
/// The entry templates, and the documents of the first two months posted to the ledger, a batch for each
/// kind and month.
void postFirstMonths(World& world);

} // namespace workshop::sample
