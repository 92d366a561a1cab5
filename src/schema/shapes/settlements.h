// What receipts and payments, and their lines, have in common.
#pragma once

#include "store/table.h"

namespace workshop {

/// Money received or paid: cashin, cashinrv and cashout.
struct SettlementHeader : Table {
    using Table::Table;

    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Code cashino{this, "cashino", 10};        ///< number of the receipt or payment
    Day datadate{this, "datadate"};           ///< its date
    Code monthsec{this, "monthsec", 10};      ///< billing month
    Number cashpay{this, "cashpay", 14, 4};   ///< in cash
    Number checkpay{this, "checkpay", 14, 4}; ///< by cheque
    Number dispay{this, "dispay", 14, 4};     ///< waived
    Number totpay{this, "totpay", 14, 4};     ///< all the ways of settling together
    Code curtype{this, "curtype", 3};         ///< currency
    Number prepay{this, "prepay", 14, 4};     ///< out of an advance
    Number backpay{this, "backpay", 14, 4};   ///< offset by returns
    Memo remark{this, "remark"};              ///< remarks
    Code accno{this, "accno", 10};            ///< voucher; blank until posted
    Number exrate{this, "exrate", 10, 4};     ///< rate to the home currency
    Code checkno{this, "checkno", 10};        ///< cheque number
    Number amount{this, "amount", 14, 4};     ///< unused
    Day cashdate{this, "cashdate"};           ///< day the cheque is due
    Text paybank{this, "paybank", 40};        ///< its bank
    Day paydate{this, "paydate"};             ///< day it changed hands
    Logical outplace{this, "outplace"};       ///< the bank is out of town
    Number cashday{this, "cashday", 3};       ///< days it takes to clear
    Day pcashdate{this, "pcashdate"};         ///< cashdate + cashday
};

/// Money from a customer: cashin and cashinrv.
struct ReceiptHeader : SettlementHeader {
    using SettlementHeader::SettlementHeader;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10}; ///< who paid
};

/// Ties a receipt or payment to one document.
struct SettlementLine : Table {
    using Table::Table;
    Code cashino{this, "cashino", 10}; ///< the receipt or payment
    Code tradeno{this, "tradeno", 10}; ///< the document
};

/// An amount settled on a document: cashtra, cashotra and cashvtra.
struct AllocationLine : SettlementLine {
    using SettlementLine::SettlementLine;
    Number tpay{this, "tpay", 14, 4}; ///< settled, tdis included
    Number tdis{this, "tdis", 14, 4}; ///< of that, waived
};

/// A return counted against what is owed: cashtrb and cashotrb.
struct OffsetLine : SettlementLine {
    using SettlementLine::SettlementLine;
    Logical cashmark{this, "cashmark"}; ///< ticked; only ticked rows are stored
};

} // namespace workshop
