// The vehicle registry, and the makes and models of cars.
#pragma once

#include "schema/shapes/partner.h"
#include "store/view.h"

namespace workshop::rv {

/// A vehicle, known by its plate.
struct Vehicle : CustomerDetails {
    using CustomerDetails::CustomerDetails;
    Code carno{this, "carno", 10};          ///< plate
    Text ckdname{this, "ckdname", 20};      ///< kind (carkind), by name
    Text carbrand{this, "carbrand", 25};    ///< make
    Text carsize{this, "carsize", 20};      ///< model
    Code engno{this, "engno", 20};          ///< engine code
    Code telc{this, "telc", 20};            ///< telephone at work
    Text wayunit{this, "wayunit", 10};      ///< km or mi
    Text carcap{this, "carcap", 20};        ///< displacement
    Text rsupname{this, "rsupname", 60};    ///< insurer, by name
    Code carid{this, "carid", 25};          ///< chassis number
    Text rtypename{this, "rtypename", 40};  ///< kind of insurance, by name
    Text oilname{this, "oilname", 20};      ///< oil it takes, by name
    Number ramount{this, "ramount", 14, 4}; ///< sum insured
    Number svmonth{this, "svmonth", 5};     ///< months between services
    Text colorname{this, "colorname", 20};  ///< colour, by name
    Day rexpdate{this, "rexpdate"};         ///< day the insurance ends
    Code yearno{this, "yearno", 10};        ///< year built
    Day rchkdate{this, "rchkdate"};         ///< next inspection
    Text cardrv{this, "cardrv", 20};        ///< driver
    Day lastin{this, "lastin"};             ///< last visit
    Day rvlastin{this, "rvlastin"};         ///< last maintenance service
    Code ocarno{this, "ocarno", 10};        ///< previous plate

    Tag ctmrn{this, "ctmrn", {carno}, Tag::Unique};
    Tag byOwner{this, "byOwner", {ctmno, carno}};
    Tag byOwnerName{this, "byOwnerName", {ctmname}};
    // The orders of the browse list.
    Tag byId{this, "byId", {pidno}};
    Tag byTelephone{this, "byTelephone", {tel1}};
    Tag byMobile{this, "byMobile", {mobtel}};
    Tag byLicensed{this, "byLicensed", {startdate}};
    Tag byKind{this, "byKind", {ckdname}};
    Tag byBrand{this, "byBrand", {carbrand}};
    Tag byModel{this, "byModel", {carsize}};
    Tag byDisplacement{this, "byDisplacement", {carcap}};
    Tag byColour{this, "byColour", {colorname}};
    Tag byYear{this, "byYear", {yearno}};
};
extern const Vehicle ctmr;

/// A make of car.
struct CarMake : Table {
    using Table::Table;
    Code mtradeno{this, "mtradeno", 10};   ///< code
    Day datadate{this, "datadate"};        ///< day entered
    Text carbrand{this, "carbrand", 25};   ///< name
    Text ecarbrand{this, "ecarbrand", 25}; ///< name in English
    Int imaxno{this, "imaxno"};            ///< last pkno given

    Tag carmodeln{this, "carmodeln", {mtradeno}};
    Tag byDay{this, "byDay", {datadate}};
    Tag byName{this, "byName", {carbrand}};
    Tag byEnglishName{this, "byEnglishName", {ecarbrand}};
};
extern const CarMake carmodel;

/// A model of a make.
struct CarModel : Table {
    using Table::Table;
    Code mtradeno{this, "mtradeno", 10};   ///< its make
    Day datadate{this, "datadate"};        ///< unused
    Text carbrand{this, "carbrand", 25};   ///< the make's name
    Text ecarbrand{this, "ecarbrand", 25}; ///< the same in English
    Number line_no{this, "line_no", 5};    ///< place in the list
    Text cartype{this, "cartype", 20};     ///< class of car
    Text carsize{this, "carsize", 20};     ///< name of the model
    Text carcap{this, "carcap", 20};       ///< displacement
    Text remark{this, "remark", 60};       ///< note
    Text udfrem1{this, "udfrem1", 20};     ///< unused
    Text udfrem2{this, "udfrem2", 20};     ///< unused
    Text udfrem3{this, "udfrem3", 20};     ///< unused
    Int pkno{this, "pkno"};                ///< key within the make

    Tag caritempk{this, "caritempk", {mtradeno, pkno}, Tag::Unique};
};
extern const CarModel carmitem;

extern const View ctmr_sv; ///< carno, ckdname, ctmno, ctmname, tel1, mobtel, carsize, carbrand, rvlastin
extern const View ctmr_tv;
extern const View carmodel_v;
extern const View carmitem_v;
extern const View carmodel_sv;

} // namespace workshop::rv
