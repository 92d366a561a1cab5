// The vehicle registry, and the makes and models of cars.
#pragma once

#include "schema/shapes/partner.h"
#include "store/view.h"

namespace workshop::rv {

/// A vehicle, known by its plate.
struct Vehicle : CustomerDetails {
    using CustomerDetails::CustomerDetails;
    Code carno{this, "carno", 10};
    Text ckdname{this, "ckdname", 20};
    Text carbrand{this, "carbrand", 25};
    Text carsize{this, "carsize", 20};
    Code engno{this, "engno", 20};
    Code telc{this, "telc", 20};
    Text wayunit{this, "wayunit", 10};
    Text carcap{this, "carcap", 20};
    Text rsupname{this, "rsupname", 60};
    Code carid{this, "carid", 25};
    Text rtypename{this, "rtypename", 40};
    Text oilname{this, "oilname", 20};
    Number ramount{this, "ramount", 14, 4};
    Number svmonth{this, "svmonth", 5};
    Text colorname{this, "colorname", 20};
    Day rexpdate{this, "rexpdate"};
    Code yearno{this, "yearno", 10};
    Day rchkdate{this, "rchkdate"};
    Text cardrv{this, "cardrv", 20};
    Day lastin{this, "lastin"};
    Day rvlastin{this, "rvlastin"};
    Code ocarno{this, "ocarno", 10};

    Tag ctmrn{this, "ctmrn", {carno}, Tag::Unique};
    Tag byOwner{this, "byOwner", {ctmno, carno}};
};
extern const Vehicle ctmr;

/// A make of car.
struct CarMake : Table {
    using Table::Table;
    Code mtradeno{this, "mtradeno", 10};
    Day datadate{this, "datadate"};
    Text carbrand{this, "carbrand", 25};
    Text ecarbrand{this, "ecarbrand", 25};
    Int imaxno{this, "imaxno"};

    Tag carmodeln{this, "carmodeln", {mtradeno}};
};
extern const CarMake carmodel;

/// A model of a make.
struct CarModel : Table {
    using Table::Table;
    Code mtradeno{this, "mtradeno", 10};
    Day datadate{this, "datadate"};
    Text carbrand{this, "carbrand", 25};
    Text ecarbrand{this, "ecarbrand", 25};
    Number line_no{this, "line_no", 5};
    Text cartype{this, "cartype", 20};
    Text carsize{this, "carsize", 20};
    Text carcap{this, "carcap", 20};
    Text remark{this, "remark", 60};
    Text udfrem1{this, "udfrem1", 20};
    Text udfrem2{this, "udfrem2", 20};
    Text udfrem3{this, "udfrem3", 20};
    Int pkno{this, "pkno"};

    Tag caritempk{this, "caritempk", {mtradeno, pkno}, Tag::Unique};
};
extern const CarModel carmitem;

extern const View ctmr_sv; ///< carno, ckdname, ctmno, ctmname, tel1, mobtel, carsize, carbrand, rvlastin
extern const View ctmr_tv;
extern const View carmodel_v;
extern const View carmitem_v;
extern const View carmodel_sv;

} // namespace workshop::rv
