// Customers and their grades.
#pragma once

#include "schema/shapes/partner.h"
#include "store/view.h"

namespace workshop::st {

/// A customer; the owner of vehicles.
struct Customer : CustomerDetails {
    using CustomerDetails::CustomerDetails;
    Text attention2{this, "attention2", 30};   ///< contact person 2
    Text attention3{this, "attention3", 30};   ///< contact person 3
    Text attention4{this, "attention4", 30};   ///< contact person 4
    Text attention5{this, "attention5", 30};   ///< contact person 5
    Text attention6{this, "attention6", 30};   ///< contact person 6
    Text attention7{this, "attention7", 30};   ///< contact person 7
    Text attention8{this, "attention8", 30};   ///< contact person 8
    Text attention9{this, "attention9", 30};   ///< contact person 9
    Text attention10{this, "attention10", 30}; ///< contact person 10
    Text addr1{this, "addr1", 30};             ///< address, line 1
    Text addr2{this, "addr2", 30};             ///< address, line 2
    Text addr3{this, "addr3", 30};             ///< address, line 3
    Text addr4{this, "addr4", 30};             ///< address, line 4
    Code atel2{this, "atel2", 20};             ///< telephone of person 2
    Code atel3{this, "atel3", 20};             ///< telephone of person 3
    Code atel4{this, "atel4", 20};             ///< telephone of person 4
    Code atel5{this, "atel5", 20};             ///< telephone of person 5
    Code atel6{this, "atel6", 20};             ///< telephone of person 6
    Code atel7{this, "atel7", 20};             ///< telephone of person 7
    Code atel8{this, "atel8", 20};             ///< telephone of person 8
    Code atel9{this, "atel9", 20};             ///< telephone of person 9
    Code atel10{this, "atel10", 20};           ///< telephone of person 10
    Code aemail2{this, "aemail2", 50};         ///< e-mail of person 2
    Code aemail3{this, "aemail3", 50};         ///< e-mail of person 3
    Code aemail4{this, "aemail4", 50};         ///< e-mail of person 4
    Code aemail5{this, "aemail5", 50};         ///< e-mail of person 5
    Code aemail6{this, "aemail6", 50};         ///< e-mail of person 6
    Code aemail7{this, "aemail7", 50};         ///< e-mail of person 7
    Code aemail8{this, "aemail8", 50};         ///< e-mail of person 8
    Code aemail9{this, "aemail9", 50};         ///< e-mail of person 9
    Code aemail10{this, "aemail10", 50};       ///< e-mail of person 10
    Memo tellist{this, "tellist"};             ///< more numbers, each ended by a comma
    Int taxmark{this, "taxmark"};              ///< 1 when tax is added to its prices

    Tag ctmm{this, "ctmm", {ctmname}};
    Tag ctmt{this, "ctmt", {tel1}};
    Tag ctmid{this, "ctmid", {idno}};
    Tag ctmad{this, "ctmad", {addressc}};
    Tag ctmn{this, "ctmn", {ctmno}};
    Tag byFax{this, "byFax", {fax1}};
};
extern const Customer ctm;

/// A grade that customers can be given.
struct CustomerGrade : Table {
    using Table::Table;
    Code gradeno{this, "gradeno", 10};     ///< code
    Text gradename{this, "gradename", 20}; ///< name

    Tag ctmgraden{this, "ctmgraden", {gradeno}};
};
extern const CustomerGrade ctmgrade;

extern const View ctm_sv;
extern const View ctm_uv; ///< without tellist
extern const View ctmgrade_v;
extern const View ctmgrade_sv;

} // namespace workshop::st
