// The small reference tables of trade: staff, addresses, currencies, footers and phrases.
#pragma once

#include "store/view.h"

namespace workshop::st {

/// A salesperson, adviser or technician.
struct Staff : Table {
    using Table::Table;
    Code salesno{this, "salesno", 10};
    Text salesname{this, "salesname", 10};

    Tag salesn{this, "salesn", {salesno}};
};
extern const Staff sales;

/// A county, district or street of the address tree.
struct AddressNode : Table {
    using Table::Table;
    Code serno{this, "serno", 6};
    Code fatherno{this, "fatherno", 6};
    Text name{this, "name", 16};
    Code areano{this, "areano", 5};
    Text type{this, "type", 4};
    Text scoop{this, "scoop", 100};

    Tag byKey{this, "byKey", {serno}};
    Tag byParent{this, "byParent", {fatherno, serno}};
};
extern const AddressNode addr;

/// A foreign currency.
struct Currency : Table {
    using Table::Table;
    Code curtype{this, "curtype", 3};
    Number exrate{this, "exrate", 10, 4};
    Day datadate{this, "datadate"};
    Text curname{this, "curname", 10};

    Tag curtypen{this, "curtypen", {curtype}};
};
extern const Currency currency;

/// A closing text for sales slips.
struct Footer : Table {
    using Table::Table;
    Code signo{this, "signo", 2};
    Text line_1{this, "line_1", 101};
    Text line_2{this, "line_2", 101};
    Text line_3{this, "line_3", 101};
    Text line_4{this, "line_4", 101};
    Text line_5{this, "line_5", 101};
    Text line_6{this, "line_6", 101};
    Text line_7{this, "line_7", 101};
    Text line_8{this, "line_8", 101};

    Tag sign{this, "sign", {signo}};
};
extern const Footer sig;

/// A title under which phrases are filed.
struct PhraseGroup : Table {
    using Table::Table;
    Text phmstno{this, "phmstno", 40};
    Int imaxno{this, "imaxno"};
    Day datadate{this, "datadate"};

    Tag phmstn{this, "phmstn", {phmstno}, Tag::Unique};
};
extern const PhraseGroup phmst;

/// A ready-made text to pick.
struct Phrase : Table {
    using Table::Table;
    Code phraseno{this, "phraseno", 20};
    Text phrasename{this, "phrasename", 60};
    Text phmstno{this, "phmstno", 40};
    Int pkno{this, "pkno"};

    Tag phrasen{this, "phrasen", {phmstno, pkno}};
};
extern const Phrase phrase;

extern const View sales_v;
extern const View sales_sv;
extern const View addr_sv;
extern const View cur_v;
extern const View sig_sv;
extern const View phmst_v;
extern const View phrase_v;
extern const View phrase_sv; ///< the phrases of the groups that begin with the parameter

} // namespace workshop::st
