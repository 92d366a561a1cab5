// The family of receipts and payments: money of several kinds, shared out over one partner's open documents.
#pragma once

#include "accounts/screens/settlement_windows.h"
#include "documents/rules/settlement_kind.h"
#include "documents/screens/document_screen.h"
#include "schema/shapes/headers.h"

namespace workshop {

struct SettlementForm {
    DocumentForm document;
    /// What it settles, and how it is totalled, shared out and stored.
    const SettlementKind& rules;
    const Counterparty& party;
    const ChequeWindow& cheque;
    const char* numberLookup;
    const char* loadCaption = "代入未沖";
    /// A changed currency brings its rate, unless the rate was typed. Otherwise only a rate of 0 is filled.
    bool currencyBringsRate = false;

    /// Replaces the lines by what is open of the partner's documents.
    void (*loadOpen)(const Installation&, Record&);
};

/// A member puts its form together from heading(), money() and allocations(), and from pages of its own.
class SettlementScreen : public DocumentScreen {
public:
    SettlementScreen(const Opening& opening, SettlementForm form);

protected:
    /// Number, date, partner, billing month and currency, and the button that loads what is open.
    Element heading();
    /// The boxes of the ways of settling, cash first, and their total; and the buttons that use them.
    Element money(const QString& title, Inputs means);
    /// `number` is the column of the settled document; `details` follow it.
    LineGrid& allocations(const Input& number, const Inputs& details, const QString& openCaption);
    /// The grid of the record's second set of lines, which the load of open documents fills too.
    LineGrid& offsets(const Inputs& columns);
    /// A read-only column of the line's document.
    Input ofSettled(const Column& column, const QString& caption) const;

    void fillNew() override;
    void startEdit() override;
    bool confirmsSave() override;

private:
    void leaveDate();
    void leaveCurrency();
    void loadOpen();
    void allocate();
    void editCheque();

    SettlementForm m_form;
    LineGrid* m_grid = nullptr;
    LineGrid* m_offsets = nullptr;
    bool m_rateTyped = false;
    /// The currency when the rate last followed it.
    QString m_currency;
};

} // namespace workshop
