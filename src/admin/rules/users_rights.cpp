#include "admin/rules/users_rights.h"

#include "common/login.h"
#include "common/options/general.h"
#include "common/settings.h"
#include "core/big5.h"
#include "schema/trade/users.h"

#include <set>

namespace workshop {
namespace {

const auto& right = st::useritem;

Row& appendFunction(RowSet& rights, const MenuFunction& function)
{
    Row& row = rights.append();
    row.set(right.funno, function.funno)
        .set(right.funname, function.funname)
        .set(right.menucol, function.menucol)
        .set(right.menurow, function.menurow)
        .set(right.rem, function.rem);
    return row;
}

void tickAll(Row& row, bool on)
{
    for (const Logical* flag : rightFlags())
        row.set(*flag, on);
}

void copyFlags(Row& row, const Row& from)
{
    for (const Logical* flag : rightFlags())
        row.set(*flag, from[*flag]);
}

/// The id as the login sees it: the first ten places.
QString loginPart(const QString& logno)
{
    return trimmedRight(big5::left(logno, userIdWidth));
}

} // namespace

QString funnoOf(RightsKey key)
{
    return QString("%1-%2").arg(key.pad, 2, 10, QChar('0')).arg(key.bar, 2, 10, QChar('0'));
}

const std::vector<const Logical*>& rightFlags()
{
    static const std::vector<const Logical*> flags{&right.ok0, &right.ok1, &right.ok2, &right.ok3,
                                                   &right.ok4, &right.ok5, &right.ok6, &right.ok7,
                                                   &right.ok8, &right.ok9};
    return flags;
}

void grantEverything(RowSet& rights, const FunctionList& functions)
{
    rights.clear();
    for (const MenuFunction& function : functions)
        tickAll(appendFunction(rights, function), true);
}

bool needsRebuild(const RowSet& rights, const FunctionList& functions)
{
    for (const MenuFunction& function : functions) {
        const auto same =
            std::ranges::find_if(rights, [&](const Row& row) { return row[right.funno] == function.funno; });
        if (same == rights.end() || trimmedRight((*same)[right.funname]) != trimmedRight(function.funname))
            return true;
    }
    return false;
}

void rebuildRights(RowSet& rights, const FunctionList& functions)
{
    const std::vector<Row> stored(rights.begin(), rights.end());
    std::set<QString> listedNames;
    for (const MenuFunction& function : functions)
        listedNames.insert(trimmedRight(function.funname));
    const auto firstWhere = [&](const std::function<bool(const Row&)>& test) -> const Row* {
        const auto found = std::ranges::find_if(stored, test);
        return found == stored.end() ? nullptr : &*found;
    };

    rights.clear();
    for (const MenuFunction& function : functions) {
        Row& row = appendFunction(rights, function);
        const QString name = trimmedRight(function.funname);
        const Row* earlier =
            firstWhere([&](const Row& old) { return trimmedRight(old[right.funname]) == name; });
        if (!earlier) // renamed: its code stays, unless a function that moved now has its old name
            earlier = firstWhere([&](const Row& old) {
                return old[right.funno] == function.funno &&
                       !listedNames.contains(trimmedRight(old[right.funname]));
            });
        earlier ? copyFlags(row, *earlier) : tickAll(row, true);
    }
}

void copyRights(RowSet& rights, const RowSet& source)
{
    for (Row& row : rights) {
        const auto same = [&](const Column& column) {
            return std::ranges::find_if(source, [&](const Row& other) {
                return trimmedRight(toText(other.value(column))) == trimmedRight(toText(row.value(column)));
            });
        };
        auto found = same(right.funname);
        if (found == source.end())
            found = same(right.funno);
        if (found != source.end())
            copyFlags(row, *found);
    }
}

void openRightChanged(Row& right)
{
    const auto& flags = rightFlags();
    if (!right[st::useritem.ok0]) {
        tickAll(right, false);
        return;
    }
    if (std::none_of(flags.begin() + 1, flags.end(), [&](const Logical* flag) { return right[*flag]; }))
        tickAll(right, true);
}

void completeRights(RowSet& rights, const QString& logno)
{
    for (Row& row : rights) {
        QString usright;
        for (const Logical* flag : rightFlags())
            usright += row[*flag] ? '1' : '0';
        row.set(right.usright, usright).set(right.logno, logno).set(right.logid, QString());
    }
}

QString normalisedUserId(const QString& typed)
{
    QString id = typed;
    while (!id.isEmpty() && id.front().isSpace())
        id.remove(0, 1);
    return trimmedRight(id);
}

void checkUserId(const Reader& reader, const QString& logno, RowId self)
{
    const QString login = loginPart(logno);
    if (login.isEmpty())
        return;
    for (const Row& other : reader.rows(from(st::usermark).where(beginsWith(st::usermark.logno, login))))
        if (other.id() != self && loginPart(other[st::usermark.logno]) == login)
            throw Refusal(QString("W使用識別碼的前%1碼與「%2」相同,登入時無法分辨,請另取識別碼")
                              .arg(userIdWidth)
                              .arg(trimmedRight(other[st::usermark.logno])));
}

int usersWhoCanLogIn(const Reader& reader)
{
    int count = 0;
    reader.forEach(from(st::usermark).select({st::usermark.logno}), [&](const Row& user) {
        if (reader.exists(from(right).where(right.logno == user[st::usermark.logno])))
            ++count;
    });
    return count;
}

void checkMayDelete(const Reader& reader, const Settings& settings, const Row& user)
{
    if (!settings[option::perUserLogin])
        return;
    const bool canLogIn = reader.exists(from(right).where(right.logno == user[st::usermark.logno]));
    if (canLogIn && usersWhoCanLogIn(reader) <= 1)
        throw Refusal("W這是最後一位可以登入的使用者,刪除後將無人能登入系統,故不可刪除");
}

void checkPerUserLoginPossible(const Reader& reader)
{
    if (usersWhoCanLogIn(reader) == 0)
        throw Refusal("W尚未建立任何可登入的使用者,請先於系統權限設定建立使用者,再啟動多組密碼");
}

Listed userPrint(const Reader& reader, const UserPrintCriteria& criteria)
{
    const auto& user = st::usermark;
    const auto found = reader.find(user.logno, criteria.cLogno);
    if (!found)
        return RowSet(right);
    RowSet rows = reader.rows(from(right).where(right.logno == criteria.cLogno).orderBy({right.funno}));
    const Row& account = *found;
    return {std::move(rows),
            {{"cLogname", account[user.logname]},
             {"cDeptno", account[user.deptno]},
             {"cAddress", account[user.address]},
             {"cTel", account[user.tel]},
             {"cLogname2", account[user.logname2]},
             {"cLogname3", account[user.logname3]},
             {"cLogname4", account[user.logname4]},
             {"cLogname5", account[user.logname5]},
             {"cRem", account[user.rem]}}};
}

} // namespace workshop
