// Customers and their grades.
#pragma once

#include "schema/shapes/partner.h"
#include "store/view.h"

namespace workshop::st {

/// A customer; the owner of vehicles.
struct Customer : CustomerDetails {
    using CustomerDetails::CustomerDetails;
    Text attention2{this, "attention2", 30};
    Text attention3{this, "attention3", 30};
    Text attention4{this, "attention4", 30};
    Text attention5{this, "attention5", 30};
    Text attention6{this, "attention6", 30};
    Text attention7{this, "attention7", 30};
    Text attention8{this, "attention8", 30};
    Text attention9{this, "attention9", 30};
    Text attention10{this, "attention10", 30};
    Text addr1{this, "addr1", 30};
    Text addr2{this, "addr2", 30};
    Text addr3{this, "addr3", 30};
    Text addr4{this, "addr4", 30};
    Code atel2{this, "atel2", 20};
    Code atel3{this, "atel3", 20};
    Code atel4{this, "atel4", 20};
    Code atel5{this, "atel5", 20};
    Code atel6{this, "atel6", 20};
    Code atel7{this, "atel7", 20};
    Code atel8{this, "atel8", 20};
    Code atel9{this, "atel9", 20};
    Code atel10{this, "atel10", 20};
    Code aemail2{this, "aemail2", 50};
    Code aemail3{this, "aemail3", 50};
    Code aemail4{this, "aemail4", 50};
    Code aemail5{this, "aemail5", 50};
    Code aemail6{this, "aemail6", 50};
    Code aemail7{this, "aemail7", 50};
    Code aemail8{this, "aemail8", 50};
    Code aemail9{this, "aemail9", 50};
    Code aemail10{this, "aemail10", 50};
    Memo tellist{this, "tellist"};
    Int taxmark{this, "taxmark"};

    Tag ctmm{this, "ctmm", {ctmname}};
    Tag ctmt{this, "ctmt", {tel1}};
    Tag ctmid{this, "ctmid", {idno}};
    Tag ctmad{this, "ctmad", {addressc}};
    Tag ctmn{this, "ctmn", {ctmno}};
};
extern const Customer ctm;

/// A grade that customers can be given.
struct CustomerGrade : Table {
    using Table::Table;
    Code gradeno{this, "gradeno", 10};
    Text gradename{this, "gradename", 20};

    Tag ctmgraden{this, "ctmgraden", {gradeno}};
};
extern const CustomerGrade ctmgrade;

extern const View ctm_sv;
extern const View ctm_uv; ///< without tellist
extern const View ctmgrade_v;
extern const View ctmgrade_sv;

} // namespace workshop::st
