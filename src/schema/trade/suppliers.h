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

    Code supno{this, "supno", 10};
    Text supname{this, "supname", 50};
    Text attention2{this, "attention2", 20};
    Text attention3{this, "attention3", 20};
    Text attention4{this, "attention4", 20};
    Text sterm{this, "sterm", 60};
    Text shipment{this, "shipment", 60};
    Text lcbank{this, "lcbank", 200};
    Text ttbank{this, "ttbank", 200};
    Text mainprd{this, "mainprd", 250};
    Text for1{this, "for1", 200};
    Text esupname{this, "esupname", 50};
    Text addr1{this, "addr1", 30};
    Text addr2{this, "addr2", 30};
    Text addr3{this, "addr3", 30};
    Text addr4{this, "addr4", 30};
    Text rem1{this, "rem1", 50};
    Text rem2{this, "rem2", 50};
    Memo tellist{this, "tellist"};

    Tag supn{this, "supn", {supno}};
    Tag supid{this, "supid", {idno}};
};
extern const Supplier sup;

extern const View sup_sv;

} // namespace workshop::st
