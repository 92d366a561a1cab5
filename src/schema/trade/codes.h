// The small reference tables of trade: staff, addresses, currencies, footers and phrases.
#pragma once

#include "store/view.h"

namespace workshop::st {

/// A salesperson, adviser or technician.
struct Staff : Table {
    using Table::Table;
    Code salesno{this, "salesno", 10};     ///< code
    Text salesname{this, "salesname", 10}; ///< name

    Tag salesn{this, "salesn", {salesno}};
    Tag byName{this, "byName", {salesname}};
};
extern const Staff sales;

/// A county, district or street of the address tree.
struct AddressNode : Table {
    using Table::Table;
    Code serno{this, "serno", 6};       ///< key
    Code fatherno{this, "fatherno", 6}; ///< its parent's serno; blank at the top
    Text name{this, "name", 16};        ///< place or street
    Code areano{this, "areano", 5};     ///< postcode
    Text type{this, "type", 4};         ///< 0 a place, 1 a street
    Text scoop{this, "scoop", 100};     ///< note, such as the house numbers covered

    Tag byKey{this, "byKey", {serno}};
    Tag byParent{this, "byParent", {fatherno, serno}};
};
extern const AddressNode addr;

/// A foreign currency.
struct Currency : Table {
    using Table::Table;
    Code curtype{this, "curtype", 3};     ///< code
    Number exrate{this, "exrate", 10, 4}; ///< worth in the home currency
    Day datadate{this, "datadate"};       ///< day of that rate
    Text curname{this, "curname", 10};    ///< name

    Tag curtypen{this, "curtypen", {curtype}};
};
extern const Currency currency;

/// A closing text for sales slips.
struct Footer : Table {
    using Table::Table;
    Code signo{this, "signo", 2};     ///< code
    Text line_1{this, "line_1", 101}; ///< line 1
    Text line_2{this, "line_2", 101}; ///< line 2
    Text line_3{this, "line_3", 101}; ///< line 3
    Text line_4{this, "line_4", 101}; ///< line 4
    Text line_5{this, "line_5", 101}; ///< line 5
    Text line_6{this, "line_6", 101}; ///< line 6
    Text line_7{this, "line_7", 101}; ///< line 7
    Text line_8{this, "line_8", 101}; ///< line 8

    Tag sign{this, "sign", {signo}};
};
extern const Footer sig;

/// A title under which phrases are filed.
struct PhraseGroup : Table {
    using Table::Table;
    Text phmstno{this, "phmstno", 40}; ///< title; a field of that caption offers the group
    Int imaxno{this, "imaxno"};        ///< last pkno given
    Day datadate{this, "datadate"};    ///< day entered

    Tag phmstn{this, "phmstn", {phmstno}, Tag::Unique};
};
extern const PhraseGroup phmst;

/// A ready-made text to pick.
struct Phrase : Table {
    using Table::Table;
    Code phraseno{this, "phraseno", 20};     ///< short code or hint
    Text phrasename{this, "phrasename", 60}; ///< the text
    Text phmstno{this, "phmstno", 40};       ///< its group
    Int pkno{this, "pkno"};                  ///< key within the group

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
