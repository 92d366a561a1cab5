// What receipts and payments, and their lines, have in common.
#pragma once

#include "store/table.h"

namespace workshop {

/// Money received or paid: cashin, cashinrv and cashout.
struct SettlementHeader : Table {
    using Table::Table;

    /// ctmno or supno
    virtual const Code& partner() const = 0;

    Code cashino{this, "cashino", 10};
    Day datadate{this, "datadate"};
    Code monthsec{this, "monthsec", 10};
    Number cashpay{this, "cashpay", 14, 4};
    Number checkpay{this, "checkpay", 14, 4};
    Number dispay{this, "dispay", 14, 4};
    Number totpay{this, "totpay", 14, 4};
    Code curtype{this, "curtype", 3};
    Number prepay{this, "prepay", 14, 4};
    Number backpay{this, "backpay", 14, 4};
    Memo remark{this, "remark"};
    Code accno{this, "accno", 10};
    Number exrate{this, "exrate", 10, 4};
    Code checkno{this, "checkno", 10};
    Number amount{this, "amount", 14, 4};
    Day cashdate{this, "cashdate"};
    Text paybank{this, "paybank", 40};
    Day paydate{this, "paydate"};
    Logical outplace{this, "outplace"};
    Number cashday{this, "cashday", 3};
    Day pcashdate{this, "pcashdate"};
};

/// Money from a customer: cashin and cashinrv.
struct ReceiptHeader : SettlementHeader {
    using SettlementHeader::SettlementHeader;

    const Code& partner() const override { return ctmno; }

    Code ctmno{this, "ctmno", 10};
};

/// Ties a receipt or payment to one document.
struct SettlementLine : Table {
    using Table::Table;
    Code cashino{this, "cashino", 10};
    Code tradeno{this, "tradeno", 10};
};

/// An amount settled on a document: cashtra, cashotra and cashvtra.
struct AllocationLine : SettlementLine {
    using SettlementLine::SettlementLine;
    Number tpay{this, "tpay", 14, 4};
    Number tdis{this, "tdis", 14, 4};
};

/// A return counted against what is owed: cashtrb and cashotrb.
struct OffsetLine : SettlementLine {
    using SettlementLine::SettlementLine;
    Logical cashmark{this, "cashmark"};
};

} // namespace workshop
