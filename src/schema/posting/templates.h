// What posting makes vouchers from: entry templates and the accounts of partners.
#pragma once

#include "schema/ledger/accounts.h"

#include "store/view.h"

namespace workshop::sg {

/// A pattern for the voucher of one kind of document.
struct EntryTemplate : Table {
    using Table::Table;
    Code modelno{this, "modelno", 5}; ///< code, 01 to 99
    Text mname{this, "mname", 40};    ///< what it is for

    Tag modeln{this, "modeln", {modelno}};
    Tag byName{this, "byName", {mname}};
};
extern const EntryTemplate model;

/// Makes at most one voucher line.
struct TemplateLine : Table {
    using Table::Table;
    Code modelno{this, "modelno", 5};                          ///< its template
    Number line_no{this, "line_no", 5};                        ///< place in it
    MaskedCode itemno{this, "itemno", 8, ga::accountCodeMask}; ///< account
    Number dbno1{this, "dbno1", 2};                            ///< amount to debit (dbsource)
    Number dbno2{this, "dbno2", 2};                            ///< amount to credit
    Logical smark{this, "smark"};                              ///< use the partner's own account
    Text remark{this, "remark", 10};                           ///< starts the memo of receipts and payments

    Tag modelin{this, "modelin", {modelno}};
};
extern const TemplateLine modeli;

/// The name of an amount that a template line can ask for.
struct AmountSource : Table {
    using Table::Table;
    Number dbno{this, "dbno", 2};  ///< code
    Text sname{this, "sname", 20}; ///< name
};
extern const AmountSource dbsource;

/// A partner's own accounts, which replace those of a template.
struct PartnerAccounts : Table {
    using Table::Table;

    /// ctmno or supno
    virtual const Code& partner() const = 0;

    MaskedCode itemno1{this, "itemno1", 8, ga::accountCodeMask}; ///< for open amounts
    MaskedCode itemno2{this, "itemno2", 8, ga::accountCodeMask}; ///< for cheques
};

/// Receivable accounts of a customer.
struct CustomerAccounts : PartnerAccounts {
    using PartnerAccounts::PartnerAccounts;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< customer

    Tag ctmitemn{this, "ctmitemn", {ctmno}};
};
extern const CustomerAccounts ctmitem;

/// Payable accounts of a supplier.
struct SupplierAccounts : PartnerAccounts {
    using PartnerAccounts::PartnerAccounts;

    const Code& partner() const override { return supno; }

    Code supno{this, "supno", 10}; ///< supplier

    Tag supitemn{this, "supitemn", {supno}};
};
extern const SupplierAccounts supitem;

/// A single row with the last template code and batch numbers given.
struct Serials : Table {
    using Table::Table;
    Code modelno{this, "modelno", 5};        ///< templates
    Code outpseqno{this, "outpseqno", 10};   ///< sales
    Code outbseqno{this, "outbseqno", 10};   ///< sales returns
    Code inpseqno{this, "inpseqno", 10};     ///< purchases
    Code inpbseqno{this, "inpbseqno", 10};   ///< purchase returns
    Code cashiseqno{this, "cashiseqno", 10}; ///< receipts
    Code cashoseqno{this, "cashoseqno", 10}; ///< payments
    Code chkiseqno{this, "chkiseqno", 10};   ///< unused
    Code chkoseqno{this, "chkoseqno", 10};   ///< unused
    Code preoseqno{this, "preoseqno", 10};   ///< unused
    Code preiseqno{this, "preiseqno", 10};   ///< unused
    Code chkgseqno{this, "chkgseqno", 10};   ///< unused
};
extern const Serials tseqno;

extern const View model_v;
extern const View modeli_v;
extern const View model_sv;
extern const View ctmitem_v;
extern const View supitem_v;

} // namespace workshop::sg
