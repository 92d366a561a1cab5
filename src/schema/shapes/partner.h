// What customers, suppliers and vehicles have in common.
#pragma once

#include "store/table.h"

namespace workshop {

/// Somebody the workshop deals with: ctm, sup and ctmr.
struct PartnerTable : Table {
    PartnerTable(const char* name, int addressWidth, int personWidth)
        : Table(name), addresss(this, "addresss", addressWidth), addressc(this, "addressc", addressWidth),
          addressr(this, "addressr", addressWidth), attention(this, "attention", personWidth),
          president(this, "president", personWidth)
    {
    }

    /// ctmno or supno
    virtual const Code& partner() const = 0;
    /// ctmname or supname
    virtual const Text& title() const = 0;

    Text shortname{this, "shortname", 10};    ///< short name
    Code tel1{this, "tel1", 20};              ///< telephone
    Code tel2{this, "tel2", 20};              ///< second telephone
    Code fax1{this, "fax1", 20};              ///< fax
    Code fax2{this, "fax2", 20};              ///< second fax
    Code mobtel{this, "mobtel", 20};          ///< mobile; text messages go here
    Code email{this, "email", 50};            ///< mail goes here
    Text addresss;                            ///< delivery address
    Text addressc;                            ///< company address, as on envelopes
    Text addressr;                            ///< address on invoices
    Text attention;                           ///< whom to ask for
    Text president;                           ///< head of the firm
    Text payment{this, "payment", 40};        ///< terms, in words
    Number paytype{this, "paytype", 1};       ///< 1 on delivery, 2 monthly
    Number payday{this, "payday", 3};         ///< days that its cheques run
    Code idno{this, "idno", 8};               ///< business tax number
    Number debtday{this, "debtday", 2};       ///< day of the month on which billing closes
    Number credit{this, "credit", 10};        ///< credit limit; nothing enforces it
    Number debt{this, "debt", 14, 3};         ///< owed
    Memo rem{this, "rem"};                    ///< remarks
    Number initdebt{this, "initdebt", 14, 3}; ///< owed at the start
    Code areano{this, "areano", 10};          ///< postcode
    Code salesno{this, "salesno", 10};        ///< its salesperson
    Day datadate{this, "datadate"};           ///< day entered
    Text abbrname{this, "abbrname", 10};      ///< abbreviation
    Code curtype{this, "curtype", 3};         ///< currency
    Number prepay{this, "prepay", 14, 4};     ///< paid in advance
    Code dts{this, "dts", 12};                ///< unused
    Code countryno{this, "countryno", 10};    ///< country
    Text udcname1{this, "udcname1", 20};      ///< the workshop's own field 1
    Text udcname2{this, "udcname2", 20};      ///< the workshop's own field 2
    Text udcname3{this, "udcname3", 20};      ///< the workshop's own field 3
    Text udcname4{this, "udcname4", 20};      ///< the workshop's own field 4
    Text udcname5{this, "udcname5", 20};      ///< the workshop's own field 5
};

/// A customer (ctm), and the copy of its owner that a vehicle keeps (ctmr).
struct CustomerDetails : PartnerTable {
    explicit CustomerDetails(const char* name) : PartnerTable(name, 60, 30) {}

    const Code& partner() const override { return ctmno; }
    const Text& title() const override { return ctmname; }

    Code ctmno{this, "ctmno", 10};            ///< customer code
    Text ctmname{this, "ctmname", 50};        ///< customer name
    Text addresss2{this, "addresss2", 60};    ///< delivery address 2
    Text addresss3{this, "addresss3", 60};    ///< delivery address 3
    Number usecredit{this, "usecredit", 10};  ///< credit in use: billed and not yet received
    Number discrate{this, "discrate", 10, 4}; ///< percent of the price charged; 0 is all of it
    Number outside{this, "outside", 1};       ///< price level 1 to 5; 0 is the list price
    Code placeno{this, "placeno", 10};        ///< region
    Text kindno{this, "kindno", 10};          ///< kind, as a code
    Number ctmkindno{this, "ctmkindno", 1};   ///< kind, as a number
    Text ectmname{this, "ectmname", 50};      ///< name in English
    Text contact1{this, "contact1", 20};      ///< contact 1
    Text contact2{this, "contact2", 20};      ///< contact 2
    Text contact3{this, "contact3", 20};      ///< contact 3
    Code sendtel1{this, "sendtel1", 20};      ///< telephone for deliveries 1
    Code sendtel2{this, "sendtel2", 20};      ///< telephone for deliveries 2
    Code sendtel3{this, "sendtel3", 20};      ///< telephone for deliveries 3
    Number basevalue{this, "basevalue", 10};  ///< unused
    Day startdate{this, "startdate"};         ///< day the plate was issued; inspections follow it
    Memo tbkname{this, "tbkname"};            ///< unused
    Code taccount{this, "taccount", 20};      ///< bank account
    Code cur_p{this, "cur_p", 3};             ///< other currency
    Code website{this, "website", 50};        ///< home page
    Code gradeno{this, "gradeno", 10};        ///< grade (ctmgrade)
    Code markno{this, "markno", 10};          ///< unused
    Code comeinno{this, "comeinno", 10};      ///< unused
    Number okrate{this, "okrate", 14, 4};     ///< unused
    Code seqno{this, "seqno", 4};             ///< unused
    Day birthdate{this, "birthdate"};         ///< birthday
    Code pidno{this, "pidno", 10};            ///< identity card number
    Text ctmname2{this, "ctmname2", 60};      ///< company
};

} // namespace workshop
