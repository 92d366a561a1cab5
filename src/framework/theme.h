// The look of the program: one style sheet, one accent colour, one set of icons.
#pragma once

#include <QColor>
#include <QIcon>

class QWidget;

namespace workshop {

inline constexpr QColor accentColour{0x1f, 0x6f, 0x78};
inline constexpr QColor inkColour{0x24, 0x30, 0x33};
inline constexpr int boxHeight = 26;

/// Styles the application on the installation's form colour (`_xformrgb`).
void applyTheme(int formColour);

/// resources/icons/NAME.svg, drawn in the given colour.
QIcon icon(const QString& name, const QColor& colour = accentColour);

/// The width of a box or column for so many Latin characters.
int textWidth(int characters);

/// Selects the style sheet's [look="…"] rules for a widget.
void setLook(QWidget* widget, const char* look);

} // namespace workshop
