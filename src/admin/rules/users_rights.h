// The users of the per-user login and their rights: one rights row per function of the menu, kept in step
// with the menu as it changes from version to version.
#pragma once

#include "common/criteria.h"
#include "common/rights.h"
#include "store/store.h"

#include <vector>

namespace workshop {

class Settings;

/// "11-03" for pad 11, function 3: what the login reads back as (11, 3).
QString funnoOf(RightsKey key);

/// The flags of a rights row, in the order of the rights string.
const std::vector<const Logical*>& rightFlags();

/// Empties the rows and gives them one row per function, every flag ticked: what a new user starts with.
void grantEverything(RowSet& rights, const FunctionList& functions);
/// True when a function has no row of its code, or a row of its code under another name.
bool needsRebuild(const RowSet& rights, const FunctionList& functions);
/// Makes the rows anew from the functions. A function takes the flags of the first row of its name; failing
/// that, of the row of its code, unless another function now goes by that row's name (it moved there). Only
/// a function that matches neither starts with everything ticked.
void rebuildRights(RowSet& rights, const FunctionList& functions);
/// Gives each row the flags of the source's row of the same function: by name, else by code. A row that
/// the source lacks stays as it is.
void copyRights(RowSet& rights, const RowSet& source);
/// The rule of the "可用" box after it changed: off clears the row; on, over a row with nothing else
/// ticked, ticks everything.
void openRightChanged(Row& right);
/// Gives every row its rights string and the user's id, before the rows are written.
void completeRights(RowSet& rights, const QString& logno);

/// The id as the login reads it: without the blanks in front.
QString normalisedUserId(const QString& typed);
/// Refuses an id that the login cannot tell from another user's: the login compares the first ten places.
void checkUserId(const Reader& reader, const QString& logno, RowId self = 0);
/// Users with rights rows, whom the login lets in.
int usersWhoCanLogIn(const Reader& reader);
/// Refuses to delete the last user who can log in while the login asks for users: nobody could log in.
void checkMayDelete(const Reader& reader, const Settings& settings, const Row& user);
/// Refuses the login by users while no user could log in.
void checkPerUserLoginPossible(const Reader& reader);

/// The print of one user and the user's rights. No password and no hash is among them.
struct UserPrintCriteria {
    QString cLogno;

    static NamedVariables<UserPrintCriteria> variables() { return {{"cLogno", &UserPrintCriteria::cLogno}}; }
};
/// The user's rights rows in the order of their codes, and the user's fields as `cLogname` and the rest.
Listed userPrint(const Reader& reader, const UserPrintCriteria& criteria);

} // namespace workshop
