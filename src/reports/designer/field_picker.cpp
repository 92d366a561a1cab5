/*
 * Lets the user choose one of the values that a report can offer to a layout. The offers are
 * gathered once into rows with a caption, name, example and origin, and the dialog then narrows a
 * copy of them as the user types. The chosen row is handed back as a name and caption, or as
 * nothing.
 */
#include "reports/designer/field_picker.h"

#include "framework/pick_list.h"
#include "reports/layout/report_source.h"

namespace workshop {
namespace {

struct Offered : Table {
    using Table::Table;
    Text caption{this, "caption", 20};
    Code name{this, "name", 60};
    Text example{this, "example", 30};
    Text origin{this, "origin", 8};
};
// The rows, the list's columns and the search all refer to the members of this one object.
const Offered offered{"offered"};

/// Those with a Chinese name come first.
RowSet offeredBy(const ReportSource& source, const FieldGlossary& glossary)
{
    std::vector<Row> rows;
    const auto offer = [&](const QString& name, const char* origin) {
        // A name that the source cannot find is still offered, with "1" as its example.
        const auto reading = source.find(name);
        rows.emplace_back(offered)
            .set(offered.caption, glossary.captionOf(name))
            .set(offered.name, name)
            .set(offered.example, reading ? toText((*reading)(0), source.dateFormat()).simplified() : "1")
            .set(offered.origin, QString(origin));
    };
    for (const Column& field : source.fields())
        offer(field.name(), "每筆資料");
    for (const QString& name : source.lookedUpNames())
        offer(name, "相關資料");
    for (const auto& [name, value] : source.variables())
        offer(name, "整份報表");
    for (const char* name : {"row", "page", "pages"})
        offer(name, "編號");
    // The partition is stable, so on both sides of the divide the rows keep the order of the loops
    // above: fields, looked-up names, variables, then numbering.
    std::ranges::stable_partition(rows, [](const Row& row) { return !row[offered.caption].isEmpty(); });
    return RowSet(offered, rows);
}

class FieldPicker : public ListWindow {
public:
    FieldPicker(const Opening& opening, RowSet fields)
        : ListWindow(opening, "選擇欄位",
                     {{offered.caption, "名稱"},
                      field(offered.name, "欄位").chars(20),
                      {offered.example, "範例"},
                      {offered.origin, "來源"}}),
          m_fields(std::move(fields))
    {
        setPlainStart();
        setDialog(
            Stack{field(m_sought, "搜尋").width(30).onType([this] { narrow(); }), Element(list).stretch(1)});
        setPreferredSize(720, 560);
        // Fills the list for the first time; nothing is sought yet, so every row stays.
        narrow();
    }

private:
    void narrow()
    {
        // Starts from the full set each time, so that deleting a letter brings rows back.
        RowSet found = m_fields;
        found.removeIf([this](const Row& row) {
            // Caption and name are joined so that one search covers both.
            return !QString(row[offered.caption] + ' ' + row[offered.name])
                        .contains(m_sought, Qt::CaseInsensitive);
        });
        list.show(std::move(found));
    }

    const RowSet m_fields;
    QString m_sought;
};

} // namespace

std::optional<PickedField> pickField(Screen& opener, const Report& report, const FieldGlossary& glossary)
{
    FieldPicker picker(opener.child("fieldpicker"),
                       offeredBy(ReportSource(opener.installation(), report), glossary));
    // There may be no current row even when the dialog is accepted, which counts as choosing
    // nothing.
    const auto row = picker.run() ? picker.list.current() : std::nullopt;
    if (!row)
        return std::nullopt;
    const QString name = (*row)[offered.name];
    const QString caption = (*row)[offered.caption];
    // A field without a caption goes by its name, so that whatever is added for it has a title.
    return PickedField{name, caption.isEmpty() ? name : caption};
}

} // namespace workshop
