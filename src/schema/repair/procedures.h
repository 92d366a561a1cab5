// Standard maintenance procedures.
#pragma once

#include "store/view.h"

namespace workshop::rv {

/// A step of work, in a procedure (rvspitem) or copied into an order (orvitems).
struct Step : Table {
    using Table::Table;
    Int pkno{this, "pkno"};
    Number line_no{this, "line_no", 5, 1};
    Text sopino{this, "sopino", 100};
    Text sopiname{this, "sopiname", 100};
    Text sopiname2{this, "sopiname2", 100};
    Text remark{this, "remark", 100};
    Memo sopmemo{this, "sopmemo"};
    Code goodno{this, "goodno", 20};
    Number tradeqty{this, "tradeqty", 13, 3};
    Text sopunit{this, "sopunit", 10};
};

/// A standard list of maintenance steps.
struct Procedure : Table {
    using Table::Table;
    Code sopno{this, "sopno", 20};
    Day datadate{this, "datadate"};
    Text carbrand{this, "carbrand", 25};
    Code yearno{this, "yearno", 10};
    Text rvkindno{this, "rvkindno", 20};
    Text carsize{this, "carsize", 20};
    Text carcap{this, "carcap", 20};
    Int imaxno{this, "imaxno"};
    Memo rem{this, "rem"};
    Text sopname{this, "sopname", 100};

    Tag rvsopn{this, "rvsopn", {sopno}, Tag::Unique};
};
extern const Procedure rvsop;

/// A step of a procedure.
struct ProcedureStep : Step {
    using Step::Step;
    Code sopno{this, "sopno", 20};
    Day datadate{this, "datadate"};

    Tag rvspitemnk{this, "rvspitemnk", {sopno, pkno}};
};
extern const ProcedureStep rvspitem;

extern const View rvsop_v;
extern const View rvspitem_v;
extern const View rvsop_sv; ///< without imaxno and rem

} // namespace workshop::rv
