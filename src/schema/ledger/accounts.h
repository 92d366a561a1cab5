// The chart of accounts and the inventory values, with the copies that closings keep.
#pragma once

#include "store/view.h"

namespace workshop::ga {

/// How an account code is typed: four digits, the hyphen, three characters.
inline constexpr const char* accountCodeMask = "9999-XXX";

/// An account with its opening balance: items and hitems.
struct AccountDetails : Table {
    using Table::Table;
    MaskedCode itemno{this, "itemno", 8, accountCodeMask}; ///< code; -000 is a main account
    Text itemname{this, "itemname", 40};                   ///< name
    Text eitemname{this, "eitemname", 40};                 ///< unused
    Code short_{this, "short", 2};                         ///< side: + or blank debit, - credit
    Number remaina{this, "remaina", 14, 2};                ///< opening debit
    Number remainb{this, "remainb", 14, 2};                ///< opening credit
    Code kindno{this, "kindno", 2};                        ///< kind
    Code lockmark{this, "lockmark", 1};                    ///< unused
    Text itemname2{this, "itemname2", 20};                 ///< unused
    Number pricep{this, "pricep", 14, 2};                  ///< unused
};

/// An account of the chart.
struct Account : AccountDetails {
    using AccountDetails::AccountDetails;
    Tag itemsn{this, "itemsn", {itemno}};
};
extern const Account items;

/// An account as it stood before a closing.
struct ClosedAccount : AccountDetails {
    using AccountDetails::AccountDetails;
    Code itemyear{this, "itemyear", 4}; ///< year of the closing

    Tag hitemsn{this, "hitemsn", {itemno}};
};
extern const ClosedAccount hitems;

/// A section of the financial statements.
struct AccountKind : Table {
    using Table::Table;
    Code kindno{this, "kindno", 2};        ///< code; begins 1 asset, 2 liability, 3 equity, 4-8 income
    Text kindname{this, "kindname", 14};   ///< heading
    Text ekindname{this, "ekindname", 14}; ///< unused

    Tag kindn{this, "kindn", {kindno}};
};
extern const AccountKind kind;

/// What the inventory was worth on one day: totst and htotst.
struct Valuation : Table {
    using Table::Table;
    Day datadate{this, "datadate"};         ///< day
    Number stvalue{this, "stvalue", 14, 2}; ///< worth
};

/// Typed in, for periodic inventory.
struct InventoryValue : Valuation {
    using Valuation::Valuation;
    Tag totstd{this, "totstd", {datadate}};
};
extern const InventoryValue totst;

/// As it stood before a closing.
struct ClosedInventoryValue : Valuation {
    using Valuation::Valuation;
    Tag htotstd{this, "htotstd", {datadate}};
};
extern const ClosedInventoryValue htotst;

extern const View items_v; ///< read-only: the chart screen writes the table itself
extern const View items_sv;
extern const View items1_sv; ///< main accounts only
extern const View kind_sv;
extern const View totst_v;

} // namespace workshop::ga
