#include "framework/format.h"

#include "core/error.h"

namespace workshop {
namespace {

/// Years, days and codes are short numbers, and read better without separators.
constexpr int shortNumber = 5;

/// An input method may have been left on, so full-width digits count as digits.
QString plain(const QString& typed)
{
    return typed.normalized(QString::NormalizationForm_KC).trimmed();
}

} // namespace

Format Format::of(const Column& column)
{
    Format format{column.type(), column.type() == ColumnType::Int ? 9 : column.width(), column.decimals()};
    format.mask = QString::fromLatin1(column.inputMask());
    return format;
}

QString Format::show(const Value& value) const
{
    const auto* number = std::get_if<Decimal>(&value);
    if (!number)
        return toText(value, dates);
    const int places = padsDecimals ? decimals : number->rounded(decimals).toString().section('.', 1).size();
    return width > shortNumber ? number->toGrouped(places) : number->toString(places);
}

Value Format::read(const QString& typed) const
{
    if (type == ColumnType::Date) {
        if (const auto date = Date::parse(plain(typed), dates))
            return *date;
        throw Refusal("W日期不正確,請照 " + Date(2024, 5, 31).toString(dates) + " 的格式輸入");
    }
    if (!isNumeric())
        return trimmedRight(typed);
    const auto number = isBlank(typed) ? Decimal() : Decimal::parse(plain(typed));
    if (!number)
        throw Refusal("W請輸入數字");
    if (!number->fits(width, decimals))
        throw Refusal("W數字超出此欄位的位數");
    return number->rounded(decimals);
}

std::optional<Value> Format::readSoFar(const QString& typed) const
{
    try {
        return read(typed);
    } catch (const Refusal&) {
        if (!isNumeric())
            return std::nullopt;
        // Past eighteen places it is no longer followed, so that sums and products of it stay countable.
        const auto number = Decimal::parse(plain(typed));
        if (!number)
            return std::nullopt;
        const Decimal rounded = number->rounded(decimals);
        return rounded.fits(18, decimals) ? std::optional<Value>(rounded) : std::nullopt;
    }
}

int Format::characters() const
{
    if (type == ColumnType::Date)
        return 10;
    if (type == ColumnType::Memo)
        return 40;
    return isNumeric() ? std::min(width, 11) : width;
}

} // namespace workshop
