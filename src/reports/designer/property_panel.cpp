/*
 * Builds a page of input fields for each kind of part and shows the page that suits the draft's
 * selection. The pages are made once, in element(), and are not rebuilt when the selection moves:
 * their fields look up the selected piece again whenever they read or write. form() decides which
 * page belongs to a selection, and serves both to switch pages and to keep the fields of the other
 * pages from touching a piece of the wrong kind. refresh() needs the pages, so the element must
 * have been built before it. The fields hold on to the panel and the draft, which must outlive
 * them.
 */
#include "reports/designer/property_panel.h"

#include "reports/designer/outline.h"

#include <QFontDatabase>
#include <QStackedWidget>

namespace workshop {
namespace {

using Paper = Layout::Paper;
using Item = Layout::Item;
using Kind = Item::Kind;

constexpr int panelWidth = 340;
// The place in this list is stored as the number of the enum, so the order must follow it.
const QStringList alignments{"自動", "靠左", "置中", "靠右"};
const QStringList& paperSizes = paperSizeNames();

// Finds the piece for forms that edit the layout itself. The parameter is generic because the same
// finder is used on a constant layout for reading and on a changeable one for writing.
constexpr auto wholeLayout = [](auto& layout, LayoutPart) -> auto&
{
    return layout;
};

// Stores a size as it would be upright, whichever way the paper lies: a landscape sheet 297 wide
// and 210 high becomes "210x297". Without the swap, the landscape flag would turn the sheet a
// second time.
void setSize(Paper& paper, QSizeF asItLies)
{
    const QSizeF upright = paper.landscape ? asItLies.transposed() : asItLies;
    paper.size = QString("%1x%2").arg(upright.width()).arg(upright.height());
}

// Offers the known sizes and, after them, one more choice for a size given in numbers. A size that
// matches no name gives the place just past the known ones, which is that last choice.
Input sizeName(const PropertyFields<Paper>& fields)
{
    const auto place = [](const Paper& paper) {
        const auto same = [&](const QString& name) {
            return name.compare(paper.size, Qt::CaseInsensitive) == 0;
        };
        return Decimal(std::ranges::find_if(paperSizes, same) - paperSizes.begin());
    };
    const auto choose = [](Paper& paper, const Decimal& chosen) {
        if (chosen.toInt() < paperSizes.size())
            paper.size = paperSizes[chosen.toInt()];
        else
            setSize(paper, paper.millimetres());
    };
    return fields.custom("紙張", place, choose).oneOf(paperSizes + QStringList{"自訂"});
}

// Edits one side of the paper as it lies; `length` picks the width or the height. Both come from
// the same stored text, so a change to one writes the other back with it.
Input side(const PropertyFields<Paper>& fields, const QString& caption, qreal& (QSizeF::*length)())
{
    const auto get = [length](const Paper& paper) {
        return PropertyFields<Paper>::toDecimal((paper.millimetres().*length)());
    };
    const auto set = [get, length](Paper& paper, const Decimal& wanted) {
        QSizeF size = paper.millimetres();
        (size.*length)() = std::clamp(wanted.toDouble(), 0.0, 5000.0);
        // Compares with the rounded number that the field shows. Writing an unchanged number would
        // turn a named size into plain measures.
        if (wanted != get(paper))
            setSize(paper, size);
    };
    return fields.custom(caption, get, set);
}

QStringList fontsWith(const QString& font)
{
    // The layout's own font and the default one are added even if this computer lacks them, so
    // that the list can still show what the layout asks for.
    QStringList fonts = QFontDatabase::families() << font << Layout().font;
    fonts.removeDuplicates();
    return fonts;
}

} // namespace

PropertyPanel::PropertyPanel(LayoutDraft& draft, DesignPickers pickers)
    : m_draft(draft), m_pickers(std::move(pickers)), m_title(new QLabel), m_purpose(new QLabel)
{
    m_title->setObjectName("heading");
    m_purpose->setObjectName("note");
    m_purpose->setWordWrap(true);
}

// Ties a set of fields to one form and to a way of finding its piece. The selection is read at
// each call, so the fields follow it. The check on form() comes before `find` is used, which is
// why the finders below may index a list by the selected part without testing for -1.
template <class Owner>
PropertyFields<Owner> PropertyPanel::fieldsOf(Form wanted, auto find)
{
    // decltype(auto) passes on the reference that `find` returns; a plain auto would return a
    // copy, and edits would be lost in it.
    const auto owner = [this, find](auto& layout) -> decltype(auto) {
        return find(layout, m_draft.selected());
    };
    return {m_draft, m_pickers, [this, wanted] { return form() == wanted; }, owner};
}

// A negative index means the section as a whole, otherwise one part in it. Paper and heading have
// no parts, so there the index does not matter.
PropertyPanel::Form PropertyPanel::form() const
{
    const auto [section, index] = m_draft.selected();
    const bool isWhole = index < 0;
    // Bands are dealt with first, so the cases below need not name their sections.
    if (isBand(section))
        return isWhole ? Form::Band : Form::Item;
    switch (section) {
    case Section::Paper:
        return Form::Paper;
    case Section::Heading:
        return Form::Heading;
    case Section::Columns:
        return isWhole ? Form::Table : Form::Column;
    case Section::Header:
        return isWhole ? Form::Header : Form::Entry;
    case Section::Groups:
        return isWhole ? Form::List : Form::Group;
    case Section::Notes:
    case Section::Totals:
        return isWhole ? Form::List : Form::Entry;
    // What is left are the sections whose parts are plain texts.
    default:
        return isWhole ? Form::List : Form::Text;
    }
}

Element PropertyPanel::element()
{
    const Element forms(Element::Builder([this](Screen& screen) {
        m_forms = new QStackedWidget;
        // The pages are added in the order of the enum, since refresh() uses the form's number as
        // the page index. Item has to stay the last value of Form, or the later ones get no page.
        for (int number = 0; number <= static_cast<int>(Form::Item); ++number)
            m_forms->addWidget(
                Stack{Group("", rowsOf(static_cast<Form>(number))).stretch(0), gap()}.build(screen).widget);
        // Left alone, a list is as wide as its longest entry, which could push the form beyond its
        // fixed width. Long lists, such as one of many fonts, get room for 14 characters and the
        // others for 6.
        for (QComboBox* list : m_forms->findChildren<QComboBox*>()) {
            list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            list->setMinimumContentsLength(list->count() > 15 ? 14 : 6);
        }
        m_forms->setFixedWidth(panelWidth);
        m_purpose->setFixedWidth(panelWidth);
        return Element::Built{.widget = m_forms, .growsDown = true};
    }));
    return Stack{m_title, m_purpose, forms}.stretch(0);
}

void PropertyPanel::refresh()
{
    const auto [section, index] = m_draft.selected();
    const Item* item = m_draft.item();
    // Parts count from 1 for the reader: index 2 among the columns reads "第 3 項". An item of a
    // band goes by its kind instead.
    const QString which =
        item ? itemKindNames()[static_cast<int>(item->kind)] : QString("第 %1 項").arg(index + 1);
    m_title->setText(index < 0 ? titleOf(section) : titleOf(section) + " › " + which);
    m_purpose->setText(purposeOf(section));
    m_forms->setCurrentIndex(static_cast<int>(form()));
    // A row whose field is hidden gives up its room.
    const QWidget* card = m_forms->currentWidget()->findChild<QFrame*>("card");
    // The first widget in a cell decides for the whole cell, so fields that share a cell should be
    // shown under the same condition. isHidden() tells the widget's own state; isVisible() would
    // also be false because of a hidden cell, which could then never come back.
    for (QWidget* cell : card->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (cell->layout())
            cell->setHidden(cell->layout()->itemAt(0)->widget()->isHidden());
}

Elements PropertyPanel::rowsOf(Form form)
{
    switch (form) {
    case Form::Paper:
        return paperRows();
    case Form::Heading:
        return headingRows();
    case Form::Header:
        return {fieldsOf<Layout>(form, wholeLayout).number("每列項數", &Layout::headerAcross)};
    case Form::Table:
        return tableRows();
    case Form::Band:
        return bandRows();
    case Form::List:
        return {note("按「新增」在這裡加入一項。")};
    case Form::Text: {
        const auto find = [](auto& layout, LayoutPart part) -> auto&
        {
            return textsOf(layout, part.section)[part.index];
        };
        // The piece is the string itself, so std::identity stands where other forms name a member.
        return {fieldsOf<QString>(form, find).text("文字", std::identity())};
    }
    case Form::Entry:
        return entryRows();
    case Form::Group:
        return groupRows();
    case Form::Column:
        return columnRows();
    default:
        return itemRows();
    }
}

Elements PropertyPanel::paperRows()
{
    const auto paper = fieldsOf<Paper>(
        Form::Paper, [](auto& layout, LayoutPart) -> auto& { return layout.paper; });
    // Font and size belong to the layout and not to its paper, so this form needs two sets of
    // fields.
    const auto layout = fieldsOf<Layout>(Form::Paper, wholeLayout);
    // The list of fonts is put together here, with the font that the draft has at that moment.
    return {
        Across{sizeName(paper), paper.tick("橫印", &Paper::landscape)},
        Across{side(paper, "紙寬", &QSizeF::rwidth), side(paper, "紙高", &QSizeF::rheight)},
        Across{paper.number("左邊界", &Paper::left), paper.number("右邊界", &Paper::right)},
        Across{paper.number("上邊界", &Paper::top), paper.number("下邊界", &Paper::bottom)},
        layout.words("字型", &Layout::font).oneOf(fontsWith(m_draft.layout().font)),
        layout.number("字級", &Layout::size).suffix("點"),
    };
}

Elements PropertyPanel::headingRows()
{
    const auto layout = fieldsOf<Layout>(Form::Heading, wholeLayout);
    return {
        layout.text("報表名稱", &Layout::title),
        layout.choice("樣式", &Layout::style, {"清單", "單據", "空白"})
            .tip("單據加印公司地址;空白不印標題與頁碼"),
        layout.formula("分張依據", &Layout::each).tip("這個欄位一改變就另起一張,各自合計與編頁碼"),
    };
}

Elements PropertyPanel::tableRows()
{
    const auto layout = fieldsOf<Layout>(Form::Table, wholeLayout);
    return {
        layout.number("每頁列數", &Layout::linesPerPage).suffix("0 為不限"),
        layout.text("合計標題", &Layout::totalLabel).tip("空白表示不印合計列"),
        layout.formula("粗體條件", &Layout::boldWhen).tip("符合條件的資料列印成粗體"),
    };
}

Elements PropertyPanel::bandRows()
{
    using Labels = Layout::Labels;
    const auto band = fieldsOf<Layout::Band>(
        Form::Band, [](auto& layout, LayoutPart part) -> auto& { return bandOf(layout, part.section); });
    // The label grid belongs to the whole layout, but its fields appear on the band form only
    // while the detail section is selected.
    const auto labels =
        fieldsOf<Labels>(
            Form::Band, [](auto& layout, LayoutPart) -> auto& { return layout.labels; })
            .when([this](const Labels&) { return m_draft.selected().section == Section::Detail; });
    // when() adds to the conditions already there, so these fields need the detail section and a
    // label width. At width 0 they are hidden; typing 60 brings them up.
    const auto sheet = labels.when([](const Labels& grid) { return grid.width > 0; });
    return {
        band.number("高度", &Layout::Band::height).suffix("0 為依內容"),
        band.condition(),
        labels.number("標籤寬", &Labels::width).suffix("0 為不是標籤"),
        sheet.number("每排張數", &Labels::across),
        sheet.number("左右間距", &Labels::gapX),
        sheet.number("上下間距", &Labels::gapY),
    };
}

Elements PropertyPanel::entryRows()
{
    using Shown = Layout::Entry;
    const auto entry = fieldsOf<Shown>(
        Form::Entry,
        [](auto& layout, LayoutPart part) -> auto& { return entriesOf(layout, part.section)[part.index]; });
    // Notes and totals share this form, but how many cells an entry takes up matters to the header
    // alone.
    const auto inHeader = [this](const Shown&) { return m_draft.selected().section == Section::Header; };
    return {
        entry.words("名稱", &Shown::label),
        entry.text("內容", &Shown::text),
        entry.when(inHeader).number("佔用格數", &Shown::span),
        entry.tick("醒目", &Shown::strong),
        entry.condition(),
    };
}

Elements PropertyPanel::groupRows()
{
    using Grouping = Layout::Group;
    // Groups are found by the selected index at each call, so after a reordering the fields edit
    // whichever group is selected then.
    const auto group = fieldsOf<Grouping>(
        Form::Group, [](auto& layout, LayoutPart part) -> auto& { return layout.groups[part.index]; });
    return {
        group.formula("分組依據", &Grouping::by),
        group.text("組標題", &Grouping::heading),
        group.text("小計標題", &Grouping::subtotal).tip("空白表示不印小計"),
        group.tick("每組換頁", &Grouping::newPage),
    };
}

Elements PropertyPanel::columnRows()
{
    using Printed = Layout::Column;
    const auto column = fieldsOf<Printed>(
        Form::Column, [](auto& layout, LayoutPart part) -> auto& { return layout.columns[part.index]; });
    // The two lists run in step: a choice is stored as the format at the same place. Place 7, "小數
    // 2 位", gives "2". A new format must go into both at the same position.
    QStringList names{"自動", "數量", "單價", "金額", "無千分位"};
    QStringList formats{"", "quantity", "price", "amount", "plain"};
    for (int decimals = 0; decimals <= 6; ++decimals) {
        names << QString("小數 %1 位").arg(decimals);
        formats << QString::number(decimals);
    }
    return {
        column.words("標題", &Printed::title),
        column.formula("欄位", &Printed::field).tip("也可以是算式,例如 quantity * cost"),
        column.number("寬度", &Printed::width).suffix("與其他欄的比例"),
        column.choice("數字格式", &Printed::format, names, formats),
        column.choice("對齊", &Printed::align, alignments),
        column.choice("太長時", &Printed::fit, {"換行", "縮小字體"}),
        column.tick("加總", &Printed::sum),
        column.tick("零不列印", &Printed::blankZero),
        column.tick("與上一列相同時不列印", &Printed::once),
        column.words("合計算式", &Printed::total).tip("代替加總,例如 sum(profit) / sum(amount) * 100"),
        column.condition(),
    };
}

// One form serves every kind of item, with fields shown by kind. Several of them edit the same
// text under different captions; their kinds do not overlap, so at most one of these shows at a
// time. Position, size and condition have no such limit.
Elements PropertyPanel::itemRows()
{
    const auto item = fieldsOf<Item>(
        Form::Item, [](auto& layout, LayoutPart part) -> auto& {
            return bandOf(layout, part.section).items[part.index];
        });
    // The kinds are captured by value, because the condition lives on in the fields after this
    // function has returned.
    const auto of = [&](QList<Kind> kinds) {
        return item.when([kinds](const Item& shown) { return kinds.contains(shown.kind); });
    };
    const auto text = of({Kind::Text});
    const auto drawn = of({Kind::Text, Kind::Line, Kind::Box});
    // The text typed so far is ignored, so a chosen picture replaces it. Cancelling gives nothing.
    const auto browse = [pick = m_pickers.picture](const QString&) { return pick(); };
    // Adds the name bare, without the braces that a text needs, because a series is a list of
    // formulas split at commas. "saleprice" and a picked "saleprice2" give "saleprice,saleprice2";
    // an empty field gets just the name, with no comma before it.
    const auto appendField = [pick = m_pickers.field](const QString& typed) {
        const auto name = pick();
        return name ? std::optional(typed.trimmed().isEmpty() ? *name : typed.trimmed() + ',' + *name)
                    : std::nullopt;
    };
    return {
        text.text("內容", &Item::text).memo(3),
        of({Kind::Picture})
            .words("圖檔", &Item::text)
            .search(browse, "選擇圖檔")
            .tip("也可以填欄位,例如 {photopath}"),
        of({Kind::Barcode}).text("條碼內容", &Item::text),
        of({Kind::Barcode})
            .choice("條碼種類", &Item::symbology, {"Code 128", "Code 39", "EAN-13", "QR"},
                    {"code128", "code39", "ean13", "qr"}),
        of({Kind::Chart}).text("圖表標題", &Item::text),
        of({Kind::Chart}).formula("類別欄位", &Item::category).tip("每個類別一組長條,相同的列合計"),
        of({Kind::Chart})
            .words("數列欄位", &Item::series)
            .search(appendField, "加入欄位")
            .tip("以逗號分隔,例如 saleprice,saleprice2"),
        of({Kind::Chart}).words("圖例", &Item::legend).tip("各數列的名稱,以逗號分隔"),
        of({Kind::Chart}).number("最多類別", &Item::limit).suffix("0 為全部;其餘合為「其他」"),
        Across{item.number("左", &Item::x), item.number("上", &Item::y)},
        Across{item.number("寬", &Item::width), item.number("高", &Item::height)},
        text.number("字級", &Item::size).suffix("0 為與整份相同"),
        text.choice("對齊", &Item::align, alignments),
        Across{drawn.tick("加粗", &Item::bold), drawn.tick("淡色", &Item::muted)},
        text.tick("太長時換行並加高", &Item::grow),
        item.condition(),
    };
}

} // namespace workshop
