// Standard maintenance procedures.
#pragma once

#include "store/view.h"

namespace workshop::rv {

/// A step of work, in a procedure (rvspitem) or copied into an order (orvitems).
struct Step : Table {
    using Table::Table;
    Int pkno{this, "pkno"};                   ///< key, never reused under one header
    Number line_no{this, "line_no", 5, 1};    ///< place in the list
    Text sopino{this, "sopino", 100};         ///< what is worked on
    Text sopiname{this, "sopiname", 100};     ///< what is done to it
    Text sopiname2{this, "sopiname2", 100};   ///< only copied along
    Text remark{this, "remark", 100};         ///< note
    Memo sopmemo{this, "sopmemo"};            ///< how it is done, at length
    Code goodno{this, "goodno", 20};          ///< part needed
    Number tradeqty{this, "tradeqty", 13, 3}; ///< how many
    Text sopunit{this, "sopunit", 10};        ///< only copied along
};

/// A standard list of maintenance steps.
struct Procedure : Table {
    using Table::Table;
    Code sopno{this, "sopno", 20};       ///< number, typed in
    Day datadate{this, "datadate"};      ///< day entered
    Text carbrand{this, "carbrand", 25}; ///< for this make
    Code yearno{this, "yearno", 10};     ///< and year
    Text rvkindno{this, "rvkindno", 20}; ///< kind of work
    Text carsize{this, "carsize", 20};   ///< for this model
    Text carcap{this, "carcap", 20};     ///< displacement
    Int imaxno{this, "imaxno"};          ///< last pkno given
    Memo rem{this, "rem"};               ///< unused
    Text sopname{this, "sopname", 100};  ///< name

    Tag rvsopn{this, "rvsopn", {sopno}, Tag::Unique};
    Tag byBrand{this, "byBrand", {carbrand}};
    Tag byYear{this, "byYear", {yearno}};
    Tag byModel{this, "byModel", {carsize}};
    Tag byKindOfWork{this, "byKindOfWork", {rvkindno}};
};
extern const Procedure rvsop;

/// A step of a procedure.
struct ProcedureStep : Step {
    using Step::Step;
    Code sopno{this, "sopno", 20};  ///< its procedure
    Day datadate{this, "datadate"}; ///< the procedure's date

    Tag rvspitemnk{this, "rvspitemnk", {sopno, pkno}};
};
extern const ProcedureStep rvspitem;

extern const View rvsop_v;
extern const View rvspitem_v;
extern const View rvsop_sv; ///< without imaxno and rem

} // namespace workshop::rv
