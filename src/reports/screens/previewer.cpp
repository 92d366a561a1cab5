/*
 * Runs the report preview: a window with a toolbar, the pages, and a line for page, zoom and
 * search. A report may arrive as a finished printout, from a file, or as a pagination that is
 * still at work. In the last case a timer lays out a slice at a time, deliver() moves the pages
 * into the view, and m_pending is dropped at the end. Work that steps the pagination once the
 * preview is open goes through guarded(), which closes the preview on failure. Printing, exporting
 * and searching first call layOutTheRest(), as they need every page.
 */
#include "reports/screens/previewer.h"

#include "common/mail.h"
#include "reports/output/printer.h"
#include "reports/pages/paginator.h"
#include "reports/screens/page_view.h"
#include "reports/screens/prompts.h"

#include <QElapsedTimer>

namespace workshop {
namespace {

/// The time that laying out takes between two looks at the person's keys and mouse.
constexpr int sliceMilliseconds = 25;

// Lets the page view stand in a form like any other control. It claims Up and Down, with which the
// view scrolls.
class PageControl : public Control {
public:
    PageControl(Screen&, PageView* view) : m_view(view) {}

    QWidget* widget() const override { return m_view; }
    bool canEnter() const override { return true; }
    bool wantsKey(const QKeyEvent& event) override
    {
        return event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
    }

private:
    PageView* m_view;
};

// The kinds that rebuild the pages in another program's format share one caveat, put after the
// name of the program. The default covers the report's own page file.
QString hintFor(const Installation& installation, FileKind kind)
{
    const QString inexact =
        installation.wording("轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,"
                             "可以減少頁數或資料量減少發生,或以資料匯出方式進行",
                             " Conversion information or system computer environment, such as the size of "
                             "the memory or statements typesetting, some inaccuracies, you can reduce the "
                             "number of pages or the amount of data to reduce the occurrence or export data");
    switch (kind) {
    case FileKind::Spreadsheet:
        return "Excel" + inexact;
    case FileKind::Document:
        return "WORD" + inexact;
    case FileKind::Html:
        return "HTML" + inexact;
    case FileKind::Pdf:
        return installation.wording("PDF與列印結果相同,其中的中英文皆可搜尋及複製",
                                    "The PDF looks as printed, and its text can be searched and copied");
    case FileKind::Pictures:
        return installation.wording("每頁存成一張JPG圖檔,檔名後依序加上編號",
                                    "Each page becomes a JPG picture, numbered after the file name");
    case FileKind::Text:
        return installation.wording("轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊",
                                    "Turn text file header description field order, and content information "
                                    "of non-aligned bit, data content");
    default:
        return installation.wording(
            "WRP為可攜的行動報表檔,可用本系統的報表預覽器開啟及列印,使報表更具可攜性與保密性",
            "WRP is a portable report file which the report previewer opens and prints, and which makes "
            "reports more portable and confidential");
    }
}

} // namespace

vxpreview::vxpreview(const Opening& opening, Printout printout, Tools tools)
    : Screen(opening, opening.workspace.installation.wording("報表預覽器 V1.0", "Report Preview V1.0"),
             Mode::Edit),
      m_view(new PageView), m_viewControl(&make<PageControl>(m_view))
{
    setPlainStart();
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setBar(tbrpreviewer(tools));
    setForm(Stack{Element(*m_viewControl).stretch(1), positionLine()});
    // Both callbacks are set before show(), whose call to setPage() then fills m_page and m_zoom
    // for the first time.
    m_view->beforeEnd = [this] { return layOutTheRest(); };
    m_view->onMoved = [this] {
        // The view reports each scroll, even within a page; only a new page or zoom is worth a
        // refresh. The comparison is with the fields' own variables, so a number typed out of
        // range is noticed as well.
        if (std::exchange(m_page, m_view->currentPage()) != m_view->currentPage() ||
            m_zoom != m_view->zoom()) {
            m_zoom = m_view->zoom();
            refresh();
        }
    };
    m_view->show(std::move(printout));
    const QSize size = workspace().mainWindow ? workspace().mainWindow->size() : QSize(1366, 768);
    setPreferredSize(size.width(), size.height());
}

// Opens with the heading alone, which is read before the body takes over the pagination, and lays
// out the first page before the window appears. The remaining pages come from the timer.
vxpreview::vxpreview(const Opening& opening, std::unique_ptr<Pagination> pagination, Tools tools)
    : vxpreview(opening, pagination->heading(), tools)
{
    m_pending = std::move(pagination);
    // A layout that fails here fails as the preview opens.
    while (m_pending->settledPages() < 1 && m_pending->step())
        ;
    deliver();
    // The short interval returns to the event loop between slices, so that keys and mouse are
    // served.
    m_slices.setInterval(1);
    connect(&m_slices, &QTimer::timeout, this, [this] { layOutMore(); });
    // A closed preview needs no more pages, so the timer and the pagination are given up at once.
    connect(this, &QDialog::finished, this, [this] { stopLayingOut(); });
    if (isLayingOut())
        m_slices.start();
}

vxpreview::~vxpreview() = default;

bool vxpreview::isLayingOut() const
{
    // A pagination that has finished but is not yet delivered counts as done.
    return m_pending && !m_pending->isFinished();
}

// Lays out without a pause until `page` pages are settled or none are left. m_pending must be set,
// so callers ask isLayingOut() first. Afterwards it may be gone, either finished or given up.
void vxpreview::reach(int page)
{
    guarded([&] {
        while (m_pending->settledPages() < page && m_pending->step())
            ;
    });
}

void vxpreview::layOutMore()
{
    if (!isLayingOut())
        return stopLayingOut();
    // The clock is looked at between steps, so one long step can overrun the slice.
    QElapsedTimer clock;
    clock.start();
    guarded([&] {
        while (clock.elapsed() < sliceMilliseconds && m_pending->step())
            ;
    });
    // guarded() may have delivered the last page or given up, so the state is asked again.
    if (!isLayingOut())
        stopLayingOut();
    // The page count and the state of the Next and Last buttons depend on how far the layout has
    // come.
    refresh();
}

// Runs a piece of layout work and then delivers its pages. On failure it drops the pagination,
// closes the preview and returns false. In both cases m_pending may be null afterwards.
bool vxpreview::guarded(const std::function<void()>& layOut)
{
    if (!workspace().guard(layOut)) {
        // The rest cannot be laid out, and what is shown would mislead.
        stopLayingOut();
        reject();
        return false;
    }
    deliver();
    return true;
}

// Brings the view up to date with the pagination. Settled pages can be shown but may still change;
// final ones no longer do, so each page shown early is replaced once. With 5 shown, 2 of them
// final, and now 4 final and 7 settled, it replaces indexes 2 and 3, appends 5 and 6, and sets
// m_finalShown to 4.
void vxpreview::deliver()
{
    if (!m_pending)
        return;
    const int final = m_pending->finalPages();
    const int shown = m_view->printout().count();
    // Stops at the pages already shown; a page that is final before it is shown is simply appended
    // below.
    for (int index = m_finalShown; index < std::min(final, shown); ++index)
        m_view->replace(index, m_pending->page(index));
    for (int index = shown; index < m_pending->settledPages(); ++index)
        m_view->append(m_pending->page(index));
    m_finalShown = std::max(m_finalShown, final);
    // Every page is in the view now, which keeps them alone.
    if (m_pending->isFinished())
        m_pending.reset();
}

// Completes the report behind a progress display. True means that the view holds every page; on
// false the callers give up what they were about to do.
bool vxpreview::layOutTheRest()
{
    if (!isLayingOut())
        return true;
    // No slice may step the pagination while finish() is at work on it.
    m_slices.stop();
    bool done = false;
    if (!guarded([&] {
            done = withProgress(installation(),
                                installation().wording("報表資料整理中,請稍後!....",
                                                       "Report data compilation, please wait!...."),
                                [this](const Advance& advance) { m_pending->finish(advance); });
        }))
        return false;
    // Ended early, the rest goes on in slices as before.
    if (isLayingOut())
        m_slices.start();
    refresh();
    return done;
}

// May be called when nothing is pending. Pages already delivered stay in the view.
void vxpreview::stopLayingOut()
{
    m_slices.stop();
    m_pending.reset();
}

// Starts without pages; an opening that carries a value names the file to show.
vxpreview::vxpreview(const Opening& opening) : vxpreview(opening, Printout(), Everything)
{
    if (!opening.value.isEmpty())
        showFile(installation().path(opening.value));
}

void vxpreview::started()
{
    if (workspace().mainWindow)
        setWindowState(Qt::WindowMaximized);
}

std::vector<std::vector<Button>> vxpreview::tbrpreviewer(Tools tools)
{
    const auto text = [this](const char* chinese, const char* english) {
        return installation().wording(chinese, english);
    };
    // `page` is a function, since the target moves with the current page and is worked out anew at
    // each click and each check. On page 1 of 5, First gives 1, the current page, and Back gives
    // 0, so both are disabled.
    const auto turn = [this](const QString& caption, char key, const QString& icon,
                             std::function<int()> page) {
        return button(caption, [this, page] { m_view->goTo(page()); })
            .key(key)
            .icon(icon)
            .enabledWhen([this, page] {
                return page() != m_view->currentPage() && page() >= 1 && page() <= m_view->printout().count();
            });
    };
    std::vector<std::vector<Button>> groups{
        {button(text("列印", "Print"), [this] { cmdPrint(); })
             .named("cmdPrint")
             .icon("print")
             .key('P')
             .tip("列印文件")
             .needs(Right::ReportPrint)},
        {turn(text("首頁", "First"), 'I', "first", [] { return 1; }),
         turn(text("上頁", "Back"), 'J', "previous", [this] { return m_view->currentPage() - 1; }),
         button(text("下頁", "Next"),
                [this] {
                    const int next = m_view->currentPage() + 1;
                    // While the layout runs, Next is enabled on the last page shown too, so the
                    // page after it may have to be made first. If there turns out to be none,
                    // goTo() stays on the last.
                    if (isLayingOut())
                        reach(next);
                    m_view->goTo(next);
                })
             .key('K')
             .icon("next")
             .enabledWhen(
                 [this] { return isLayingOut() || m_view->currentPage() < m_view->printout().count(); }),
         button(text("末頁", "Last"),
                [this] {
                    // Which page is the last is known only once everything is laid out.
                    if (layOutTheRest())
                        m_view->goTo(m_view->printout().count());
                })
             .key('L')
             .icon("last")
             .enabledWhen(
                 [this] { return isLayingOut() || m_view->currentPage() < m_view->printout().count(); })},
        {button(text("縮小", "Smaller"), [this] { m_view->zoomBy(-1); }).icon("zoom-out").key('S'),
         button(text("放大", "Larger"), [this] { m_view->zoomBy(1); }).icon("zoom-in").key('B')}};
    // The other sets of tools leave out converting, opening and mailing.
    if (tools == Everything) {
        groups.push_back(conversionButtons());
        groups.push_back(
            {button(text("開啟", "Open"), [this] { cmdOpen(); }).named("cmdOpen").icon("folder").key('O'),
             button("E-MAIL", [this] { composeMail(); })
                 .named("vxmailbtn")
                 .icon("mail")
                 .key('M')
                 .tip("E-MAIL電子郵件")});
    }
    groups.push_back(
        {button(text("結束", "Quit"), [this] { accept(); }).icon("close").key('C').tip("結束").unchecked()});
    return groups;
}

// The buttons are enabled as soon as one page is shown; cmdExport() waits for the others.
std::vector<Button> vxpreview::conversionButtons()
{
    const auto convertTo = [this](FileKind kind, const char* caption, char key, const char* icon,
                                  const char* tip) {
        return button(caption, [this, kind] { cmdExport(kind); })
            .key(key)
            .icon(icon)
            .tip(tip)
            .needs(Right::ReportFile)
            .enabledWhen([this] { return m_view->printout().count() > 0; });
    };
    return {convertTo(FileKind::Spreadsheet, "Excel", 'X', "chart", "轉EXCEL"),
            convertTo(FileKind::Document, "Word", 'W', "note", "轉WORD"),
            convertTo(FileKind::Pdf, "PDF", 'D', "file", "轉PDF"),
            convertTo(FileKind::Html, "HTML", 'H', "globe", "轉HTML"),
            convertTo(FileKind::Pictures, "JPG", 'G', "picture", "轉JPG"),
            convertTo(FileKind::Text, "TXT", 'T', "list", "轉文字檔TXT"),
            convertTo(FileKind::PageFile, "WRP", 'R', "save", "轉WRP行動報表檔")};
}

// The page and zoom fields share m_page and m_zoom with the onMoved callback. If 99 is typed in a
// report of 5 pages, goTo() limits it to 5, the callback finds 99 in m_page, stores 5 and
// refreshes, so the field shows the page really reached. A zoom beyond the limits is corrected in
// the same way.
Element vxpreview::positionLine()
{
    const auto text = [this](const char* chinese, const char* english) {
        return installation().wording(chinese, english);
    };
    const auto findNext = [this] { find(); };
    return Across{field(m_page, text("頁次", "Page"))
                      .width(5)
                      .onChange([this] { m_view->goTo(m_page); })
                      .then(shown("/",
                                  [this] {
                                      // The count grows while the rest is laid out.
                                      const QString count = QString::number(m_view->printout().count());
                                      return isLayingOut() ? count + "…" : count;
                                  })
                                .named("總頁數")
                                .width(6)),
                  field(m_zoom, text("比例", "Zoom")).width(3).suffix("%").onChange([this] {
                      m_view->setZoom(m_zoom);
                  }),
                  gap(),
                  field(m_sought, text("尋找文字", "Text"))
                      .width(60)
                      .chars(24)
                      .onKey(Qt::Key_Return, findNext)
                      .onKey(Qt::Key_Enter, findNext)
                      .then(button(text("尋找", "Find"), findNext)
                                .icon("search")
                                .key('F')
                                .functionKey(Qt::Key_F3)
                                .tip("Seek string data"))};
}

// findNext() sees only the pages in the view, so the rest is laid out first. A blank text instead
// moves the focus to the search field, found by the caption that positionLine() gives it.
void vxpreview::find()
{
    if (!commit())
        return;
    if (isBlank(m_sought))
        focus(installation().wording("尋找文字", "Text"));
    else if (!layOutTheRest())
        return;
    else if (!m_view->findNext(m_sought.trimmed()))
        msgbox("S找不到「" + m_sought.trimmed() + "」");
}

void vxpreview::cmdPrint()
{
    if (!layOutTheRest())
        return;
    // The prompt comes after the layout, so that pages are chosen from a complete report.
    getppage prompt(child("getppage"), "Print Pages Select window");
    if (prompt.run())
        printPages(installation(), m_view->printout(),
                   prompt.pages() ? prompt.pages()->normalised() : PageRange());
}

void vxpreview::cmdOpen()
{
    if (const auto path = installation().prompter.fileToOpen({"Select a report to open",
                                                              "WRP (*.wrp *.WRP);;XML File (*.xml *.XML)",
                                                              installation().path({}), "Open"}))
        showFile(*path);
}

void vxpreview::showFile(const QString& path)
{
    // Must come first: a pagination still at work would go on adding its pages to the file's.
    stopLayingOut();
    m_view->show(openPages(path));
    // show() keeps the former place, but another file starts at its beginning.
    m_view->goTo(1);
}

// Lays out the rest, asks for the options, and converts a copy that holds only the chosen pages.
// It leaves without a message if the layout, the dialog or the conversion does not go through.
void vxpreview::cmdExport(FileKind kind)
{
    if (!layOutTheRest())
        return;
    frmoptions dialog(child("frmoptions"), {kind}, hintFor(installation(), kind));
    if (!dialog.run())
        return;
    const auto& [target, name, scope] = dialog.oOptions;
    // This shows the range as it was entered, while the pages below are chosen by the normalised
    // one. HTML and pictures go without the message.
    if (scope && kind != FileKind::Html && kind != FileKind::Pictures)
        msgbox(QString("D%1-%2").arg(scope->first).arg(scope->last));
    const Printout chosen = m_view->printout().only(scope ? scope->normalised() : PageRange());
    const QString path = installation().path(name);
    if (!withProgress(installation(), "轉檔中...", [&](const Advance& advance) {
            convert(chosen, kind, path, installation().dateFormat(), advance);
        }))
        return;
    // Pictures make a file for each page, so their message gives the number and the name of the
    // first; the others name the one file with its path.
    if (kind == FileKind::Pictures)
        msgbox(
            QString("S轉檔完成,共轉%1張,主檔名為:%2....").arg(chosen.count(), 5).arg(pictureName(name, 1)));
    else
        msgbox("C轉檔完成:" + QDir::toNativeSeparators(path));
}

// An Error from the mail window becomes a message and the preview stays open; other exceptions
// pass through.
void vxpreview::composeMail()
{
    try {
        vxmail(installation());
    } catch (const Error&) {
        msgbox(installation().wording(
            "W電子郵件服務程式未安裝完整,請洽硬體資訊人員",
            "W The e-mail service is not install the full Please contact hardware information staff"));
    }
}

} // namespace workshop
