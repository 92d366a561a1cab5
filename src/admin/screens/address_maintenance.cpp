// The upkeep of the address tree a level at a time, and the two windows that load it from outside: the
// import of a tree file and the conversion of a postal table into one.
#include "admin/rules/address_tree.h"
#include "admin/screens/address_screens.h"
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/registry.h"

#include <QDir>
#include <QFileInfo>

namespace workshop {
namespace {

const auto& tree = st::addr;
const auto& edited = addressEditRow;

class addredit : public Screen {
public:
    explicit addredit(const Opening& opening)
        : Screen(opening, "全省地址維護處理", Mode::Edit), m_rows(edited),
          m_grid(make<LineGrid>(m_rows,
                                Inputs{field(edited.serno, "序號").readOnly(),
                                       field(edited.fatherno, "上層代號").readOnly(),
                                       field(edited.name, "名稱"), field(edited.areano, "區域號碼"),
                                       field(edited.tranmk, "更新").tick(), field(edited.scoop, "備註")}))
    {
        // A copy is a node of its own: it must not write over the node that it was copied from.
        m_grid.onAdd = [](Row& added) { added.set(edited.serno, QString()).set(edited.fatherno, QString()); };
        const char tip[] = "按滑鼠二下可瀏覽資料";
        setModeless();
        setPreferredSize(960, 620);
        setForm(
            Stack{Group{"",
                        Across{field(m_countyName, "縣  市")
                                   .like(tree.name)
                                   .chinese()
                                   .tip(tip)
                                   .onDoubleClick([this] { pickCounty(); })
                                   .onKey(Qt::Key_F2, [this] { pickCounty(); }),
                               field(m_districtName, "鄉鎮市區")
                                   .like(tree.name)
                                   .chinese()
                                   .tip(tip)
                                   .onDoubleClick([this] { pickDistrict(); })
                                   .onKey(Qt::Key_F2, [this] { pickDistrict(); })},
                        note("代入資料說明：1.當[縣市][鄉鎮市區]空白,則代入[縣市]。"),
                        note("2.當[縣市]有輸入,而[鄉鎮市區]空白,則代入此[縣市]項下的[鄉鎮市區]。"),
                        note("3.當[縣市]及[鄉鎮市區]皆有輸入,則代入此[縣市]及[鄉鎮市區]項下的[路村街]。")},
                  m_grid});
        setFooter({button("匯入地址", [this] { importTree(); }).unchecked(),
                   button("地址轉檔", [this] { open("addrtran2"); }).unchecked()},
                  {button("代入資料", [this] { load(); }).key('L'),
                   button("存檔", [this] { save(); }).key('S').enabledWhen([this] { return m_canSave; }),
                   button("離開", [this] { reject(); }).icon("close").unchecked()});
    }

private:
    void dismiss() override { reject(); }

    void pickCounty()
    {
        if (const auto node = seekcity1.pickRow(*this, childrenOf({}))) {
            m_countyName = (*node)[tree.name].trimmed();
            m_countyKey = (*node)[tree.serno];
            // A district of the county picked before would put what is loaded and added under that county.
            m_districtName.clear();
            m_districtKey.clear();
        }
        refresh();
        focus("鄉鎮市區");
    }

    void pickDistrict()
    {
        if (const auto node = seekcity1.pickRow(*this, childrenOf(m_countyKey))) {
            m_districtName = (*node)[tree.name].trimmed();
            m_districtKey = (*node)[tree.serno];
        }
    }

    void load()
    {
        m_loadedParent = loadedParent(m_countyKey, m_districtKey);
        m_rows = levelForEditing(store(), m_loadedParent);
        m_grid.rewind();
        if (m_rows.isEmpty()) {
            refresh();
            focus("縣  市");
            throw Refusal("W無此期間資料");
        }
        m_canSave = true;
    }

    void save()
    {
        bool saved = false;
        installation().prompter.note("存檔中,請稍候!!!!", false);
        try {
            saveTicked(store(), m_loadedParent, m_rows);
            saved = true;
        } catch (const StoreError&) {
        }
        if (!saved) {
            m_grid.rewind();
            throw Refusal("S存檔不成功,請重存!");
        }
        if (!installation().confirms("Y存檔完成,是否繼續")) {
            reject();
            return;
        }
        m_rows = RowSet(edited);
        m_grid.rewind();
        m_canSave = false;
    }

    void importTree()
    {
        if (open("addrtran") == "1")
            reject();
    }

    RowSet m_rows;
    LineGrid& m_grid;
    QString m_countyName, m_districtName;
    QString m_countyKey, m_districtKey;
    QString m_loadedParent;
    bool m_canSave = false;
};

/// What the import and the conversion share: a file to read, and one button that works on it.
class AddressFileWindow : public Dialog {
protected:
    AddressFileWindow(const Opening& opening, const QString& caption, const QString& file,
                      const QString& action, const QString& line = {})
        : Dialog(opening, caption), m_path(QDir::toNativeSeparators(installation().path(file)))
    {
        Elements rows{field(m_path, "全省地址資料檔").width(254).chars(60)};
        if (!line.isEmpty())
            rows.push_back(note(line));
        setForm(Group("", rows));
        setFooter({button("瀏覽", [this] { browse(); }).unchecked()},
                  {button(action, [this] { run(); }).primary().functionKey(Qt::Key_F3),
                   button("", [this] { reject(); }).icon("close").named("close").tip("離開").unchecked()});
    }

    /// Works on the file, which exists.
    virtual void work(const QString& path) = 0;

private:
    void browse()
    {
        m_path = installation()
                     .prompter.fileToOpen({"請選擇欲匯入之資料檔", "DBF (*.dbf)", m_path, "開啟"})
                     .value_or(QString());
    }

    void run()
    {
        const QString path = m_path.trimmed();
        if (path.isEmpty())
            return;
        const QString file = installation().path(path);
        if (!QFileInfo(file).isFile())
            throw Refusal("W找不到檔案");
        work(file);
    }

    QString m_path;
};

class addrtran : public AddressFileWindow {
public:
    explicit addrtran(const Opening& opening)
        : AddressFileWindow(opening, "全省地址匯入系統", "oaddr.dbf", "匯入資料")
    {
    }

private:
    void work(const QString& path) override
    {
        const dbf::Table file = dbf::Table::read(path);
        installation().prompter.note("匯入資料中", false);
        importAddressTree(installation(), file);
        msgbox("S 匯入資料成功。");
        finish("1");
    }
};

class addrtran2 : public AddressFileWindow {
public:
    explicit addrtran2(const Opening& opening)
        : AddressFileWindow(opening, "全省地址轉檔處理", "rall1.dbf", "地址轉檔",
                            "*此處理可產生全省地址匯入所需的檔案")
    {
    }

private:
    void work(const QString& path) override
    {
        const dbf::Table tree = convertPostalTable(dbf::Table::read(path));
        tree.write(installation().path("oaddr.dbf"));
        msgbox("S 地址轉檔處理完成。");
        accept();
    }
};

} // namespace

WORKSHOP_SCREENS(admin_address_maintenance)
{
    registry.add<addredit>("addredit", RightsKey{11, 8});
    registry.add<addrtran>("addrtran");
    registry.add<addrtran2>("addrtran2");
}

} // namespace workshop
