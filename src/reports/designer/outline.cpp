/*
 * Shows a layout as a flat list, with a line for each section and an indented line for each part
 * in it, and turns a move in that list into a new selection in the draft. refresh() builds the
 * lines and m_parts together, so that a row number is also the index of its part. The row handler
 * and partAfter() rely on this, so a refresh must come before either is used.
 */
#include "reports/designer/outline.h"

#include "framework/screen.h"
#include "framework/theme.h"

#include <QListWidget>

namespace workshop {
namespace {

// Indexed by the number of a Section, so the order and the count must follow that enum. refresh()
// also walks this table to learn which sections there are.
constexpr struct {
    const char *title, *purpose;
} sections[] = {
    {"紙張與字型", "長度的單位是公釐。"},
    {"標題", "每頁上方的公司名稱與報表名稱。"},
    {"列印條件", "標題下方的小字,說明這份報表的範圍。"},
    {"頁首區", "每頁的上方,可自由擺放項目,例如商標。"},
    {"表頭資料", "每頁表格上方的單號、客戶、日期等資料。"},
    {"首頁區", "只印在第一頁,可自由擺放項目。"},
    {"分組", "內容相同且相鄰的資料列為一組,各有小計。"},
    {"表格欄位", "每筆資料印一列,各欄依寬度的比例分配紙寬。"},
    {"明細區", "每筆資料印一次,可自由擺放項目;卡片與標籤都在這裡。"},
    {"附註", "表格下方靠左的文字。"},
    {"合計欄", "表格下方靠右的金額。"},
    {"表尾區", "印在最後一筆資料之後,可自由擺放項目。"},
    {"簽名欄", "最後一頁的簽名線。"},
    {"頁尾區", "每頁的下方,可自由擺放項目。"},
};

QString nameOf(const QString& text)
{
    return text;
}
QString nameOf(const Layout::Column& column)
{
    return column.title.isEmpty() ? column.field : column.title;
}
QString nameOf(const Layout::Group& group)
{
    return group.heading.isEmpty() ? group.by : group.heading;
}
QString nameOf(const Layout::Entry& entry)
{
    return entry.label.isEmpty() ? entry.text : entry.label;
}
QString nameOf(const Layout::Item& item)
{
    // An empty text item takes the bracketed form too, so that its line still shows something to
    // pick.
    const bool isText = item.kind == Layout::Item::Kind::Text && !item.text.isEmpty();
    return isText ? item.text : '[' + itemKindNames()[static_cast<int>(item.kind)] + "] " + item.text;
}

} // namespace

QString titleOf(Section section)
{
    return sections[static_cast<int>(section)].title;
}

QString purposeOf(Section section)
{
    return sections[static_cast<int>(section)].purpose;
}

QStringList itemKindNames()
{
    return {"文字", "線條", "方框", "圖片", "條碼", "圖表"};
}

Outline::Outline(Screen& screen, LayoutDraft& draft, const FieldGlossary& glossary, Keys keys)
    : m_draft(draft), m_glossary(glossary), m_keys(std::move(keys)), m_list(new QListWidget)
{
    focusKey = Qt::Key_F5;
    m_list->setObjectName("outline");
    m_list->setFixedWidth(230);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(m_list, &QListWidget::currentRowChanged, m_list, [this, &screen](int line) {
        // The row is -1 while the list has no current line, and m_parts must not be indexed with
        // that.
        if (line >= 0)
            m_draft.select(m_parts[line]);
        screen.refresh();
    });
}

QWidget* Outline::widget() const
{
    return m_list;
}

LayoutPart Outline::partAfter(int lines) const
{
    // Adding the size before the modulo keeps a step up from the first line in range: with 20
    // parts, row 0 and -1 give 19, the last line.
    return m_parts[(m_list->currentRow() + lines + m_parts.size()) % m_parts.size()];
}

/// The lines are rewritten in place, so that the list stays where it has been scrolled to.
void Outline::refresh()
{
    // Without this, removing rows and setCurrentRow() would call the row handler, which selects a
    // part and refreshes the screen in the middle of the rebuilding.
    const QSignalBlocker quiet(m_list);
    m_parts.clear();
    const auto put = [this](LayoutPart part, const QString& text) {
        const int line = static_cast<int>(m_parts.size());
        m_parts.push_back(part);
        QListWidgetItem* item = line < m_list->count() ? m_list->item(line) : new QListWidgetItem(m_list);
        const bool isUsed = !isList(part.section) || countIn(m_draft.layout(), part.section) > 0;
        QFont font = m_list->font();
        font.setBold(part.index < 0 && isUsed);
        item->setText(text);
        // The list has a fixed width and no sideways scrolling, so a long name may be cut; the tip
        // holds it whole.
        item->setToolTip(text.trimmed());
        item->setFont(font);
        item->setForeground(part.index >= 0 ? inkColour : isUsed ? accentColour : QColor(0x6b, 0x76, 0x78));
    };
    for (int number = 0; number < std::ssize(sections); ++number) {
        const auto section = static_cast<Section>(number);
        put({section}, titleOf(section));
        visitList(m_draft.layout(), section, [&](const auto& list) {
            // The type of the list's elements picks the nameOf() overload. simplified() folds line
            // breaks, so that a part keeps to one line.
            for (int index = 0; index < std::ssize(list); ++index)
                put({section, index}, "　" + m_glossary.spelledOut(nameOf(list[index])).simplified());
        });
    }
    // takeItem() gives up ownership, so the item has to be deleted here.
    while (m_list->count() > std::ssize(m_parts))
        delete m_list->takeItem(m_list->count() - 1);
    m_list->setCurrentRow(std::ranges::find(m_parts, m_draft.selected()) - m_parts.begin());
}

QString Outline::hint() const
{
    return "↑↓ 選擇　Ctrl+↑↓ 調整順序　Insert 新增　Delete 刪除　Enter 修改內容　F6 到頁面";
}

bool Outline::keyPressed(const QKeyEvent& event)
{
    return m_keys(event);
}

// Modifiers are not looked at, so Ctrl+Up and Ctrl+Down count as well.
bool Outline::wantsKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
}

} // namespace workshop
