#include "reports/screens/report_screen.h"

#include "common/change_log.h"
#include "common/options/reports.h"
#include "common/options/screens.h"
#include "reports/layout/layout_file.h"
#include "reports/output/printer.h"
#include "reports/output/printer_setup.h"
#include "reports/screens/prompts.h"

#include <QScopedValueRollback>

namespace workshop {
namespace {

/// While it lives the screen shows that it is busy and takes no input, and F4 is noticed in any window.
class Busy : public QObject {
public:
    explicit Busy(QWidget& screen) : m_screen(screen)
    {
        m_screen.setCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
    }
    ~Busy() override { m_screen.unsetCursor(); }

    bool isStopped() const
    {
        QCoreApplication::processEvents();
        return m_stopped;
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        m_stopped |= type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4;
        const bool isInput = type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                             type == QEvent::MouseButtonDblClick || type == QEvent::ContextMenu ||
                             type == QEvent::Close;
        if (!isInput || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &m_screen)
            return false;
        event->setAccepted(type != QEvent::Close);
        return true;
    }

    QWidget& m_screen;
    bool m_stopped = false;
};

/// What a tick, an option group or a closed list of numbers can be set to.
std::vector<Value> choicesOf(const Entry& entry)
{
    const InputSpec& spec = entry.spec();
    if (std::holds_alternative<bool>(entry.value()))
        return {false, true};
    std::vector<Value> choices;
    if (std::holds_alternative<Decimal>(entry.value()))
        for (int i = 0; i < (spec.kind == InputSpec::Tick ? 2 : spec.options.size()); ++i)
            choices.emplace_back(Decimal(i + (spec.kind == InputSpec::Tick ? 0 : spec.firstOption)));
    return choices;
}

} // namespace

void ReportScreen::setReport(const Element& criteria, std::function<Report()> make,
                             const ReportOptions& options)
{
    setReports(
        criteria, [make = std::move(make)](const Emit& put) { put(make()); }, options);
}

void ReportScreen::setReports(const Element& criteria, std::function<void(const Emit&)> make,
                              const ReportOptions& options)
{
    setRun(std::move(make));
    m_options = options;
    setScriptName("Scr_" + internalName());
    if (!options.pageLines.isEmpty())
        exposeProperty(options.pageLines, m_pageLines);
    setBand("reports");
    part("cacul")->hidden = true; // its Alt+X belongs to the printer set-up here
    setBar(prtseter());
    setForm(criteria);
    onRightClick("prtbtn", [this] { printChosenPages(); });
    onRightClick("prtsetbtn", [this] { printerOf(installation()).choose(); });
}

std::vector<std::vector<Button>> ReportScreen::prtseter()
{
    const auto text = [this](const char* chinese, const char* english) {
        return installation().wording(chinese, english);
    };
    const auto outputTo = [this](Output output) { return [this, output] { runbtn(output); }; };
    const auto leave = [this, text] {
        guard([&] {
            installation().log().insertlogWhereKept(
                {.sysname = windowTitle(), .tradeno = text("離開列印", "Quit print"), .cmdname = "exitbtn"});
        });
        accept();
    };
    return {{button(text("印表列印", "Print"), outputTo(Output::Printer))
                 .named("prtbtn")
                 .icon("print")
                 .key('W')
                 .needs(Right::ReportPrint)
                 .tip(text("按左鍵列印至印表機,按右鍵可選擇列印頁數",
                           "Press the left button to print to a printer, right-click to select print pages")),
             button(text("螢幕預視", "Preview"), outputTo(Output::Preview))
                 .named("prvbtn")
                 .icon("preview")
                 .key('V')
                 .needs(Right::ReportPreview),
             button(text("報表轉檔", "Convert"), outputTo(Output::Convert))
                 .named("trsbtn")
                 .icon("file")
                 .key('T')
                 .needs(Right::ReportFile)
                 .shownIf(m_options.converts),
             button(text("印表機設定", "Print Set"), [this] { setUpPrinter(installation()); })
                 .named("prtsetbtn")
                 .icon("settings")
                 .key('X')
                 .needs(Right::ReportSetup)},
            {button(text("資料匯出", "DataExprot"), outputTo(Output::Export))
                 .named("exportbtn")
                 .icon("export")
                 .key('E')
                 .needs(Right::ReportExport)
                 .shownIf(m_options.converts && !settings()[option::hideExportButton]),
             button(text("程式調整", "Modify"), [this] { open(scriptName(), internalName()); })
                 .named("prgsetbtn")
                 .icon("adjust")
                 .key('G')
                 .needs(Right::Adjust)
                 .opens(scriptName())
                 .shownIf(m_options.adjusts && !settings()[option::hideAdjustButton])},
            {button(text("結束離開", "Exit"), leave).named("exitbtn").icon("close").key('H').unchecked()}};
}

void ReportScreen::onRightClick(const QString& name, std::function<void()> action)
{
    auto* control = static_cast<ButtonControl*>(part(name));
    control->widget()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control->widget(), &QWidget::customContextMenuRequested, this, [this, control, action] {
        if (control->isEnabled() && commit())
            guard(action);
        refresh();
    });
}

Element ReportScreen::outputChooser(std::function<ListExport()> list)
{
    const auto send = [this, list] {
        const auto output = static_cast<Output>(m_devset);
        run(output, [&](const Report& report) { return xReport(opening(), output, report, list()); });
    };
    return Group{"輸出方式",
                 Across{field(m_devset, "").named("devset").options({"印表機", "螢光幕", "檔  案"}),
                        Across{gap(), button("確 定", send).named("goprnbtn").icon("ok").primary(),
                               button("設 定", [this] { setUpPrinter(installation()); })
                                   .named("prnsetbtn")
                                   .needs(Right::ReportSetup),
                               button("結 束", [this] { accept(); }).unchecked()}}};
}

void ReportScreen::printChosenPages()
{
    getppage prompt(child("getppage"));
    if (prompt.run())
        runbtn(Output::Printer,
               m_options.heedsPageRange ? prompt.pages().value_or(PageRange()) : PageRange());
}

void ReportScreen::runbtn(Output output, PageRange pages)
{
    run(output, [&](const Report& report) {
        return xReport2(opening(), output, report, pages, "ex_" + internalName());
    });
}

void ReportScreen::run(Output output, const std::function<bool(const Report&)>& send)
{
    m_output = output;
    const Busy busy(*this);
    try {
        m_make([&](Report report) {
            if (m_pageLines.toInt() > 0)
                report.linesPerPage = m_pageLines.toInt();
            // Only the preview shows a long report before its last rows are read.
            if (output != Output::Preview)
                report.complete();
            if (busy.isStopped() || !send(report))
                throw Cancelled{};
        });
    } catch (const Cancelled&) {
        // What has been put out stays so.
    }
}

std::vector<Report> ReportScreen::samples(const QString& until)
{
    const QScopedValueRollback sampling(m_sampling, true);
    m_output = Output::Preview;
    std::vector<Report> reports;
    const auto keep = [&](const Report& report) {
        if (std::ranges::count(reports, report.layout, &Report::layout) == 0)
            reports.push_back(report);
    };
    const auto sample = [&] {
        if (!reports.empty() && layoutFileName(installation(), reports.back().layout) == until)
            return;
        try {
            m_make([&](Report report) {
                keep(report.complete());
                throw Cancelled{};
            });
        } catch (const Cancelled&) {
        } catch (const Refusal&) {
        }
    };
    sample();
    for (Adjustable* part : parts()) {
        auto* entry = dynamic_cast<Entry*>(part);
        if (!entry || entry->spec().readOnly)
            continue;
        const Value chosen = entry->value();
        for (const Value& choice : choicesOf(*entry)) {
            const auto restore = qScopeGuard([&] { entry->setValue(chosen); });
            entry->setValue(choice);
            if (choice != chosen)
                sample();
        }
    }
    for (const QString& layout : reports.empty() ? QStringList() : m_options.otherLayouts) {
        Report alike = reports.front();
        alike.layout = layout;
        keep(alike);
    }
    return reports;
}

} // namespace workshop
