// How a value is written in a box or a cell, and how what was typed there is read.
#pragma once

#include "store/table.h"

namespace workshop {

struct Format {
    ColumnType type = ColumnType::Text;
    int width = 20; ///< Big5 bytes of a text; places of a number, its sign and point included
    int decimals = 0;
    /// Without it a number shows only the decimals that it needs.
    bool padsDecimals = false;
    DateFormat dates = DateFormat::Roc;
    /// The pattern that a code is typed through (Column::inputMask()).
    QString mask;

    static Format of(const Column& column);

    bool isNumeric() const { return type == ColumnType::Number || type == ColumnType::Int; }
    QString show(const Value& value) const;
    /// Throws Refusal when the text is no such value.
    Value read(const QString& typed) const;
    /// What the text says so far, for whatever follows the typing: a number too wide for the field is still
    /// that number, and it is refused only when the field is left. Nothing while it is no value yet.
    std::optional<Value> readSoFar(const QString& typed) const;
    /// The width of a box for it, in Latin characters.
    int characters() const;
};

} // namespace workshop
