// Suppliers.
#pragma once

#include "schema/shapes/partner.h"
#include "store/view.h"

namespace workshop::st {

/// A supplier of parts or outside work.
struct Supplier : PartnerTable {
    explicit Supplier(const char* name) : PartnerTable(name, 50, 20) {}

    const Code& partner() const override { return supno; }
    const Text& title() const override { return supname; }

    Code supno{this, "supno", 10};           ///< supplier code
    Text supname{this, "supname", 50};       ///< supplier name
    Text attention2{this, "attention2", 20}; ///< contact person 2
    Text attention3{this, "attention3", 20}; ///< contact person 3
    Text attention4{this, "attention4", 20}; ///< contact person 4
    Text sterm{this, "sterm", 60};           ///< unused
    Text shipment{this, "shipment", 60};     ///< how it ships
    Text lcbank{this, "lcbank", 200};        ///< unused
    Text ttbank{this, "ttbank", 200};        ///< unused
    Text mainprd{this, "mainprd", 250};      ///< what it mainly sells
    Text for1{this, "for1", 200};            ///< unused
    Text esupname{this, "esupname", 50};     ///< name in English
    Text addr1{this, "addr1", 30};           ///< address, line 1
    Text addr2{this, "addr2", 30};           ///< address, line 2
    Text addr3{this, "addr3", 30};           ///< address, line 3
    Text addr4{this, "addr4", 30};           ///< address, line 4
    Text rem1{this, "rem1", 50};             ///< note 1
    Text rem2{this, "rem2", 50};             ///< note 2
    Memo tellist{this, "tellist"};           ///< more numbers, each ended by a comma

    Tag supn{this, "supn", {supno}};
    Tag supid{this, "supid", {idno}};
    Tag byName{this, "byName", {supname}};
    Tag byTelephone{this, "byTelephone", {tel1}};
    Tag byFax{this, "byFax", {fax1}};
    Tag byAddress{this, "byAddress", {addressc}};
};
extern const Supplier sup;

extern const View sup_sv;

} // namespace workshop::st
