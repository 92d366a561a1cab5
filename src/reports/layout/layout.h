// A report layout as a plain value: what a `.frx` or `.lbx` file holds. docs/reports.md explains each member.
#pragma once

#include <QSizeF>
#include <QStringList>
#include <vector>

namespace workshop {

/// Lengths are millimetres and type sizes points. A "text" may hold formulas in braces; a "formula" is bare.
struct Layout {
    /// How much of the house style is inherited: a list's heading, a slip's letterhead, or nothing.
    enum class Style { List, Document, Plain };
    enum class Align { Auto, Left, Center, Right };
    enum class Fit { Wrap, Shrink };

    struct Paper {
        QString size = "A4"; ///< a name of paperSizeNames(), another that Qt knows, or "215x140"
        bool landscape = false;
        double left = 12;
        double top = 12;
        double right = 12;
        double bottom = 10;

        /// As it lies; empty for a size that is not known.
        QSizeF millimetres() const;
        bool operator==(const Paper&) const = default;
    };

    struct Column {
        QString title;
        QString field;     ///< a formula, or a text when it holds braces
        double width = 10; ///< a weight among the columns
        QString format;
        Align align = Align::Auto;
        Fit fit = Fit::Wrap;
        bool sum = false;
        QString total;     ///< a formula for the total rows, in place of the sum
        bool once = false; ///< left blank while it and the columns like it before it repeat the row above
        bool blankZero = false;
        QString when;
        bool operator==(const Column&) const = default;
    };

    struct Group {
        QString by;
        QString heading;
        QString subtotal = "小計"; ///< empty: no subtotal row
        bool newPage = false;
        bool operator==(const Group&) const = default;
    };

    /// A value with its label, in a slip's header, totals or notes.
    struct Entry {
        QString label;
        QString text;
        int span = 1;
        bool strong = false;
        QString when;
        bool operator==(const Entry&) const = default;
    };

    struct Item {
        enum class Kind { Text, Line, Box, Picture, Barcode, Chart };
        Kind kind = Kind::Text;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0; ///< of a text, 0: one line
        QString text;      ///< of a picture, its path; of a barcode, its content; of a chart, its title
        double size = 0;   ///< 0: the layout's
        bool bold = false;
        bool muted = false;
        Align align = Align::Auto;
        bool grow = false; ///< pushes down what is below it rather than shrinking
        QString symbology = "code128";
        // A chart draws a bar for each category and series from the rows of the document in hand.
        QString category; ///< a formula, or a text when it holds braces; rows that agree share a bar
        QString series;   ///< formulas between commas, one for each bar of a category
        QString legend;   ///< the series' names between commas
        int limit = 0;    ///< the most categories that get a bar of their own; the rest share one
        QString when;
        bool operator==(const Item&) const = default;
    };

    /// Items placed from the band's top left corner.
    struct Band {
        double height = 0;
        std::vector<Item> items;
        QString when;
        bool operator==(const Band&) const = default;
    };

    /// With a width, the detail band is one label of a sheet.
    struct Labels {
        int across = 1;
        double width = 0;
        double gapX = 0;
        double gapY = 0;
        bool operator==(const Labels&) const = default;
    };

    Style style = Style::List;
    QString title;
    Paper paper;
    QString font = "Noto Sans CJK TC";
    double size = 9;
    QStringList criteria;
    QString each; ///< a formula: every run of rows that agree on it is a document with pages of its own

    std::vector<Entry> header;
    int headerAcross = 3;
    std::vector<Column> columns;
    std::vector<Group> groups;
    QString boldWhen;
    QString totalLabel = "合計  共 {count()} 筆"; ///< empty: no total row
    int linesPerPage = 0;
    std::vector<Entry> notes;
    std::vector<Entry> totals;
    QStringList signatures;

    Band titleBand;
    Band pageHeader;
    Band detail;
    Band summary;
    Band pageFooter;
    Labels labels;

    /// The saved printer set-up: lines such as "COPIES=2".
    QStringList printer;

    bool operator==(const Layout&) const = default;
};

/// The paper sizes that a layout names, as the designer offers them; "Envelope" is the business envelope.
const QStringList& paperSizeNames();

} // namespace workshop
