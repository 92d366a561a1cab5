// The small reference tables of repair.
#pragma once

#include "store/view.h"

namespace workshop::rv {

/// A department of the workshop.
struct Department : Table {
    using Table::Table;
    Code rvdeptno{this, "rvdeptno", 10};     ///< code
    Text rvdeptname{this, "rvdeptname", 20}; ///< name, which parts and lines store

    Tag rvdeptn{this, "rvdeptn", {rvdeptno}};
    Tag rvdeptm{this, "rvdeptm", {rvdeptname}};
};
extern const Department rvdept;

/// A kind of vehicle, which decides when it is inspected.
struct VehicleKind : Table {
    using Table::Table;
    Code ckdno{this, "ckdno", 10};      ///< code
    Text ckdname{this, "ckdname", 20};  ///< name, which vehicles store
    Int carchktype{this, "carchktype"}; ///< inspection rule 1 to 3; 0 for none

    Tag carkindn{this, "carkindn", {ckdno}};
    Tag carkindm{this, "carkindm", {ckdname}};
};
extern const VehicleKind carkind;

/// An engine oil.
struct Oil : Table {
    using Table::Table;
    Code oilno{this, "oilno", 10};      ///< code, and its part number
    Text oilname{this, "oilname", 20};  ///< name, which vehicles store
    Text unit{this, "unit", 4};         ///< unit sold in
    Number updmark{this, "updmark", 1}; ///< 1 to copy it among the parts

    Tag caroiln{this, "caroiln", {oilno}};
    Tag caroilm{this, "caroilm", {oilname}};
};
extern const Oil caroil;

/// A kind of insurance.
struct InsuranceType : Table {
    using Table::Table;
    Code rtypeno{this, "rtypeno", 10};     ///< code
    Text rtypename{this, "rtypename", 50}; ///< name; vehicles store its first 40
    Text rem{this, "rem", 80};             ///< note

    Tag risktypen{this, "risktypen", {rtypeno}};
    Tag risktypem{this, "risktypem", {rtypename}};
};
extern const InsuranceType risktype;

/// A colour of paint.
struct Colour : Table {
    using Table::Table;
    Code colorno{this, "colorno", 10};     ///< code
    Text colorname{this, "colorname", 20}; ///< name, which vehicles store

    Tag colortypen{this, "colortypen", {colorno}};
    Tag colortypem{this, "colortypem", {colorname}};
};
extern const Colour colortype;

/// An insurance company.
struct Insurer : Table {
    using Table::Table;
    Code rsupno{this, "rsupno", 10};       ///< code
    Text rsupname{this, "rsupname", 60};   ///< name, which vehicles store
    Code tel1{this, "tel1", 20};           ///< telephone
    Code tel2{this, "tel2", 20};           ///< second telephone
    Code fax1{this, "fax1", 20};           ///< fax
    Code fax2{this, "fax2", 20};           ///< second fax
    Text addresss{this, "addresss", 60};   ///< address
    Text attention{this, "attention", 20}; ///< whom to ask for
    Memo rem{this, "rem"};                 ///< remarks

    Tag risksupn{this, "risksupn", {rsupno}};
    Tag risksupm{this, "risksupm", {rsupname}};
    Tag byAddress{this, "byAddress", {addresss}};
};
extern const Insurer risksup;

extern const View rvdept_v;
extern const View rvdept_sv; ///< from a name on, in the order of the codes
extern const View carkind_v;
extern const View carkind_sv; ///< the codes that begin with the parameter
extern const View caroil_v;
extern const View risktype_v;
extern const View colortype_v;
extern const View risksup_sv; ///< rsupno, rsupname, tel1

} // namespace workshop::rv
