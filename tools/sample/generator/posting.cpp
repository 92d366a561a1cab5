/*
 * Sets up the entry templates that turn trade documents into ledger entries, then posts the
 * sample's first two months with them. A template names its amounts by number, and the lines of
 * each one balance once the numbers are replaced by money. Templates must be in place before a
 * month is posted, so postFirstMonths starts by adding them. It then takes each month through
 * every posting kind in turn: make a batch, load its documents, choose them all, generate the
 * entries and save.
 */
#include "sample/generator/posting.h"
#include "posting/rules/batch_numbers.h"
#include "posting/rules/posting_batch.h"
#include "sample/generator/world.h"
#include "schema/ledger/accounts.h"
#include "schema/posting/templates.h"

namespace workshop::sample {
namespace {

// The two numbers select an amount and are not money themselves. Each line uses one side and
// leaves the other at 0.
struct TemplateLine {
    const char* account;
    int debit;  ///< the amount that it debits, 0 for none
    int credit; ///< the amount that it credits
};

// Sides balance because total is net plus tax, or cash plus cheques: a sale of 1,000 with tax of
// 50 debits 1,050 and credits 1,000 and 50.
struct EntryTemplate {
    const char* name;
    std::vector<TemplateLine> lines;
};

// Amounts: 1 before tax, 2 tax, 3 total, 4 cash, 5 cheques. In the order in which the kinds propose them.
const EntryTemplate templates[] = {
    {"銷貨轉帳", {{"1131-000", 3, 0}, {"4102-000", 0, 1}, {"2194-000", 0, 2}}},
    {"進貨轉帳", {{"5101-000", 1, 0}, {"1144-000", 2, 0}, {"2141-000", 0, 3}}},
    {"進貨退出轉帳", {{"2141-000", 3, 0}, {"5101-000", 0, 1}, {"1144-000", 0, 2}}},
    {"銷貨退回轉帳", {{"4102-000", 1, 0}, {"2194-000", 2, 0}, {"1131-000", 0, 3}}},
    {"應收沖帳轉帳", {{"1101-000", 4, 0}, {"1121-000", 5, 0}, {"1131-000", 0, 3}}},
    {"應付沖帳轉帳", {{"2141-000", 3, 0}, {"1101-000", 0, 4}, {"2121-000", 0, 5}}},
};

void addAccount(Transaction& tx, const char* code, const char* name, const char* side, const char* kind)
{
    // An account already in the chart is left as it is, even if its name or kind differs.
    if (tx.has(ga::items.itemno, code))
        return;
    tx.insert(Row(ga::items)
                  .set(ga::items.itemno, code)
                  .set(ga::items.itemname, name)
                  .set(ga::items.short_, side)
                  .set(ga::items.kindno, kind));
}

} // namespace

void addPostingTemplates(Transaction& tx)
{
    // A single existing template is enough to stop here, and then the two tax accounts are not
    // added either.
    if (tx.exists(from(sg::model)))
        return;
    addAccount(tx, "1144-000", "進項稅額", "+", "11");
    addAccount(tx, "2194-000", "銷項稅額", "-", "21");
    for (const EntryTemplate& made : templates) {
        // Taken once for each template, in the order of the array, and shared by the heading and
        // its lines. Reordering the array would give the kinds other numbers.
        const QString number = posting::takeTemplateNumber(tx);
        tx.insert(Row(sg::model).set(sg::model.modelno, number).set(sg::model.mname, made.name));
        int place = 0;
        for (const TemplateLine& line : made.lines)
            tx.insert(Row(sg::modeli)
                          .set(sg::modeli.modelno, number)
                          .set(sg::modeli.line_no, ++place)
                          .set(sg::modeli.itemno, line.account)
                          .set(sg::modeli.dbno1, line.debit)
                          .set(sg::modeli.dbno2, line.credit));
    }
}

void postFirstMonths(World& world)
{
    addPostingTemplates(world.tx);
    // The first firm and the first supplier keep their accounts under their own names.
    for (const Customer& customer : world.customers)
        if (customer.isFirm) {
            world.add(sg::ctmitem, {{sg::ctmitem.ctmno, customer.ctmno},
                                    {sg::ctmitem.itemno1, "1131-000"},
                                    {sg::ctmitem.itemno2, "1121-000"}});
            // Stops at the first firm; the other customers get no row of their own.
            break;
        }
    if (!world.suppliers.isEmpty())
        world.add(sg::supitem, {{sg::supitem.supno, world.suppliers.front()},
                                {sg::supitem.itemno1, "2141-000"},
                                {sg::supitem.itemno2, "2121-000"}});
    Installation& installation = world.installation;
    const Date first(world.firstDay.year(), world.firstDay.month(), 1);
    for (int month = 0; month < 2; ++month) {
        const Date start = first.addMonths(month);
        // Going to the next month and back a day finds the last day whatever the month's length,
        // leap years included.
        const Date end = start.addMonths(1).addDays(-1);
        // Only months that ended before the working date are posted. With a start in March and a
        // working date of 20 April, March is posted and April ends the run.
        if (end >= installation.today)
            return;
        for (const posting::PostingKind* kind : posting::postingKinds()) {
            posting::PostingBatch batch = posting::newBatch(installation.store, *kind, end);
            batch.header.set(kind->batch.bdate, start).set(kind->batch.edate, end);
            posting::loadDocuments(installation.store, installation.settings, batch);
            posting::chooseAll(batch);
            posting::generate(installation.store, installation.settings, batch);
            // A kind with no entries for the month leaves no batch behind.
            if (!batch.entries.isEmpty())
                posting::saveBatch(installation.store, installation.settings, batch, end);
        }
    }
}

} // namespace workshop::sample
