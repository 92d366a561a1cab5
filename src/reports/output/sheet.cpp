/*
 * Turns the cells and pictures held in memory into an .xlsx file by way of libxlsxwriter, whose
 * functions are reached through a table of loaded library functions. Saving builds the workbook in
 * one pass: page settings and sizes first, then the cells, with equal formats shared, then the
 * pictures, and last the close, which writes the file. The finished archive is then read back and
 * unpacked member by member, because success reported by the library does not prove that the file
 * is complete. A failure at either stage ends as one Error that names the target path.
 */
#include "reports/output/sheet.h"

#include "common/files.h"
#include "core/error.h"
#include "reports/output/conversion_libraries.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QtEndian>
#include <xlsxwriter.h>
#include <zlib.h>

namespace workshop {
namespace {

// The most characters that a cell can hold. The library refuses a longer string, so writeCell cuts
// it here rather than let one cell fail the whole file.
constexpr int longestText = 32767;

// A library function has to be listed here before the code below can call it through `xlsx`.
struct Xlsx : LibraryFunctions {
    using LibraryFunctions::LibraryFunctions;
    WORKSHOP_LIBRARY_FUNCTION(format_set_align);
    WORKSHOP_LIBRARY_FUNCTION(format_set_bg_color);
    WORKSHOP_LIBRARY_FUNCTION(format_set_bold);
    WORKSHOP_LIBRARY_FUNCTION(format_set_bottom);
    WORKSHOP_LIBRARY_FUNCTION(format_set_font_name);
    WORKSHOP_LIBRARY_FUNCTION(format_set_font_size);
    WORKSHOP_LIBRARY_FUNCTION(format_set_italic);
    WORKSHOP_LIBRARY_FUNCTION(format_set_left);
    WORKSHOP_LIBRARY_FUNCTION(format_set_num_format);
    WORKSHOP_LIBRARY_FUNCTION(format_set_right);
    WORKSHOP_LIBRARY_FUNCTION(format_set_text_wrap);
    WORKSHOP_LIBRARY_FUNCTION(format_set_top);
    WORKSHOP_LIBRARY_FUNCTION(workbook_add_format);
    WORKSHOP_LIBRARY_FUNCTION(workbook_add_worksheet);
    WORKSHOP_LIBRARY_FUNCTION(workbook_close);
    WORKSHOP_LIBRARY_FUNCTION(workbook_new);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_fit_to_pages);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_gridlines);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_insert_image_buffer_opt);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_merge_range);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_set_column);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_set_landscape);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_set_paper);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_set_row);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_write_boolean);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_write_datetime);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_write_number);
    WORKSHOP_LIBRARY_FUNCTION(worksheet_write_string);
};

// The pictures stand in the order of the DateFormat values, which index them; a value beyond the
// last makes at() throw. The first shows the year of the Taiwanese calendar, so 2024 appears as
// 113.
const char* datePicture(DateFormat format)
{
    constexpr std::array pictures{R"([$-404]e\.mm\.dd)", R"(mm\/dd\/yyyy)", R"(yyyy\/mm\/dd)",
                                  R"(dd\/mm\/yyyy)"};
    return pictures.at(static_cast<size_t>(format));
}

// An empty result means that the cell keeps the general format. A number with 2 decimals gets
// #,##0.00, with 0 decimals #,##0, and with -1 no picture at all.
QByteArray numberPicture(const Cell& cell, DateFormat dates)
{
    if (std::holds_alternative<Date>(cell.value))
        return datePicture(dates);
    if (const auto* text = std::get_if<QString>(&cell.value))
        return text->size() < 255 ? "@" : ""; // a longer text in that format shows as ####
    const int decimals = cell.style.decimals;
    return decimals < 0 ? QByteArray() : decimals == 0 ? "#,##0" : "#,##0." + QByteArray(decimals, '0');
}

// Settings that the style leaves open are not touched, so the workbook's defaults hold for them.
void applyStyle(const Xlsx& xlsx, lxw_format* format, const CellStyle& style)
{
    if (!style.face.isEmpty())
        xlsx.format_set_font_name(format, style.face.toUtf8());
    if (style.size > 0)
        xlsx.format_set_font_size(format, style.size);
    if (style.bold)
        xlsx.format_set_bold(format);
    if (style.italic)
        xlsx.format_set_italic(format);
    if (style.wrap) {
        xlsx.format_set_text_wrap(format);
        // Vertical and horizontal alignment are kept apart by the library, so the call for `align`
        // below does not undo this one.
        xlsx.format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    }
    if (style.tinted)
        xlsx.format_set_bg_color(format, 0xe6f0f1);
    if (style.align != 0)
        xlsx.format_set_align(format, style.align == Qt::AlignLeft    ? LXW_ALIGN_LEFT
                                      : style.align == Qt::AlignRight ? LXW_ALIGN_RIGHT
                                                                      : LXW_ALIGN_CENTER);
    // An edge in both masks is drawn medium: thin 9 (left and bottom) with medium 8 (bottom) gives
    // a thin left and a medium bottom edge.
    for (const auto& [edge, draw] : {std::pair{CellStyle::Left, xlsx.format_set_left},
                                     {CellStyle::Top, xlsx.format_set_top},
                                     {CellStyle::Right, xlsx.format_set_right},
                                     {CellStyle::Bottom, xlsx.format_set_bottom}})
        if ((style.thinEdges | style.mediumEdges) & edge)
            draw(format, style.mediumEdges & edge ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
}

// Gives cells of the same style and number picture one shared format, instead of adding a format
// to the workbook for each cell. The workbook owns the formats, so none may be used after it is
// closed.
class Formats {
public:
    Formats(const Xlsx& xlsx, lxw_workbook* workbook, DateFormat dates)
        : m_xlsx(xlsx), m_workbook(workbook), m_dates(dates)
    {
    }

    /// The cell must outlive this.
    lxw_format* of(const Cell& cell)
    {
        const QByteArray picture = numberPicture(cell, m_dates);
        // The key is made with std::tie and so refers to the fields of the cell's style instead of
        // copying them. A style that changed or went away while this map is in use would spoil the
        // lookup. The reference to the entry lets the new format be stored by plain assignment.
        lxw_format*& format = m_made[{cell.style.key(), picture}];
        if (!format) {
            format = m_xlsx.workbook_add_format(m_workbook);
            applyStyle(m_xlsx, format, cell.style);
            if (!picture.isEmpty())
                m_xlsx.format_set_num_format(format, picture);
        }
        return format;
    }

private:
    const Xlsx& m_xlsx;
    lxw_workbook* m_workbook;
    DateFormat m_dates;
    std::map<std::pair<decltype(CellStyle().key()), QByteArray>, lxw_format*> m_made;
};

lxw_error writeCell(const Xlsx& xlsx, lxw_worksheet* sheet, int row, int column, const Cell& cell,
                    lxw_format* format)
{
    // The library takes the column as a 16-bit number, so one out of range could wrap round to a
    // wrong column unless it is stopped here. A sheet has 16384 columns: column 16383 may hold a
    // span of 1 but not of 2. Rows beyond the last are left to the library to refuse.
    if (row < 0 || column < 0 || column + cell.span > 16384)
        return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    // Merging writes an empty text into the first cell, so it has to come before the value, which
    // then replaces that text.
    if (cell.span > 1)
        xlsx.worksheet_merge_range(sheet, row, column, row, column + cell.span - 1, "", format);
    if (const auto* number = std::get_if<Decimal>(&cell.value))
        return xlsx.worksheet_write_number(sheet, row, column, number->toDouble(), format);
    if (const auto* truth = std::get_if<bool>(&cell.value))
        return xlsx.worksheet_write_boolean(sheet, row, column, *truth, format);
    // An empty date goes on to the text case below, where an empty string with a format leaves a
    // blank but formatted cell.
    if (const auto* date = std::get_if<Date>(&cell.value); date && !date->isEmpty()) {
        lxw_datetime day{date->year(), date->month(), date->day(), 0, 0, 0};
        return xlsx.worksheet_write_datetime(sheet, row, column, &day, format);
    }
    return xlsx.worksheet_write_string(sheet, row, column, toText(cell.value).left(longestText).toUtf8(),
                                       format);
}

// The image comes by value, so setting its resolution leaves the caller's picture as it was.
QByteArray encodedPng(QImage image)
{
    constexpr int dotsPerMetre =
        3780; // 96 to the inch, at which the sheet shows a picture's pixels one to one
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// The encoded pictures must outlive the workbook, which reads them as it is closed.
lxw_error insertPictures(const Xlsx& xlsx, lxw_worksheet* sheet, const std::vector<SheetPicture>& pictures,
                         std::vector<QByteArray>& encoded)
{
    for (const auto& [row, column, offset, size, image] : pictures) {
        // Without pixels the scales below would divide by zero, and without a size there is
        // nothing to show.
        if (image.isNull() || size.isEmpty())
            continue;
        // The library keeps the pointer to these bytes. It stays valid when the vector grows,
        // because moving a QByteArray leaves its data where it is.
        const QByteArray& png = encoded.emplace_back(encodedPng(image));
        // The scales bring the image to its size on the sheet: 200 pixels shown as 100 give 0.5.
        lxw_image_options options{.x_offset = offset.x(),
                                  .y_offset = offset.y(),
                                  .x_scale = double(size.width()) / image.width(),
                                  .y_scale = double(size.height()) / image.height()};
        if (const lxw_error failure =
                xlsx.worksheet_insert_image_buffer_opt(sheet, row, static_cast<lxw_col_t>(column),
                                                       reinterpret_cast<const unsigned char*>(png.data()),
                                                       static_cast<size_t>(png.size()), &options))
            return failure;
    }
    return LXW_NO_ERROR;
}

lxw_error write(const Xlsx& xlsx, const Sheet& content, const QString& path, DateFormat dates)
{
    // The names bind to the members of Sheet in the order of their declaration, so a change to
    // those members has to be followed here.
    const auto& [cells, pictures, columnWidths, rowHeights, gridLines, landscape] = content;
    lxw_workbook* workbook = xlsx.workbook_new(path.toUtf8());
    lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook, nullptr);
    xlsx.worksheet_gridlines(sheet, gridLines ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
    constexpr int a4 = 9;
    xlsx.worksheet_set_paper(sheet, a4);
    // One page wide, and with 0 as many pages high as the rows need.
    xlsx.worksheet_fit_to_pages(sheet, 1, 0);
    if (landscape)
        xlsx.worksheet_set_landscape(sheet);
    for (const auto& [column, width] : columnWidths)
        xlsx.worksheet_set_column(sheet, column, column, width, nullptr);
    for (const auto& [row, height] : rowHeights)
        xlsx.worksheet_set_row(sheet, row, height, nullptr);
    Formats formats(xlsx, workbook, dates);
    lxw_error failure = LXW_NO_ERROR;
    // The loop stops at the first cell that fails, and that failure is what the caller gets.
    for (auto cell = cells.begin(); cell != cells.end() && !failure; ++cell)
        failure = writeCell(xlsx, sheet, cell->first.first, cell->first.second, cell->second,
                            formats.of(cell->second));
    std::vector<QByteArray> encoded;
    if (!failure)
        failure = insertPictures(xlsx, sheet, pictures, encoded);
    // The workbook is closed after a failure too, since closing is also what frees it. An earlier
    // failure takes precedence over that of the close, as it is nearer to the cause.
    const lxw_error closing = xlsx.workbook_close(workbook);
    return failure ? failure : closing;
}

// XML that is cut short ends before its root element is closed, which the reader reports as an
// error. Empty data is an error as well.
bool isWellFormed(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Unpacks one member in a single call, as its full size is known beforehand. The negative window
// size stands for raw deflate data without a zlib header, which is how a zip archive holds it. The
// result is empty when the data is damaged, ends early or needs more room than `size`.
QByteArray inflated(QByteArray packed, quint32 size)
{
    QByteArray plain(size, 0);
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(plain.data()),
                    .avail_out = size};
    const bool whole =
        inflateInit2(&stream, -MAX_WBITS) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    return whole ? plain : QByteArray();
}

/// The library writes each member to a temporary file first and overlooks a full disk there, which gives a
/// sound archive of members that are cut short.
bool holdsWholeMembers(const QByteArray& zip)
{
    constexpr int headerSize = 30;
    qsizetype at = 0;
    // Walks from one local header to the next and stops at the central directory, which has
    // another signature. A header has 30 fixed bytes, with the packed size at 18, the plain size
    // at 22 and the lengths of name and extra field at 26 and 28. The member's data follows those
    // two.
    while (at + headerSize <= zip.size() && zip.mid(at, 4) == "PK\3\4") {
        const char* header = zip.constData() + at;
        const auto packedSize = qFromLittleEndian<quint32>(header + 18);
        const auto plainSize = qFromLittleEndian<quint32>(header + 22);
        const auto nameSize = qFromLittleEndian<quint16>(header + 26);
        const bool isPicture = zip.mid(at + headerSize, nameSize).startsWith("xl/media/");
        at += headerSize + nameSize + qFromLittleEndian<quint16>(header + 28);
        const QByteArray member = inflated(zip.mid(at, packedSize), plainSize);
        // A picture is not XML, so the test for it is whether it unpacks to the size its header
        // gives; a failed unpacking has size 0.
        if (isPicture ? member.size() != plainSize : !isWellFormed(member))
            return false;
        at += packedSize;
    }
    // A file in which no member was found, such as an empty one, does not pass.
    return at > 0;
}

} // namespace

void Sheet::save(const QString& path, DateFormat dates) const
{
    const Xlsx& xlsx = conversionLibrary<Xlsx>(ConversionLibrary::Spreadsheet,
                                               "無法產生試算表 " + QDir::toNativeSeparators(path));
    // The workbook is written to the path handed in, not to `path`, and checked there. Leaving by
    // the exception tells the helper that this file is not fit to use.
    replaceFileBy(path, [&](const QString& aside) {
        const lxw_error failure = write(xlsx, *this, aside, dates);
        if (!failure && holdsWholeMembers(readFile(aside)))
            return;
        // Only a sheet that is too large has a message of its own. Other failures, an archive with
        // a damaged member among them, point to the folder, the permissions and the disk space.
        const char* cause = failure == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE
                                ? "列數或欄數超過試算表的上限"
                                : "請檢查資料夾、寫入權限與磁碟空間";
        throw Error(QString("無法產生試算表 %1 (%2)").arg(QDir::toNativeSeparators(path), cause));
    });
}

} // namespace workshop
