// What customers, suppliers and vehicles have in common.
#pragma once

#include "store/table.h"

namespace workshop {

/// Somebody the workshop deals with: ctm, sup and ctmr.
struct PartnerTable : Table {
    PartnerTable(const char* name, int addressWidth, int personWidth)
        : Table(name), addresss{this, "addresss", addressWidth}, addressc{this, "addressc", addressWidth},
          addressr{this, "addressr", addressWidth}, attention{this, "attention", personWidth},
          president{this, "president", personWidth}
    {
    }

    /// ctmno or supno
    virtual const Code& partner() const = 0;
    /// ctmname or supname
    virtual const Text& title() const = 0;

    Text shortname{this, "shortname", 10};
    Code tel1{this, "tel1", 20};
    Code tel2{this, "tel2", 20};
    Code fax1{this, "fax1", 20};
    Code fax2{this, "fax2", 20};
    Code mobtel{this, "mobtel", 20};
    Code email{this, "email", 50};
    Text addresss;
    Text addressc;
    Text addressr;
    Text attention;
    Text president;
    Text payment{this, "payment", 40};
    Number paytype{this, "paytype", 1};
    Number payday{this, "payday", 3};
    Code idno{this, "idno", 8};
    Number debtday{this, "debtday", 2};
    Number credit{this, "credit", 10};
    Number debt{this, "debt", 14, 3};
    Memo rem{this, "rem"};
    Number initdebt{this, "initdebt", 14, 3};
    Code areano{this, "areano", 10};
    Code salesno{this, "salesno", 10};
    Day datadate{this, "datadate"};
    Text abbrname{this, "abbrname", 10};
    Code curtype{this, "curtype", 3};
    Number prepay{this, "prepay", 14, 4};
    Code dts{this, "dts", 12};
    Code countryno{this, "countryno", 10};
    Text udcname1{this, "udcname1", 20};
    Text udcname2{this, "udcname2", 20};
    Text udcname3{this, "udcname3", 20};
    Text udcname4{this, "udcname4", 20};
    Text udcname5{this, "udcname5", 20};
};

/// A customer (ctm), and the copy of its owner that a vehicle keeps (ctmr).
struct CustomerDetails : PartnerTable {
    explicit CustomerDetails(const char* name) : PartnerTable(name, 60, 30) {}

    const Code& partner() const override { return ctmno; }
    const Text& title() const override { return ctmname; }

    Code ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
    Text addresss2{this, "addresss2", 60};
    Text addresss3{this, "addresss3", 60};
    Number usecredit{this, "usecredit", 10};
    Number discrate{this, "discrate", 10, 4};
    Number outside{this, "outside", 1};
    Code placeno{this, "placeno", 10};
    Text kindno{this, "kindno", 10};
    Number ctmkindno{this, "ctmkindno", 1};
    Text ectmname{this, "ectmname", 50};
    Text contact1{this, "contact1", 20};
    Text contact2{this, "contact2", 20};
    Text contact3{this, "contact3", 20};
    Code sendtel1{this, "sendtel1", 20};
    Code sendtel2{this, "sendtel2", 20};
    Code sendtel3{this, "sendtel3", 20};
    Number basevalue{this, "basevalue", 10};
    Day startdate{this, "startdate"};
    Memo tbkname{this, "tbkname"};
    Code taccount{this, "taccount", 20};
    Code cur_p{this, "cur_p", 3};
    Code website{this, "website", 50};
    Code gradeno{this, "gradeno", 10};
    Code markno{this, "markno", 10};
    Code comeinno{this, "comeinno", 10};
    Number okrate{this, "okrate", 14, 4};
    Code seqno{this, "seqno", 4};
    Day birthdate{this, "birthdate"};
    Code pidno{this, "pidno", 10};
    Text ctmname2{this, "ctmname2", 60};
};

} // namespace workshop
