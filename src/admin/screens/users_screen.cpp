// The users of the login by users, each with a rights row for every function of the menu; their picker and
// their print.
#include "admin/rules/users_rights.h"
#include "common/login.h"
#include "framework/pick_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "reports/screens/range_report.h"
#include "schema/trade/users.h"

namespace workshop {
namespace {

const auto& user = st::usermark;
const auto& right = st::useritem;

Inputs rightColumns()
{
    Inputs columns{field(right.funno, "代 號").readOnly(), field(right.funname, "功 能 名 稱").readOnly()};
    const QStringList headers{"可用", "新增", "查詢", "修改", "刪除", "列印", "調整", "預1", "預2", "預3 "};
    for (int place = 0; place < headers.size(); ++place) {
        Input box = field(*rightFlags()[place], headers[place]).tick();
        if (place == 0)
            box.onChange([](Row& row) { openRightChanged(row); });
        columns.push_back(box);
    }
    columns.push_back(field(right.rem, "特  別  說  明").readOnly());
    return columns;
}

class usermark : public RecordScreen {
public:
    explicit usermark(const Opening& opening)
        : RecordScreen(opening, {.caption = "系統權限設定",
                                 .key = user.logno,
                                 .items = {&st::useritem_v},
                                 .browse = "seekuser",
                                 .print = "pusermark",
                                 .adjustable = false,
                                 .buttons = {button("複製權限", [this] { copyFromUser(); })
                                                 .icon("copy")
                                                 .whileEditing()
                                                 .tip("照另一位使用者的權限勾選")}}),
          m_functions(opening.workspace.registry.menuFunctions())
    {
        auto& grid = make<LineGrid>(lines(), rightColumns(), LineGrid::Fixed);
        setModeless();
        setPreferredSize(1000, 640);
        setForm(Stack{
            Group{"使用者",
                  Across{key(user.logno, "使用識別碼").lookup("seekuser"), field(user.logname, "名    稱")},
                  Across{field(m_password, "使用者密碼").password().width(passwordWidth),
                         field(user.costmark, "顯示成本").tick()},
                  Across{field(user.deptno, "部    門"), field(user.tel, "連絡電話")},
                  field(user.address, "地      址"), field(user.rem, "備    註").memo(2)},
            grid});
    }

private:
    void recordShown() override { m_password.clear(); }

    void startNew() override
    {
        RecordScreen::startNew();
        msgbox("C功能表整理中,請稍待!");
        grantEverything(lines(), m_functions);
    }

    void startEdit() override
    {
        RecordScreen::startEdit();
        msgbox("C項目檢核中,請稍待!");
        if (needsRebuild(lines(), m_functions)) {
            rebuildRights(lines(), m_functions);
            msgbox("S檢核項目有更新,請再定義權限");
        } else {
            msgbox("C檢核項目完成");
        }
    }

    void save() override
    {
        msgbox("C密碼設定檢核中,請稍待!");
        header().set(user.logno, normalisedUserId(header()[user.logno]));
        checkUserId(store(), header()[user.logno], header().id());
        // A blank entry keeps the stored password; a new user without one gets the blank password.
        if (!isBlank(m_password) || mode() == Mode::New)
            header().set(user.logid, hashPassword(m_password));
        msgbox("C檢核完成,存檔中!");
        RecordScreen::save();
    }

    void complete(Transaction& tx, Record& record) override
    {
        checkUserId(tx, record.header[user.logno], record.header.id());
        completeRights(record.items.at(0), record.header[user.logno]);
    }

    void copyFromUser()
    {
        const auto other = open("seekuser");
        if (!other || isBlank(*other))
            return;
        copyRights(lines(), store().rows(from(right).where(right.logno == *other)));
    }

    void remove() override
    {
        requireRecord();
        checkMayDelete(store(), settings(), header());
        RecordScreen::remove();
    }

    const FunctionList m_functions;
    QString m_password;
};

const PickList seekuser{
    .name = "seekuser",
    .caption = "使用者選擇視窗",
    .source = st::usermark_sv,
    .columns = {{user.logno, "識別碼"}, {user.logname, "名稱"}},
};

const RangeReport<UserPrintCriteria> pusermark{
    .name = "pusermark",
    .caption = "使用者密碼列印視窗",
    .opened = &UserPrintCriteria::cLogno,
    .boxes = [](UserPrintCriteria& criteria, const Installation&) -> Element {
        return Group{"", field(criteria.cLogno, "使用識別碼").like(user.logno).readOnly()};
    },
    .rows = userPrint,
    .layouts = {"rpumark"},
    .sample =
        [](const Reader& reader, const UserPrintCriteria& criteria) {
            if (!isBlank(criteria.cLogno))
                return criteria;
            return UserPrintCriteria{toText(reader.lowest(user.logno))};
        },
};

} // namespace

WORKSHOP_SCREENS(admin_users_screen)
{
    registry.add<usermark>("usermark", RightsKey{11, 3});
    registry.declare(seekuser, pusermark);
}

} // namespace workshop
