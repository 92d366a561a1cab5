// Users and their rights.
#pragma once

#include "store/view.h"

namespace workshop::st {

/// Somebody who may log in.
struct User : Table {
    using Table::Table;
    Code logno{this, "logno", 20};
    Text logname{this, "logname", 20};
    Code logid{this, "logid", 128};
    Code deptno{this, "deptno", 10};
    Text logname2{this, "logname2", 20};
    Text logname3{this, "logname3", 20};
    Text logname4{this, "logname4", 20};
    Text logname5{this, "logname5", 20};
    Text rem{this, "rem", 120};
    Text address{this, "address", 40};
    Code tel{this, "tel", 15};
    Code flono{this, "flono", 2};
    Number costmark{this, "costmark", 1};
    Number umark1{this, "umark1", 1};
    Number umark2{this, "umark2", 1};
    Number umark3{this, "umark3", 1};

    Tag byUser{this, "byUser", {logno}};
};
extern const User usermark;

/// What one user may do in one menu function.
struct UserRight : Table {
    using Table::Table;
    Code logno{this, "logno", 20};
    Code logid{this, "logid", 128};
    Code funno{this, "funno", 5};
    Text funname{this, "funname", 30};
    Logical ok0{this, "ok0"};
    Logical ok1{this, "ok1"};
    Logical ok2{this, "ok2"};
    Logical ok3{this, "ok3"};
    Logical ok4{this, "ok4"};
    Logical ok5{this, "ok5"};
    Logical ok6{this, "ok6"};
    Logical ok7{this, "ok7"};
    Logical ok8{this, "ok8"};
    Logical ok9{this, "ok9"};
    Code usright{this, "usright", 10};
    Number menucol{this, "menucol", 2};
    Number menurow{this, "menurow", 2};
    Text rem{this, "rem", 25};

    Tag byUser{this, "byUser", {logno, funno}};
};
extern const UserRight useritem;

extern const View usermark_v;
extern const View useritem_v;
extern const View usermark_sv; ///< logno, logname

} // namespace workshop::st
