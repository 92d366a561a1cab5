/*
 * Reads and writes a setting by its name, as text, without showing secrets. settingAsShown masks
 * them, and setByName takes a mask that comes back unchanged to mean that the old secret stays.
 * Both must therefore mask in the same way.
 */
#include "shell/setting_names.h"

#include "common/parameter_report.h"
#include "core/big5.h"
#include "core/error.h"

namespace workshop {
namespace {

bool isCalled(const QString& name, const QString& wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

std::optional<Sysmark> stringCalled(const QString& name)
{
    for (const Sysmark which : everySysmark)
        if (isCalled(name, Settings::nameOf(which)))
            return which;
    return std::nullopt;
}

// Positions count from 1, and the last one equals stringLength.
std::vector<TextOption> secretPositionsOf(Sysmark which)
{
    std::vector<TextOption> positions;
    for (int position = 1; position <= Settings::stringLength; ++position)
        if (isSecretPosition(which, position))
            positions.push_back({which, position});
    return positions;
}

// Members and not values, so that the same list serves the shown copy, the new settings and the
// old ones.
constexpr QString Settings::*secretTexts[] = {&Settings::smtpPassword, &Settings::smsPassword,
                                              &Settings::_xPwdhash};

// Repeated eight times whatever the password's length, so the length does not show; an empty
// password stays empty.
QString masked(const QString& password)
{
    return QString(secretMask).repeated(password.isEmpty() ? 0 : 8);
}

} // namespace

std::optional<QString> settingAsShown(const Settings& settings, const QString& name)
{
    // The masks go into a copy and never reach the real settings.
    Settings shown = settings;
    if (const auto which = stringCalled(name)) {
        for (const TextOption position : secretPositionsOf(*which))
            shown.set(position, secretMask);
        // Only the right end is trimmed, since leading blanks hold positions.
        return trimmedRight(shown.string(*which));
    }
    if (isCalled(name, "_xformrgb"))
        return QString::number(settings._xformrgb);
    for (const auto secret : secretTexts)
        shown.*secret = masked(shown.*secret);
    const QString* text = shown.findText(name);
    return text ? std::optional(text->trimmed()) : std::nullopt;
}

void setByName(Settings& settings, const QString& name, const QString& typed)
{
    // Kept because the new text overwrites the secrets that may have to be put back.
    const Settings before = settings;
    if (const auto which = stringCalled(name)) {
        if (isBlank(typed) && which == Sysmark::Main)
            throw Refusal("W" + name + " 不可空白");
        settings.setString(*which, typed); // not trimmed: that would shift every position
        // If only position 5 was edited, the masked positions get their old characters back.
        for (const TextOption position : secretPositionsOf(*which))
            if (settings[position] == secretMask)
                settings.set(position, before[position]);
    } else if (isCalled(name, "_xformrgb")) {
        bool isNumber = false;
        settings._xformrgb = typed.toInt(&isNumber);
        if (!isNumber)
            throw Refusal("W" + name + " 必須是數字");
    } else {
        *settings.findText(name) = typed.trimmed();
        for (const auto secret : secretTexts)
            if (settings.*secret == masked(before.*secret))
                settings.*secret = before.*secret;
    }
}

} // namespace workshop
