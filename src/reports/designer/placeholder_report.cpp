/*
 * Makes up a report of eight rows from nothing but the names that some layouts mention. Uses first
 * walks the layouts and merges what they tell about each name: whether it is read per row, whether
 * it is a number, and how long it keeps its value. The constructor then drops the names that a
 * ReportSource already knows, and turns the rest into columns of a made-up table or into variables
 * of the report. typeOf() settles the type of a name before madeUp() picks a value for it, and the
 * rows are filled last, when the columns are complete.
 */
#include "reports/designer/placeholder_report.h"

#include "common/installation.h"
#include "reports/designer/field_glossary.h"
#include "reports/layout/layout_part.h"
#include "reports/layout/layout_values.h"
#include "schema/databases.h"

#include <QRegularExpression>

namespace workshop {
namespace {

constexpr int rowCount = 8;
// Half of rowCount, so that a grouped layout shows two groups.
constexpr int rowsInGroup = 4;

/// How a layout uses a name.
struct Use {
    QString name;
    bool inRows = false;
    bool asNumber = false;
    int rowsAlike = 1; ///< it keeps its value for so many rows
    QString caption = {};
};

// Holds one entry for a name however its case is written. gather() may be called for several
// layouts in turn, and adds to what is known.
class Uses {
public:
    void gather(const Layout& layout)
    {
        for (const Layout::Column& column : layout.columns) {
            const Use use{{}, true, column.sum || !column.format.isEmpty(), 1, column.title};
            // A field that mixes text and formulas says by each formula's own format whether it is
            // a number, so the column's sum, format and title are not passed on.
            holdsFormulas(column.field) ? text(column.field, {.inRows = true}) : formula(column.field, use);
            formula(column.total, {.inRows = true, .asNumber = true});
            formula(column.when);
            text(column.title);
        }
        for (const Layout::Group& group : layout.groups) {
            const Use use{.inRows = true, .rowsAlike = rowsInGroup};
            formula(group.by, use);
            text(group.heading + group.subtotal, use);
        }
        // The same value in all eight rows keeps them on one sheet.
        formula(layout.each, {.inRows = true, .rowsAlike = rowCount});
        formula(layout.boldWhen, {.inRows = true});
        text(layout.title, {.caption = "報表名稱"});
        text(layout.totalLabel + layout.criteria.join("") + layout.signatures.join(""));
        for (const Section section : {Section::Header, Section::Notes, Section::Totals})
            for (const Layout::Entry& entry : entriesOf(layout, section)) {
                text(entry.label + entry.text, {.caption = entry.label});
                formula(entry.when);
            }
        for (const Section section : {Section::TitleBand, Section::PageHeader, Section::Detail,
                                      Section::Summary, Section::PageFooter})
            band(bandOf(layout, section), {.inRows = section == Section::Detail});
    }

    std::vector<Use> all;

private:
    void band(const Layout::Band& band, const Use& use)
    {
        formula(band.when, use);
        for (const Layout::Item& item : band.items) {
            text(item.text, use);
            formula(item.when, use);
            if (item.kind != Layout::Item::Kind::Chart)
                continue;
            // A chart reads every row: a few categories, each over a few rows, and numbers to draw.
            const Use category{.inRows = true, .rowsAlike = rowsInGroup};
            holdsFormulas(item.category) ? text(item.category, category) : formula(item.category, category);
            const QStringList names = item.legend.split(',');
            // Series and legend are paired by position. value() gives an empty caption for a
            // series beyond the end of the legend.
            for (qsizetype i = 0; const QString& series : item.series.split(',', Qt::SkipEmptyParts))
                formula(series, {.inRows = true, .asNumber = true, .caption = names.value(i++).trimmed()});
        }
    }

    void text(const QString& text, Use use = {})
    {
        for (const auto& [content, format] : formulasIn(text)) {
            // Replaces whatever the caller set: within a text, a formula counts as a number when
            // it has a format of its own.
            use.asNumber = !format.isEmpty();
            formula(content, use);
        }
    }

    void formula(const QString& formula, Use use = {})
    {
        const bool isChoice = formula.contains('?'); // its format says nothing about the names that it tests
        for (const QString& name : namesIn(formula)) {
            const auto same = [&](const Use& known) {
                return known.name.compare(name, Qt::CaseInsensitive) == 0;
            };
            const auto found = std::ranges::find_if(all, same);
            // The reference holds until the next emplace_back, so it must not be kept beyond this
            // round of the loop.
            Use& known = found == all.end() ? all.emplace_back(Use{name}) : *found;
            // Uses only add to each other. A name printed in a column (1 row alike) and also
            // grouped by (4 rows alike) ends with 4, whichever came first, so that its groups hold
            // together. The first usable caption stays; one with a brace is itself a text with
            // formulas and would make a poor sample.
            known.inRows |= use.inRows;
            known.asNumber |= use.asNumber && !isChoice;
            known.rowsAlike = std::max(known.rowsAlike, use.rowsAlike);
            if (known.caption.isEmpty() && !use.caption.contains('{'))
                known.caption = use.caption.simplified();
        }
    }
};

bool matches(const QString& name, const char* pattern)
{
    return name.contains(QRegularExpression(pattern));
}

// The surest signs come first: use as a number, the prefix of the name, known examples, the column
// of that name in the first table that has it, and last the words within the name. The prefix
// needs a capital after it, so "nTotal" is a number by its prefix but "note" is not.
ColumnType typeOf(const Use& use)
{
    const QString plain = plainFieldName(use.name);
    if (use.asNumber || matches(use.name, "^n[A-Z]"))
        return ColumnType::Number;
    if (matches(use.name, "^l[A-Z]"))
        return ColumnType::Logical;
    if (matches(use.name, "^c[A-Z]") || !examplesOf(use.name).isEmpty())
        return ColumnType::Text;
    for (const Table* table : allTables())
        if (const Column* stored = table->findColumn(plain))
            return stored->isText()      ? ColumnType::Text
                   : stored->isNumeric() ? ColumnType::Number
                                         : stored->type();
    return matches(use.name, "^d[A-Z]") || matches(plain, "date")    ? ColumnType::Date
           : matches(plain, "qty|amo|amt|price|cost|tot|rate|count") ? ColumnType::Number
                                                                     : ColumnType::Text;
}

// The first pattern that matches wins. Quantities run 1, 4, 2, 5, 3 and then repeat. Amounts start
// at a place given by the length of the name, so that columns differ: "cost" starts at 800 and
// "price" at 5600.
int madeUpNumber(const QString& plain, int number)
{
    constexpr int amounts[] = {1200, 350, 2800, 450, 800, 5600, 150, 980};
    if (matches(plain, "mark|level"))
        return 1;
    if (matches(plain, "line"))
        return 1 + number;
    if (matches(plain, "mile"))
        return 33650 + number * 4870;
    return matches(plain, "qty|quan|rate|\\bcount|day|month$") ? 1 + number * 3 % 5
                                                               : amounts[(number + plain.size()) % 8];
}

Value madeUp(const Use& use, ColumnType type, int number, const Installation& installation)
{
    const QString plain = plainFieldName(use.name);
    // Dates in rows lead up to today: number 0 is eight days ago and number 7 is yesterday.
    // Outside the rows it is today.
    const Date day = installation.today.addDays(use.inRows ? number - rowCount : 0);
    if (type == ColumnType::Logical)
        return true;
    if (type == ColumnType::Date)
        return day;
    if (type == ColumnType::Number)
        return Decimal(madeUpNumber(plain, number));
    if (const QStringList examples = examplesOf(use.name); !examples.isEmpty())
        return examples[number % examples.size()];
    if (matches(plain, "date"))
        return day.toString(installation.dateFormat());
    return matches(plain, "no\\d?$") ? QString("A%1").arg(101 + number)
           : use.caption.isEmpty()   ? "範例文字"
                                     : use.caption;
}

} // namespace

PlaceholderReport::PlaceholderReport(const Installation& installation, const QString& layoutName,
                                     const std::vector<Layout>& layouts)
    : m_report{layoutName, RowSet(m_table)}
{
    Uses uses;
    for (const Layout& layout : layouts)
        uses.gather(layout);
    // Made while the report has no variables or rows yet, so that what it finds does not come from
    // the values made up below.
    const ReportSource standard(installation, m_report);
    std::erase_if(uses.all, [&](const Use& use) { return standard.find(use.name).has_value(); });

    std::vector<Use> fields;
    for (const Use& use : uses.all) {
        // A name with one of these prefixes becomes a variable even if rows use it, and then has a
        // single value throughout.
        if (use.inRows && !matches(use.name, "^[cndlx][A-Z]")) {
            // Deques do not move their elements as they grow, so the pointers to names and columns
            // stay good. fields grows in step with m_columns, so that the same index serves both
            // below.
            m_columns.emplace_back(m_table, m_names.emplace_back(use.name.toUtf8()).constData(), typeOf(use));
            fields.push_back(use);
        } else {
            m_report.variables[use.name] = madeUp(use, typeOf(use), 0, installation);
        }
    }
    for (int number = 0; number < rowCount; ++number) {
        Row& row = m_report.rows.append();
        // The whole-number division repeats values: with 4 rows alike, rows 0 to 3 get number 0
        // and rows 4 to 7 get number 1.
        for (size_t i = 0; i < fields.size(); ++i)
            row.setValue(m_columns[i],
                         madeUp(fields[i], m_columns[i].type(), number / fields[i].rowsAlike, installation));
    }
}

} // namespace workshop
