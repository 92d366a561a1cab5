// The family of report screens: criteria, the print container `prtseter`, and a function that makes the
// report.
#pragma once

#include "framework/screen.h"
#include "reports/screens/report_output.h"

namespace workshop {

struct ReportOptions {
    /// The name that its scripts and its adjustment window go by, where it is not the screen's own.
    QString name = {};
    /// The screen property by which a caption script sets the lines per page, such as "xpage_line".
    QString pageLines = {};
    /// Layouts for the same data that the parameters choose, not the form.
    QStringList otherLayouts = {};
    bool converts = true;       ///< false hides "報表轉檔" and "資料匯出"
    bool adjusts = true;        ///< false hides "程式調整"
    bool heedsPageRange = true; ///< false prints every page, whichever were asked for
};

class ReportScreen : public Screen {
public:
    /// Puts one report out. When the person has stopped the run, by F4 or otherwise, it does not return.
    using Emit = std::function<void(const Report&)>;

    ReportScreen(const Opening& opening, const QString& caption) : Screen(opening, caption, Mode::Edit) {}

    /// A report for each layout that the screen can print, from its criteria as they stand and with each of
    /// its options in turn. For the designer and the gallery: nothing is shown, and a refusal gives no
    /// report. It stops at the layout whose file name is `until`.
    std::vector<Report> samples(const QString& until = {});

protected:
    /// Called once, from the constructor. When there is nothing to print, `make` throws Refusal.
    void setReport(const Element& criteria, std::function<Report()> make, const ReportOptions& options = {});
    /// For a run of any number of reports, such as a statement for each customer.
    void setReports(const Element& criteria, std::function<void(const Emit&)> make,
                    const ReportOptions& options = {});
    /// For a screen with a form and buttons of its own, which call runbtn().
    void setRun(std::function<void(const Emit&)> make) { m_make = std::move(make); }
    void runbtn(Output output, PageRange pages = {});

    /// `pchoice_p`: the output chooser, for the criteria of the screens that have one.
    Element outputChooser(std::function<ListExport()> list);

    /// While a report is being made: where it goes, and whether it is only a sample, for which no window
    /// opens.
    Output output() const { return m_output; }
    bool isSampling() const { return m_sampling; }

private:
    std::vector<std::vector<Button>> prtseter();
    void onRightClick(const QString& button, std::function<void()> action);
    void printChosenPages();
    void run(Output output, const std::function<bool(const Report&)>& send);
    QString internalName() const { return m_options.name.isEmpty() ? name() : m_options.name; }

    std::function<void(const Emit&)> m_make;
    ReportOptions m_options;
    QString m_pageLines = "0";
    int m_devset = static_cast<int>(Output::Preview);
    Output m_output = Output::Preview;
    bool m_sampling = false;
};

} // namespace workshop
