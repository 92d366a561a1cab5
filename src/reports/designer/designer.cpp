/*
 * Edits one layout file while showing it as printed pages. The outline, the pages, the property
 * panel and the buttons work on one shared LayoutDraft, and refreshed() then lays the draft out
 * again, follows the selection and shows the status. The pages can be filled from the first rows
 * of a real report, when an open screen or the one named by printedBy has some to give.
 * showPages() keeps the last mistake in m_mistake, and save() refuses to write while there is one.
 */
#include "reports/designer/designer.h"

#include "common/files.h"
#include "framework/theme.h"
#include "reports/designer/design_view.h"
#include "reports/designer/field_picker.h"
#include "reports/designer/outline.h"
#include "reports/layout/layout_file.h"
#include "reports/pages/paginator.h"
#include "reports/screens/report_screen.h"

namespace workshop {
namespace {

using Kind = Layout::Item::Kind;

/// Enough to see the result, and few enough to lay out, photographs and all, at every keystroke.
std::optional<Report> shortened(std::optional<Report> report, const Layout& layout)
{
    // A report of 100 rows comes down to its first 24, or to 4 when the detail band has a picture.
    const int most = std::ranges::count(layout.detail.items, Kind::Picture, &Layout::Item::kind) > 0 ? 4 : 24;
    if (report && report->rows.size() > most)
        report->rows = RowSet(report->rows.table(), {report->rows.begin(), report->rows.begin() + most});
    return report;
}

class PageControl : public Control {
public:
    PageControl(Screen&, DesignView& view, Outline::Keys keys, std::function<void()> edit)
        : m_view(view), m_keys(std::move(keys)), m_edit(std::move(edit))
    {
        focusKey = Qt::Key_F6;
    }

    QWidget* widget() const override { return &m_view; }
    bool canEnter() const override { return true; }
    bool takesEnter() const override { return false; }
    // The view has first call on the arrows; keys that it refuses go on to sharedKey().
    bool keyPressed(const QKeyEvent& event) override { return m_view.takeKey(event) || m_keys(event); }
    bool doubleClicked() override
    {
        m_edit();
        return true;
    }
    QString hint() const override
    {
        return "拖曳或方向鍵 移動　拖曳邊框或 Shift+方向鍵 改大小　空白鍵 下一項　Insert 新增　Delete "
               "刪除　Enter 修改內容";
    }

private:
    DesignView& m_view;
    Outline::Keys m_keys;
    std::function<void()> m_edit;
};

QString fileIn(const Opening& opening)
{
    const QString name = bareFileName(opening.value);
    return layoutFileName(opening.workspace.installation, name.isEmpty() ? "rpctm" : name);
}

/// A broken file stays as it is until the person saves.
Layout layoutToStartFrom(const Installation& installation, const QString& file)
{
    // A file that is not there goes straight to the shipped layout, and so does a broken one once
    // the person agrees; a no throws a Refusal without text, which ends the opening.
    try {
        if (QFile::exists(installation.path("rpt/" + file)))
            return loadLayout(installation, file);
    } catch (const LayoutError& error) {
        if (!installation.confirms("Y" + error.message() + "\n是否從內建格式重新開始?"))
            throw Refusal(QString());
    }
    // Nothing may be shipped under this name; then this blank one serves, with the plain style and
    // label settings if the name ends in .lbx.
    Layout blank;
    if (file.endsWith(".lbx")) {
        blank.style = Layout::Style::Plain;
        blank.labels = {2, 90};
        blank.detail.height = 38;
    }
    return shippedLayout(file).value_or(blank);
}

std::optional<Report> rowsOf(Screen* screen, const QString& file)
{
    // A null screen fails the cast as well, and so gives no rows.
    auto* printing = dynamic_cast<ReportScreen*>(screen);
    if (!printing || !printing->rights().allows(Right::ReportPreview))
        return std::nullopt;
    for (Report& report : printing->samples(file))
        if (layoutFileName(screen->installation(), report.layout) == file && !report.rows.isEmpty())
            return std::move(report);
    return std::nullopt;
}

std::optional<Report> realRows(Workspace& workspace, const QString& file, const QString& printedBy)
{
    std::optional<Report> found;
    workspace.guard([&] {
        // The screens already open are asked first. The list is copied, so that the loop does not
        // depend on it staying the same meanwhile.
        for (Screen* screen : std::vector(workspace.screens()))
            if (!found)
                found = rowsOf(screen, file);
        if (!found && workspace.mayOpen(printedBy))
            found =
                rowsOf(workspace.registry.find(printedBy)->make(workspace.opening(printedBy)).get(), file);
    });
    return found;
}

} // namespace

// The base class checks the right before the layout is loaded. Members are built in the order of
// their declaration, and m_draft, m_glossary, m_placeholder and m_real are made from m_saved,
// which itself needs m_file: the class must declare m_file first, then m_saved, then the others.
LayoutDesigner::LayoutDesigner(const Opening& opening, const QString& printedBy)
    : EditingScreen(opening, "報表格式設計 " + fileIn(opening)), m_file(fileIn(opening)),
      m_saved(layoutToStartFrom(installation(), m_file)), m_draft(m_saved), m_glossary(m_saved),
      m_placeholder(installation(), m_file, {shippedLayout(m_file).value_or(Layout()), m_saved}),
      m_real(shortened(realRows(workspace(), m_file, printedBy), m_saved)),
      m_panel(m_draft, {[this] { return pickName(); }, [this] { return pickPicture(); }}),
      m_view(new DesignView(m_draft, [this] { refresh(); }))
{
    const auto keys = [this](const QKeyEvent& event) { return sharedKey(event); };
    m_outline = &make<Outline>(m_draft, m_glossary, keys);
    auto& page = make<PageControl>(*m_view, keys, [this] { focusChain().step(Focus::ByEnter); });
    m_status->setObjectName("note");
    // A message may contain angle brackets, which must not be taken for markup.
    m_status->setTextFormat(Qt::PlainText);
    // Ignored lets a long message be cut off instead of forcing the window wider.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setBar(buttons());
    setForm(Across{Element(*m_outline).stretch(0), Stack{Element(page).stretch(1), m_status}.stretch(1),
                   m_panel.element()});
    setPreferredSize(1350, 720);
}

void LayoutDesigner::started()
{
    if (workspace().mainWindow)
        setWindowState(Qt::WindowMaximized);
}

std::vector<std::vector<Button>> LayoutDesigner::buttons()
{
    const auto hasPart = [this] { return m_draft.selected().index >= 0; };
    const auto mover = [this](const QString& caption, int places) {
        return button(caption, [this, places] { m_draft.moveBy(places); }).enabledWhen([this, places] {
            return m_draft.canMoveBy(places);
        });
    };
    return {
        {saveButton(),
         button("復原", [this] { m_draft.undo(); })
             .icon("undo")
             .key('U')
             .functionKey(Qt::Key_F4)
             .enabledWhen([this] { return m_draft.canUndo(); }),
         button("重做", [this] { m_draft.redo(); }).icon("redo").key('R').enabledWhen([this] {
             return m_draft.canRedo();
         })},
        {button("新增", [this] { addField(); }).icon("add").key('N').tip("從清單挑一個欄位,加在所選項目之後"),
         button("複製", [this] { m_draft.duplicate(); }).icon("copy").key('C').enabledWhen(hasPart),
         button("刪除", [this] { m_draft.remove(); }).icon("delete").key('D').enabledWhen(hasPart),
         mover("往前", -1).icon("previous").key('J'), mover("往後", 1).icon("next").key('K')},
        itemButtons(),
        {button("縮小", [this] { m_view->zoomBy(-1); }).icon("zoom-out").key('O'),
         button("放大", [this] { m_view->zoomBy(1); }).icon("zoom-in").key('I')},
        {button("內建格式", [this] { restoreShipped(); })
             .icon("refresh")
             .key('F')
             .tip("回到系統內建的格式")
             .shownIf(shippedLayout(m_file).has_value()),
         closeButton()},
    };
}

std::vector<Button> LayoutDesigner::itemButtons()
{
    // The place in this list is cast to Kind and also picks the name, so its order must be that of
    // Layout::Item::Kind and itemKindNames().
    constexpr std::pair<const char*, char> looks[] = {{"text", 'T'},    {"line", 'L'},    {"frame", 'B'},
                                                      {"picture", 'P'}, {"barcode", 'Q'}, {"chart", 'G'}};
    std::vector<Button> adders;
    for (int kind = 0; const auto& [picture, letter] : looks) {
        adders.push_back(button(itemKindNames()[kind], [this, kind] { addItem(static_cast<Kind>(kind)); })
                             .icon(picture)
                             .key(letter)
                             .tip("加入可自由擺放的" + itemKindNames()[kind]));
        ++kind;
    }
    return adders;
}

// Serves the outline and the pages alike. False leaves the key to the caller and skips the
// refresh, which the changes made here need in order to be seen.
bool LayoutDesigner::sharedKey(const QKeyEvent& event)
{
    const int key = event.key();
    const bool control = event.modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Insert)
        addField();
    else if (key == Qt::Key_Delete)
        m_draft.remove();
    else if (key == Qt::Key_Space)
        m_draft.select(m_outline->partAfter(event.modifiers() & Qt::ShiftModifier ? -1 : 1));
    else if (control && (key == Qt::Key_Up || key == Qt::Key_Down))
        m_draft.moveBy(key == Qt::Key_Up ? -1 : 1);
    else if (control && key == Qt::Key_Z)
        m_draft.undo();
    else if (control && key == Qt::Key_Y)
        m_draft.redo();
    else
        return false;
    refresh();
    return true;
}

void LayoutDesigner::addField()
{
    // A signature needs no field, so the picker is skipped there; elsewhere a cancelled picker
    // leaves the draft as it is.
    if (m_draft.selected().section == Section::Signatures) {
        m_draft.addField({}, "簽名");
    } else if (const auto picked = pickField(*this, report(), m_glossary)) {
        m_draft.addField(picked->name, picked->caption);
    }
}

void LayoutDesigner::addItem(Kind kind)
{
    // No value means that a picker was cancelled, and nothing is added; an empty text is a valid
    // one, as for lines and frames.
    std::optional<QString> text = kind == Kind::Text ? "文字" : "";
    if (kind == Kind::Picture) {
        text = pickPicture();
    } else if (kind == Kind::Barcode) {
        const auto name = pickName();
        text = name ? std::optional('{' + *name + '}') : std::nullopt;
    } else if (kind == Kind::Chart) {
        return addChart();
    }
    if (!text)
        return;
    m_draft.addItem(kind, *text);
    refresh();
    if (kind != Kind::Text || !focus(*m_outline))
        return;
    focusChain().step(Focus::ByEnter); // to its words, ready for typing over
    QMetaObject::invokeMethod(focusWidget(), "selectAll");
}

/// A chart needs its categories and one series at least; more series are added in its properties.
void LayoutDesigner::addChart()
{
    const auto category = pickField(*this, report(), m_glossary);
    // Cancelling the first picker spares the person the second one, and the draft is not touched
    // until both have answered.
    const auto series = category ? pickField(*this, report(), m_glossary) : std::nullopt;
    if (!series)
        return;
    m_draft.addChart(category->name, series->name, series->caption);
    refresh();
}

std::optional<QString> LayoutDesigner::pickName()
{
    const auto picked = pickField(*this, report(), m_glossary);
    return picked ? std::optional(picked->name) : std::nullopt;
}

/// A picture within the program's folder is named from there, so that every workstation finds it.
std::optional<QString> LayoutDesigner::pickPicture()
{
    const auto path = installation().prompter.fileToOpen(
        {"選擇圖檔", "圖檔 (*.png *.jpg *.jpeg *.bmp *.gif)", installation().path("jpg")});
    if (!path)
        return std::nullopt;
    const QString relative = QDir(installation().path({})).relativeFilePath(*path);
    // A path that begins with .. lies outside the folder and is kept in full: with the folder
    // /shop, /shop/jpg/a.png becomes jpg/a.png, while /pictures/a.png stays whole.
    return relative.startsWith("..") ? *path : relative;
}

void LayoutDesigner::restoreShipped()
{
    // The dereference relies on the button being shown just where a shipped layout exists. The
    // printer chosen in the draft outlasts the change.
    Layout shipped = *shippedLayout(m_file);
    shipped.printer = m_draft.layout().printer;
    m_draft.replace(shipped);
}

void LayoutDesigner::save()
{
    // Brings m_mistake up to date with the draft, in case its latest change has not been shown
    // yet. m_saved follows after saveLayout(), so a failed write leaves it at the old state.
    showPages();
    if (!m_mistake.isEmpty())
        throw Refusal("W" + m_mistake + "\n請修正或復原之後再存檔");
    saveLayout(installation(), m_file, m_draft.layout());
    m_saved = m_draft.layout();
}

/// While the layout has a mistake, the last pages that came out stay.
void LayoutDesigner::showPages()
{
    if (m_shown == m_draft.layout())
        return;
    // Noted before the attempt, so that a layout with a mistake is not laid out again at each
    // refresh; m_mistake stays until the layout changes.
    m_shown = m_draft.layout();
    try {
        // By way of its file's text, so that what is shown is what saving would give.
        m_view->show(paginate(installation(), report(), parseLayout(toJson(*m_shown), m_file)));
        m_mistake.clear();
    } catch (const Error& error) {
        m_mistake = error.message();
    }
}

void LayoutDesigner::refreshed()
{
    // Comes first, because scrolling and the status ask for boxes on the new pages.
    showPages();
    // m_shownPart takes the new selection while the old one is compared, so the view scrolls when
    // the selection changes and otherwise stays where the person has scrolled it.
    if (std::exchange(m_shownPart, m_draft.selected()) != m_draft.selected())
        m_view->scrollTo(m_shownPart);
    m_view->viewport()->update();
    m_panel.refresh();
    m_status->setText(status());
    m_status->setToolTip(m_mistake);
    setLook(m_status, m_mistake.isEmpty() ? "" : "mistake");
}

QString LayoutDesigner::status() const
{
    if (!m_mistake.isEmpty())
        return m_mistake;
    QStringList notes{m_real ? QString("以實際資料的前 %1 筆預覽").arg(m_real->rows.size())
                             : "以範例資料預覽"};
    // An empty box means that the pages made from these rows do not show the selected part; groups
    // are left out of this note.
    if (const LayoutPart part = m_draft.selected();
        part.index >= 0 && part.section != Section::Groups && m_view->boxOf(part).isEmpty())
        notes << "這些資料不會印出所選的項目";
    if (isChanged())
        notes << "尚未存檔";
    return notes.join("　");
}

} // namespace workshop
