// What the six kinds of posting batch have in common.
#pragma once

#include "schema/ledger/accounts.h"

#include "store/table.h"

namespace workshop::sg {

/// One run of posting: which documents to take, how to group them, and the totals.
struct Batch : Table {
    using Table::Table;

    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Code tranno{this, "tranno", 10};        ///< batch number
    Day datadate{this, "datadate"};         ///< day of posting
    Day bdate{this, "bdate"};               ///< documents from this day
    Day edate{this, "edate"};               ///< to this one
    Code salesno{this, "salesno", 10};      ///< unused
    Code modelno{this, "modelno", 5};       ///< entry template
    Number trantype{this, "trantype", 1};   ///< a voucher for 1 each document, 2 all, 3 each partner
    Number tpricea{this, "tpricea", 14, 2}; ///< sum of debits
    Number tpriceb{this, "tpriceb", 14, 2}; ///< sum of credits
    Number exrate{this, "exrate", 10, 4};   ///< unused
    Code curtype{this, "curtype", 3};       ///< unused
};

/// A batch of sales, purchases or their returns.
struct GoodsBatch : Batch {
    using Batch::Batch;
    Number amountt{this, "amountt", 14, 2};   ///< documents' sum before tax
    Number taxt{this, "taxt", 14, 2};         ///< their tax
    Number tamountt{this, "tamountt", 14, 2}; ///< their total
};

/// A batch of receipts or payments.
struct SettlementBatch : Batch {
    using Batch::Batch;
    Number cashtot{this, "cashtot", 14, 2};   ///< sum in cash
    Number checktot{this, "checktot", 14, 2}; ///< sum by cheque
    Number distot{this, "distot", 14, 2};     ///< sum waived
    Code monthsec{this, "monthsec", 10};      ///< only this billing month; blank for all
    Number paytot{this, "paytot", 14, 2};     ///< sum settled
};

/// A document taken into a batch.
struct BatchDocument : Table {
    using Table::Table;

    /// tradeno or cashino
    virtual const Code& document() const = 0;
    /// tradedate or datadate
    virtual const Day& date() const = 0;
    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Code tranno{this, "tranno", 10};      ///< batch number
    Logical tranmark{this, "tranmark"};   ///< ticked; only ticked rows are stored
    Code accno{this, "accno", 10};        ///< the voucher it went into
    Number exrate{this, "exrate", 10, 4}; ///< its rate
    Code curtype{this, "curtype", 3};     ///< its currency
};

/// A sale, purchase or return, with its amounts.
struct BatchGoodsDocument : BatchDocument {
    using BatchDocument::BatchDocument;

    const Code& document() const override { return tradeno; }
    const Day& date() const override { return tradedate; }

    Code tradeno{this, "tradeno", 10};      ///< document number
    Day tradedate{this, "tradedate"};       ///< its date
    Number taxmark{this, "taxmark", 1};     ///< its kind of tax
    Number amount{this, "amount", 14, 4};   ///< before tax
    Number tax{this, "tax", 14, 4};         ///< business tax
    Number tamount{this, "tamount", 14, 4}; ///< with tax
};

/// A receipt or payment, with its amounts.
struct BatchSettlement : BatchDocument {
    using BatchDocument::BatchDocument;

    const Code& document() const override { return cashino; }
    const Day& date() const override { return datadate; }

    Code cashino{this, "cashino", 10};        ///< its number
    Day datadate{this, "datadate"};           ///< its date
    Number checkpay{this, "checkpay", 14, 2}; ///< by cheque
    Number cashpay{this, "cashpay", 14, 2};   ///< in cash
    Number dispay{this, "dispay", 14, 2};     ///< waived
    Number prepay{this, "prepay", 14, 2};     ///< out of an advance
    Number backpay{this, "backpay", 14, 2};   ///< offset by returns
    Number totpay{this, "totpay", 14, 2};     ///< all together
    Code monthsec{this, "monthsec", 10};      ///< billing month
};

/// A voucher line that a batch made.
struct BatchEntry : Table {
    using Table::Table;

    /// tradeno or cashino
    virtual const Code& document() const = 0;
    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Code tranno{this, "tranno", 10};                           ///< batch number
    Code accno{this, "accno", 10};                             ///< voucher
    Day accdate{this, "accdate"};                              ///< its date
    Number line_no{this, "line_no", 5};                        ///< place in the voucher
    MaskedCode itemno{this, "itemno", 8, ga::accountCodeMask}; ///< account
    Text memo{this, "memo", 50};                               ///< description
    Number pricea{this, "pricea", 14, 2};                      ///< debit
    Number priceb{this, "priceb", 14, 2};                      ///< credit
    Code salesno{this, "salesno", 10};                         ///< unused
    Code deptno{this, "deptno", 2};                            ///< unused
    Code caseno{this, "caseno", 10};                           ///< unused
    Code titleno{this, "titleno", 10};                         ///< always 00
};

/// Made from sales, purchases or their returns.
struct GoodsEntry : BatchEntry {
    using BatchEntry::BatchEntry;

    const Code& document() const override { return tradeno; }

    Code tradeno{this, "tradeno", 10}; ///< the document, or one of those merged
};

/// Made from receipts or payments.
struct SettlementEntry : BatchEntry {
    using BatchEntry::BatchEntry;

    const Code& document() const override { return cashino; }

    Code cashino{this, "cashino", 10};   ///< the document, or one of those merged
    Code monthsec{this, "monthsec", 10}; ///< its billing month
};

} // namespace workshop::sg
