// Vouchers, open and closed, and their counter.
#pragma once

#include "schema/ledger/accounts.h"

#include "schema/shapes/counters.h"
#include "store/view.h"

namespace workshop::ga {

/// A balanced entry in the ledger: acc and hacc.
struct VoucherHeader : Table {
    using Table::Table;
    Code accno{this, "accno", 10};          ///< voucher number
    Day accdate{this, "accdate"};           ///< its date
    Day indate{this, "indate"};             ///< day entered
    Code dc{this, "dc", 1};                 ///< unused
    Code itemno{this, "itemno", 8};         ///< unused
    Number tpricea{this, "tpricea", 14, 2}; ///< sum of debits
    Number tpriceb{this, "tpriceb", 14, 2}; ///< sum of credits, the same
    Text memo{this, "memo", 50};            ///< what it is about
    Text memo1{this, "memo1", 24};          ///< unused
    Code deptno{this, "deptno", 2};         ///< unused
    Text checkman{this, "checkman", 15};    ///< unused
    Code caseno{this, "caseno", 10};        ///< unused
    Text acsource{this, "acsource", 10};    ///< kind of posting; blank when typed in
    Code tradeno{this, "tradeno", 10};      ///< first document posted
    Code ctmno{this, "ctmno", 10};          ///< its customer
    Number remain{this, "remain", 10};      ///< unused
    Number pno{this, "pno", 5};             ///< papers attached
    Code supno{this, "supno", 10};          ///< its supplier
    Number acctype{this, "acctype", 1};     ///< unused
    Logical transmark{this, "transmark"};   ///< unused
    Code titleno{this, "titleno", 10};      ///< 00 when posted
};

/// A debit or a credit: acitem and hacitem.
struct VoucherLine : Table {
    VoucherLine(const char* name, int lineDecimals) : Table(name), line_no(this, "line_no", 5, lineDecimals)
    {
    }

    Code accno{this, "accno", 10};                         ///< voucher number
    Day accdate{this, "accdate"};                          ///< the header's date
    Day indate{this, "indate"};                            ///< day posted
    Code dc{this, "dc", 1};                                ///< unused
    MaskedCode itemno{this, "itemno", 8, accountCodeMask}; ///< account; blank when it only continues a memo
    Number pricea{this, "pricea", 14, 2};                  ///< debit
    Number priceb{this, "priceb", 14, 2};                  ///< credit
    Text memo{this, "memo", 50};                           ///< description
    Text memo1{this, "memo1", 30};                         ///< unused
    Code deptno{this, "deptno", 2};                        ///< unused
    Text checkman{this, "checkman", 15};                   ///< unused
    Code caseno{this, "caseno", 10};                       ///< unused
    Text source{this, "source", 8};                        ///< unused
    Code tradeno{this, "tradeno", 10};                     ///< document posted
    Code ctmno{this, "ctmno", 10};                         ///< its customer
    Number remain{this, "remain", 10};                     ///< unused
    Number pno{this, "pno", 5};                            ///< unused
    Number line_no;                                        ///< place in the voucher
    Code paccno{this, "paccno", 10};                       ///< unused
    Code chkmark{this, "chkmark", 1};                      ///< unused
    Code checkno{this, "checkno", 10};                     ///< unused
    Day datadate{this, "datadate"};                        ///< unused
    Day cashdate{this, "cashdate"};                        ///< unused
    Number amount{this, "amount", 14, 2};                  ///< unused
    Text paybank{this, "paybank", 20};                     ///< unused
    Code supno{this, "supno", 10};                         ///< its supplier
    Code acno{this, "acno", 10};                           ///< unused
    Logical outplace{this, "outplace"};                    ///< unused
    Day wdatadate{this, "wdatadate"};                      ///< unused
    Text chksname{this, "chksname", 40};                   ///< unused
    Text rem{this, "rem", 40};                             ///< unused
    Day fchkdate{this, "fchkdate"};                        ///< unused
    Code dbtno{this, "dbtno", 6};                          ///< unused
    Number dbtamo{this, "dbtamo", 14, 2};                  ///< unused
    Code rdbtno{this, "rdbtno", 6};                        ///< unused
    Number rdbtamo{this, "rdbtamo", 14, 2};                ///< unused
    Number shipamo{this, "shipamo", 14, 2};                ///< unused
};

/// A voucher of the open period.
struct Voucher : VoucherHeader {
    using VoucherHeader::VoucherHeader;
    Tag accn{this, "accn", {accno}};
    Tag accd{this, "accd", {accdate}};
    // The orders of the browse lists of vouchers and of posted documents.
    Tag byEntered{this, "byEntered", {indate}};
    Tag byMemo{this, "byMemo", {memo}};
};
extern const Voucher acc;

/// A line of an open voucher.
struct VoucherItem : VoucherLine {
    explicit VoucherItem(const char* name) : VoucherLine(name, 1) {}

    Code curtype{this, "curtype", 3};       ///< unused
    Number exrate{this, "exrate", 10, 4};   ///< unused
    Number opricea{this, "opricea", 14, 4}; ///< unused
    Number opriceb{this, "opriceb", 14, 3}; ///< unused
    Code bkaccno{this, "bkaccno", 25};      ///< unused
    Number cashday{this, "cashday", 3};     ///< unused
    Day pcashdate{this, "pcashdate"};       ///< unused

    Tag accitemn{this, "accitemn", {accno}};
    Tag accitemd{this, "accitemd", {accdate}};
    Tag accitemdb{this, "accitemdb", {dbtno}};
    Tag byAccount{this, "byAccount", {itemno, accdate}};
};
extern const VoucherItem acitem;

/// A voucher that a closing put away.
struct ClosedVoucher : VoucherHeader {
    using VoucherHeader::VoucherHeader;
    Tag haccn{this, "haccn", {accno}};
    Tag haccd{this, "haccd", {accdate}};
};
extern const ClosedVoucher hacc;

/// A line of a closed voucher.
struct ClosedVoucherItem : VoucherLine {
    explicit ClosedVoucherItem(const char* name) : VoucherLine(name, 0) {}

    Tag hacitemn{this, "hacitemn", {accno}};
    Tag hacitemd{this, "hacitemd", {accdate}};
    Tag hacitemdb{this, "hacitemdb", {dbtno}};
};
extern const ClosedVoucherItem hacitem;

/// The last voucher number of each period.
struct VoucherCounter : PeriodCounter {
    using PeriodCounter::PeriodCounter;
    Code seqdbt{this, "seqdbt", 6};   ///< unused
    Code seqrdbt{this, "seqrdbt", 6}; ///< unused

    Tag seqn{this, "seqn", {seqno}};
};
extern const VoucherCounter seqno;

extern const View acc_v;
extern const View accitem_v;
extern const View acc_sv;

} // namespace workshop::ga
