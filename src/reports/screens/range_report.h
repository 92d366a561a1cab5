// The family of range reports. A member is a constant: the boxes of its criteria, its rows function and the
// layouts it may print. The criteria name their own layout variables. The screen holds no query.
#pragma once

#include "common/criteria.h"
#include "framework/range.h"
#include "reports/export/list_export.h"
#include "reports/screens/report_screen.h"

namespace workshop {

/// `Criteria` is a struct of typed ranges and choices with `static NamedVariables<Criteria> variables()`.
template <class Criteria>
struct RangeReport {
    QString name;
    QString caption;
    std::optional<RightsKey> rightsKey = {};

    /// The criteria as the screen opens; a default-made struct when this is empty.
    std::function<Criteria(const Installation&)> start = {};
    /// Fills in what the criteria take from the settings, each time the report is made.
    std::function<void(Criteria&, const Settings&)> fromSettings = {};
    /// The criterion that a value given at the opening fills, such as the number of the document to print.
    QString Criteria::*opened = nullptr;
    /// The boxes, bound to the screen's criteria.
    std::function<Element(Criteria&, const Installation&)> boxes;
    /// Shown when there is nothing to print; empty: an empty list prints.
    QString empty = "W無此資料";
    /// In `rules/`: the rows, in the order in which they print, and any variables worked out with them.
    Listed (*rows)(const Reader&, const Criteria&) = nullptr;
    /// In place of `rows`, for a run of reports, such as a statement for each party: each is handed to `emit`
    /// as it is made, and F4 stops the run.
    void (*runs)(const Reader&, const Criteria&, const std::function<void(Listed)>& emit) = nullptr;
    /// The layouts it may print, and which of them the criteria choose (the first, where this is empty).
    QStringList layouts;
    std::function<int(const Criteria&)> chosenLayout = {};
    /// The variable that tells the layout its own name, where it wants one.
    QString layoutVariable = {};
    std::vector<Report::Relation> relations = {};
    /// Also those that the rows function names.
    QStringList costs = {};

    /// The criteria to make the designer's and the gallery's sample with, where those that the screen opens
    /// with would give nothing.
    std::function<Criteria(const Reader&, const Criteria&)> sample = {};
    /// With this, the output chooser follows the boxes, and its file choice writes this list.
    std::function<ListExport(const Criteria&, const Settings&)> listExport = {};
    bool modeless = false;
    ReportOptions options = {};
    /// While a caption script sets the screen's property of this name, the print buttons hand the rows to
    /// `divert` in place of printing them, and show what it answers.
    QString divertedBy = {};
    std::function<QString(const Installation&, const RowSet&)> divert = {};
    /// Changes the rows of a report that goes to the export script ("資料匯出") alone.
    void (*forExport)(RowSet& rows) = nullptr;

    /// The report of these criteria, with all its rows. Throws Refusal when there is nothing to print.
    Report report(const Reader& reader, const Criteria& criteria) const
    {
        return firstOf(reader, criteria).complete();
    }

    /// The same, with only the first rows read where the rows function reads the rest a stretch at a time.
    Report firstOf(const Reader& reader, const Criteria& criteria) const
    {
        Listed listed = rows(reader, criteria);
        if (listed.found == 0 && !empty.isEmpty())
            throw Refusal(empty);
        return reportOf(std::move(listed), criteria);
    }

    /// The reports of a run, as `runs` makes them.
    std::vector<Report> reports(const Reader& reader, const Criteria& criteria) const
    {
        std::vector<Report> made;
        runs(reader, criteria, [&](Listed listed) { made.push_back(reportOf(std::move(listed), criteria)); });
        return made;
    }

    Report reportOf(Listed listed, const Criteria& criteria) const
    {
        Variables all = std::move(listed.variables);
        all.merge(variablesOf(Criteria::variables(), criteria));
        const QString layout = layouts.at(chosenLayout ? chosenLayout(criteria) : 0);
        if (!layoutVariable.isEmpty())
            all[layoutVariable] = layout;
        return {.layout = layout,
                .rows = std::move(listed.rows),
                .variables = std::move(all),
                .relations = relations,
                .costs = costs,
                .more = std::move(listed.more)};
    }

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

template <class Criteria>
class RangeReportScreen : public ReportScreen {
public:
    RangeReportScreen(const Opening& opening, const RangeReport<Criteria>& declaration)
        : ReportScreen(opening, declaration.caption), m_declaration(declaration),
          m_criteria(declaration.start ? declaration.start(installation()) : Criteria{})
    {
        if (declaration.opened && !isBlank(opening.value))
            m_criteria.*declaration.opened = opening.value;
        if (declaration.modeless)
            setModeless();
        if (!declaration.divertedBy.isEmpty())
            exposeProperty(declaration.divertedBy, m_diverted);
        Element boxes = declaration.boxes(m_criteria, installation());
        if (declaration.listExport)
            boxes = Stack{std::move(boxes),
                          outputChooser([this] { return m_declaration.listExport(m_criteria, settings()); })};
        if (declaration.runs)
            setReports(
                boxes, [this](const Emit& emit) { run(emit); }, declaration.options);
        else
            setReport(
                boxes, [this] { return report(); }, declaration.options);
    }

private:
    Criteria criteria() const
    {
        Criteria criteria =
            isSampling() && m_declaration.sample ? m_declaration.sample(store(), m_criteria) : m_criteria;
        if (m_declaration.fromSettings)
            m_declaration.fromSettings(criteria, settings());
        return criteria;
    }

    void run(const Emit& emit) const
    {
        const Criteria made = criteria();
        m_declaration.runs(store(), made, [&](Listed listed) {
            emit(forOutput(m_declaration.reportOf(std::move(listed), made)));
        });
    }

    Report report() const
    {
        Report made = m_declaration.firstOf(store(), criteria());
        if (m_declaration.divert && !isSampling() && isOn(m_diverted))
            throw Refusal(m_declaration.divert(installation(), made.complete().rows));
        return forOutput(std::move(made));
    }

    Report forOutput(Report report) const
    {
        if (m_declaration.forExport && output() == Output::Export)
            m_declaration.forExport(report.complete().rows);
        return report;
    }

    static bool isOn(const QString& property)
    {
        const QString value = property.trimmed().toLower();
        return value == "true" || value == ".t." || value == "1";
    }

    const RangeReport<Criteria>& m_declaration;
    Criteria m_criteria;
    QString m_diverted;
};

template <class Criteria>
std::unique_ptr<Screen> RangeReport<Criteria>::make(const Opening& opening) const
{
    return std::make_unique<RangeReportScreen<Criteria>>(opening, *this);
}

} // namespace workshop
