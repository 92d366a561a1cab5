// `eprint`: a report's rows as a spreadsheet with a title block, captions, subtotals and a total.
#pragma once

#include "reports/layout/formula.h"
#include "reports/output/sheet.h"

namespace workshop {

class ListWriter;

struct ExportColumn {
    QString caption;
    QString expression; ///< a formula, as in a layout
    double width = 0;   ///< characters
    /// The face (1 標楷體, 2 新細明體, 3 GRAMAN), then the style (1 regular, 2 bold, 3 italic).
    int font = 20;
    int size = 10;
    char type = 'C'; ///< 'S' and 'T' are added up, 'X' is hidden
    int decimals = 0;

    /// From "S,2,12  ,21,10,01,金額,gamount". Nothing when it has no seventh comma.
    static std::optional<ExportColumn> parse(const QString& description);
};

struct ListExport {
    using Step = std::function<void(ListWriter&)>;

    QString cFunction; ///< the report's name
    int nMidcol = 1;   ///< the column, from 1, of the centred titles
    QStringList cHead; ///< the criteria; a line led by "!" wraps
    int nLinetype = 0; ///< see ListWriter::listdata()
    int cSubmark = 0;  ///< above 0: groups by the first column, and prints so many columns once per group
    std::vector<ExportColumn> columns;
    QString cEndstatus; ///< a formula that ends the export before a row

    /// In place of the title block, the function line, the criteria and the captions.
    Step cTitleprg, cFuncprg, cHeadprg, cContentprg;
    /// Before and after each row.
    Step cPlistprg, cListprg;
    /// After each group, and at the end. The standard ones are ListWriter::eprint_s and eprint_e.
    Step cSubtotprg, cEndprg;
};

class ListWriter {
public:
    struct Element {
        std::optional<Value> value; ///< none: only the borders
        int font = 0;
        int size = 0;
        int decimals = -1;
    };

    ListWriter(const Installation& installation, const Report& report, ListExport request);
    /// The whole export, with the request's own steps.
    Sheet write();

    /// The parts of write(), for a script that runs steps of its own between them.
    void titleBlock();
    void functionLine();
    void headLines();
    void writeCaptions();
    /// Every row that is left, with the request's own steps.
    void writeRecords();
    /// A row is left, and neither `cEndstatus` nor `cexitmark` ends the export.
    bool hasRecord() const;
    /// `csavedata` for the row in hand.
    void buildRow();
    /// Adds the row in hand into the subtotals and totals.
    void addSums();
    /// Moves to the next row. True when that ends a group, whose subtotals then start again.
    bool nextRecord();
    void startGroup();
    int record() const { return m_place.row; }
    const Sheet& sheet() const { return m_sheet; }

    void listtitle();
    /// One row. Its edges by `lineType`: 0 none, 1 sides, 2 a box around the row, 3 all, 4 top and bottom,
    /// 7 top, 8 bottom. A negative type also wraps the text.
    void listdata(const std::vector<Element>& elements, int lineType = 1);
    void eprint_s(); ///< the subtotal row
    void eprint_e(); ///< the total row
    void eprint_l(); ///< a boxed row with the customer's name

    int nRow = 1;                   ///< the next row of the sheet
    int npage = 0;                  ///< shown in the title block
    int ncounter = 0;               ///< rows written
    int nsubcounter = 0;            ///< of them, in this group
    bool cexitmark = false;         ///< ends the export after this row
    std::vector<Element> csavedata; ///< the row about to be written

private:
    void writeRecord();
    void writeSums(const QString& label, size_t labelColumn, const std::vector<Decimal>& sums, int lineType);
    void writeLine(int column, const QString& text, const CellStyle& style);
    void run(const ListExport::Step& step);

    const Installation& m_installation;
    ListExport m_request;
    ReportSource m_source;
    FormulaCompiler m_compiler;
    std::vector<Formula> m_formulas;
    Formula m_ends;
    bool m_startsGroup = true;
    std::vector<Decimal> m_subtotals;
    std::vector<Decimal> m_totals;
    Place m_place;
    Sheet m_sheet;
};

/// Writes the spreadsheet into the scratch folder and opens it.
void eprint(const Installation& installation, const Report& report, const ListExport& request);

} // namespace workshop
