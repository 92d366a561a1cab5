// Users and their rights.
#pragma once

#include "store/view.h"

namespace workshop::st {

/// Somebody who may log in.
struct User : Table {
    using Table::Table;
    Code logno{this, "logno", 20};        ///< login id
    Text logname{this, "logname", 20};    ///< name
    Code logid{this, "logid", 128};       ///< password hash
    Code deptno{this, "deptno", 10};      ///< department
    Text logname2{this, "logname2", 20};  ///< further name 2
    Text logname3{this, "logname3", 20};  ///< further name 3
    Text logname4{this, "logname4", 20};  ///< further name 4
    Text logname5{this, "logname5", 20};  ///< further name 5
    Text rem{this, "rem", 120};           ///< remarks
    Text address{this, "address", 40};    ///< home address
    Code tel{this, "tel", 15};            ///< telephone
    Code flono{this, "flono", 2};         ///< unused
    Number costmark{this, "costmark", 1}; ///< 1 may see costs
    Number umark1{this, "umark1", 1};     ///< unused
    Number umark2{this, "umark2", 1};     ///< unused
    Number umark3{this, "umark3", 1};     ///< unused

    Tag byUser{this, "byUser", {logno}};
};
extern const User usermark;

/// What one user may do in one menu function.
struct UserRight : Table {
    using Table::Table;
    Code logno{this, "logno", 20};      ///< user
    Code logid{this, "logid", 128};     ///< stays blank: the hash is in usermark alone
    Code funno{this, "funno", 5};       ///< menu pad and bar, as text
    Text funname{this, "funname", 30};  ///< what the function is called
    Logical ok0{this, "ok0"};           ///< open
    Logical ok1{this, "ok1"};           ///< add
    Logical ok2{this, "ok2"};           ///< search
    Logical ok3{this, "ok3"};           ///< edit
    Logical ok4{this, "ok4"};           ///< delete
    Logical ok5{this, "ok5"};           ///< print
    Logical ok6{this, "ok6"};           ///< adjust
    Logical ok7{this, "ok7"};           ///< spare
    Logical ok8{this, "ok8"};           ///< spare
    Logical ok9{this, "ok9"};           ///< spare
    Code usright{this, "usright", 10};  ///< ok0 to ok9 as ten digits
    Number menucol{this, "menucol", 2}; ///< menu pad
    Number menurow{this, "menurow", 2}; ///< menu bar
    Text rem{this, "rem", 25};          ///< note

    Tag byUser{this, "byUser", {logno, funno}};
};
extern const UserRight useritem;

extern const View usermark_v;
extern const View useritem_v;
extern const View usermark_sv; ///< logno, logname

} // namespace workshop::st
