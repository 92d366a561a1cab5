// To-dos.
#pragma once

#include "store/view.h"

namespace workshop::cr {

/// A task with a handler and a due date.
struct ToDo : Table {
    using Table::Table;
    Code tradeno{this, "tradeno", 20};     ///< to-do number
    Text kindno{this, "kindno", 30};       ///< kind, in words
    Day tradedate{this, "tradedate"};      ///< day entered
    Code tradetime{this, "tradetime", 15}; ///< time entered
    Text wksub{this, "wksub", 120};        ///< subject
    Memo wkmemo{this, "wkmemo"};           ///< what is to be done
    Memo ntflister{this, "ntflister"};     ///< whom to tell
    Memo keepmemo{this, "keepmemo"};       ///< notes while at it
    Memo okmemo{this, "okmemo"};           ///< notes on closing
    Code tsalesno{this, "tsalesno", 10};   ///< who entered it
    Code salesno{this, "salesno", 10};     ///< who does it
    Code chsalesno{this, "chsalesno", 10}; ///< whom it was passed to
    Day pshipdate{this, "pshipdate"};      ///< day due
    Code pshiptime{this, "pshiptime", 15}; ///< time due
    Int impmark{this, "impmark"};          ///< urgency 0 to 9
    Day rcdate{this, "rcdate"};            ///< day taken on
    Code rctime{this, "rctime", 15};       ///< time taken on
    Text msgtype{this, "msgtype", 30};     ///< status, in words
    Int okmark{this, "okmark"};            ///< 1 closed
    Day okdate{this, "okdate"};            ///< day closed
    Code oktime{this, "oktime", 15};       ///< time closed
    Number wkhour{this, "wkhour", 10, 2};  ///< minutes spent

    Tag wkmsgn{this, "wkmsgn", {tradeno}, Tag::Unique};
    Tag wkmsgd{this, "wkmsgd", {tradedate}};
    Tag byState{this, "byState", {okmark}};
    Tag byHandler{this, "byHandler", {salesno}};
    Tag byClosing{this, "byClosing", {okdate}};
};
extern const ToDo wkmsg;

extern const View wkmsg_sv;
extern const View wkmsg_tv; ///< the open ones, oldest first

} // namespace workshop::cr
