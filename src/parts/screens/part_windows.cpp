// The small windows around the parts master: the prompts for a code, the large picture and the further
// details.
#include "framework/code_prompt.h"
#include "framework/dialog.h"
#include "framework/picture_field.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "parts/screens/part_fields.h"
#include "schema/trade/parts.h"

namespace workshop {
namespace {

using st::goods;

const CodePrompt goodadd{"goodadd", "貨品基本資料新增輸入", key(goods.goodno, "貨品代號").lookup("seekgood"),
                         "S請先輸入貨品代號"};

/// Over the parts master it works on the part shown there, in that screen's mode. Anywhere else it only
/// shows the part that the Opening's value names.
class PartWindow : public Dialog {
protected:
    // The dialog starts in Browse mode and leaves it only when the parts master is underneath. The
    // cast alone isn't enough, since other masters are record screens too; a header with `goodno`
    // is what marks one that holds a part.
    PartWindow(const Opening& opening, const QString& caption) : Dialog(opening, caption, Mode::Browse)
    {
        if (auto* master = dynamic_cast<RecordScreen*>(workspace().topScreen());
            master && master->header().has(goods.goodno)) {
            // From here on the window shares the master's header instead of copying it. What is
            // typed lands in that record at once, nothing is carried back on closing, and the
            // header has to outlive the window.
            m_part = &master->header();
            setMode(master->mode());
        }
        // Has to follow the choice above, or the boxes would be bound to the stored row even over
        // the master.
        bindRow(*m_part);
    }

    Row& shownPart() { return *m_part; }

private:
    // Found by the opening's value, or an empty parts row where no part has that number. The
    // lookup runs before the constructor's body, so it also happens when the master's row is then
    // used instead.
    Row m_stored = store().find(goods.goodno, opening().value).value_or(Row(goods));
    // Never null: it points at the window's own row until the constructor finds a master.
    Row* m_part = &m_stored;
};

class goodspg : public PartWindow {
public:
    explicit goodspg(const Opening& opening) : PartWindow(opening, "圖片放大檢視視窗")
    {
        setPreferredSize(860, 680);
        setEditor(Group{"", getimage(goods.photopath)});
    }
};

/// A large box for the text, which it hands back.
class editdesc : public Dialog {
public:
    // The defaults let the registry build the window from an Opening alone, with a general title.
    // With a part number such as "A100 " the title becomes "A100 貨品規格說明", trimmed of its padding.
    explicit editdesc(const Opening& opening, Mode mode = Mode::Edit, const QString& goodno = {})
        : Dialog(opening, isBlank(goodno) ? "產品規格說明" : goodno.trimmed() + " 貨品規格說明", mode),
          m_text(opening.value)
    {
        setPreferredSize(640, 460);
        setEditor(Group{"詳細規格", field(m_text, "").named("規格說明").like(goods.desc11).memo(10)}, {},
                  "確定");
    }

private:
    // The text is only handed back; writing it to the part is up to the caller, as
    // editSpecification() does.
    void confirm() override { finish(m_text); }

    QString m_text;
};

// Its boxes name columns only. The row behind them is the one that PartWindow bound, so the same
// form serves the master's record and a stored part.
class goodsn : public PartWindow {
public:
    explicit goodsn(const Opening& opening) : PartWindow(opening, "貨品基本資料")
    {
        setPreferredSize(760, 0);
        setEditor(Stack{packing(), trade(),
                        Across{Group{"英文", field(goods.unitf, "英文單位"), field(goods.desc1, "英文描述")},
                               Group{"其他", field(goods.rem, "備    註").memo(4).phrases()}}},
                  {button("詳細規格", [this] { editSpecification(); }).icon("note")});
    }

private:
    static Element packing()
    {
        return Group{
            "包裝",
            Across{field(goods.packing, "包裝方式").phrases().span(2), field(goods.pquan, "包裝數量")},
            Across{field(goods.nw, "淨重(NW)"), field(goods.gw, "毛重(GW)")},
            Across{field(goods.meas, "材積Meas"), field(goods.measunit, "單位材積").suffix("CBM")},
        };
    }

    static Element trade()
    {
        return Group{
            "交易",
            Across{field(goods.listprice, "標準售價"), field(goods.cost, "廠商進價").cost(),
                   field(goods.grate, "關稅率%").digits(10, 4)},
            Across{field(goods.kindno, "產品類別").phrases(), field(goods.mark1, "商標").phrases()},
            Across{field(goods.datadate, "建檔日期").todayWhenEmpty(), field(goods.dts, "來源").readOnly()},
        };
    }

    // The window is built directly instead of being opened by name, because only so can it be
    // given this window's mode and the part number for its title.
    void editSpecification()
    {
        editdesc window(child("editdesc", shownPart()[goods.desc11]), mode(), shownPart()[goods.goodno]);
        // Both tests are needed: run() says that the text was confirmed, and isEditing() keeps a
        // part that is merely being looked at unchanged. `pKeyvalue` is read only after a
        // confirmed run.
        if (window.run() && isEditing())
            shownPart().set(goods.desc11, *window.pKeyvalue);
    }
};

} // namespace

WORKSHOP_SCREENS(parts_part_windows)
{
    // `goodref` comes from the headers; `goodadd` is the prompt defined above.
    registry.declare(goodref, goodadd);
    registry.add<goodspg>("goodspg");
    registry.add<goodsn>("goodsn");
    registry.add<editdesc>("editdesc");
}

} // namespace workshop
