/*
 * Checks that a document kind's stock effect is enough to drive saving, editing, deleting, listing
 * movements and auditing. It defines a header and line table that no real kind uses, builds a kind
 * around them, and runs the same steps for several effects. The expected texts come from the
 * fixture's stock() and movements(), which read the store after each step.
 */
#include "documents/rules/catalogue.h"

#include "common/options/documents.h"
#include "parts/rules/stock_movements.h"
#include "schema/definition.h"
#include "schema/trade/counters.h"
#include "schema/trade/parts.h"
#include "soak/audit/audit.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using st::dgoods;
using st::goods;

/// A made-up kind of document whose warehouse is on the header.
struct ProbeHeader : TradeHeader {
    ProbeHeader() : TradeHeader("probe", {4}) {}
    const Code& partner() const override { return ctmno; }
    Code ctmno{this, "ctmno", 10};
};
const ProbeHeader probe;

struct ProbeLine : TradeLine {
    ProbeLine() : TradeLine("probeitem", 20) {}
    const Code& partner() const override { return ctmno; }
    Code ctmno{this, "ctmno", 10};
    Number packs{this, "packs", 10, 3};
};
const ProbeLine probeitem;
const View probeitem_v = definition::lines("probeitem_v", probeitem.tradeno, {probeitem.line_no});

/// The whole entry of the kind: only its stock effect varies.
DocumentKind probeKind(const StockEffect& stock)
{
    return {
        .numbering = {option::transferNumbering, option::transferLetter, probe.tradeno,
                      st::stseqno.transeqno},
        .date = probe.tradedate,
        .items = {&probeitem_v},
        .effects = {.stock = stock},
        .blankNumber = "S 單號無法為空白,故不可存檔",
    };
}

struct DocumentCatalogue : InstallationTest {
    DocumentCatalogue()
    {
        settings.set(option::transferLetter, "P");
        Transaction tx(store);
        // The probe tables are not part of the installation's schema, so they must be created and
        // committed before a document can be saved.
        tx.create(probe);
        tx.create(probeitem);
        tx.commit();
        add(goods, {{goods.goodno, "G"}});
    }

    // Lists the quantity per warehouse, then the part's own total after the slash: "W1 0 | W2 4 /
    // 4" is nothing left in W1, 4 in W2 and 4 overall.
    QString stock() const
    {
        return fieldsOf(store.rows(from(dgoods).orderBy({dgoods.stno})), {dgoods.stno, dgoods.quantity}) +
               " / " + toText(store.lookUp(goods.quantity, goods.goodno, "G"));
    }
    QString movements(const Catalogue& catalogue) const
    {
        QStringList moved;
        forEachMovement(store, catalogue, {}, [&](const StockMovement& movement) {
            moved << QString("%1 %2 %3").arg(movement.stno, movement.goodno, toText(movement.quantity));
        });
        return moved.join(" | ");
    }
};

TEST_F(DocumentCatalogue, TheKindsEntryAloneDecidesHowItsLinesMoveStock)
{
    // Lines of 3 and 2 give 5 when saved, and 3 and 1 give 4 after the edit. The sign turns these
    // into -5 and -4, and the ratio of 2 packs doubles them to -10 and -8.
    const struct {
        StockEffect stock;
        QString saved, edited, moved;
    } cases[] = {
        {{.lines = &probeitem, .header = &probe, .moves = {{Movement::Purchase, +1, probe.stno}}},
         "W1 5 / 5",
         "W1 0 | W2 4 / 4",
         "W2 G 3 | W2 G 1"},
        {{.lines = &probeitem, .header = &probe, .moves = {{Movement::Sale, -1, probe.stno}}},
         "W1 -5 / -5",
         "W1 0 | W2 -4 / -4",
         "W2 G -3 | W2 G -1"},
        {{.lines = &probeitem,
          .header = &probe,
          .moves = {{Movement::Sale, -1, probe.stno}},
          .ratio = &probeitem.packs},
         "W1 -10 / -10",
         "W1 0 | W2 -8 / -8",
         "W2 G -6 | W2 G -2"},
    };
    for (const auto& probeCase : cases) {
        const DocumentKind kind = probeKind(probeCase.stock);
        // Points into `kind`, which must therefore live as long as the catalogue is used.
        const Catalogue catalogue{&kind.effects};
        SCOPED_TRACE(probeCase.saved.toStdString());

        Record document = newDocument(kind);
        document.header.set(probe.stno, "W1").set(probe.tradedate, {2024, 5, 1});
        for (const int quantity : {3, 2})
            document.lines()
                .append()
                .set(probeitem.goodno, "G")
                .set(probeitem.tradeqty, quantity)
                .set(probeitem.packs, 2)
                .set(probeitem.line_no, document.lines().size());
        const QString number = saveDocument(installation, kind, document);
        EXPECT_EQ(stock(), probeCase.saved);
        EXPECT_EQ(audit(installation, catalogue), QStringList());

        document = readDocument(store, kind, number).value();
        // Changes warehouse and quantity in one save: the old 5 must leave W1 completely and the
        // new 4 arrive in W2. Undoing the old effect with the new header would go wrong here.
        document.header.set(probe.stno, "W2");
        document.lines()[1].set(probeitem.tradeqty, 1);
        saveDocument(installation, kind, document);
        EXPECT_EQ(stock(), probeCase.edited);
        EXPECT_EQ(movements(catalogue), probeCase.moved);
        EXPECT_EQ(audit(installation, catalogue), QStringList());

        // Another sign is another kind: the audit of the same data by it finds the stock wrong.
        const DocumentKind opposite =
            probeKind({.lines = &probeitem,
                       .header = &probe,
                       .moves = {{Movement::Purchase, -probeCase.stock.moves[0].sign, probe.stno}}});
        // For a stored purchase of 4, the opposite kind expects -4, so the audit has to report
        // something. This shows that the empty results above are not due to an audit that finds
        // nothing.
        EXPECT_FALSE(audit(installation, {&opposite.effects}).isEmpty());

        EXPECT_TRUE(deleteDocument(store, kind, readDocument(store, kind, number)->header));
        EXPECT_EQ(movements(catalogue), "");
        EXPECT_EQ(audit(installation, catalogue), QStringList());
        // The emptied warehouse rows can remain at quantity 0 and would show up in the next case's
        // stock() text, which expects W1 alone after its first save.
        Transaction tx(store);
        tx.removeWhere(dgoods, {});
        tx.commit();
    }
}

} // namespace
} // namespace workshop
