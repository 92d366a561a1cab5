/*
 * Sets the look of the whole application and draws its icons. applyTheme() derives the palette and
 * the colours of the style sheet from one form colour, and icon() wraps an SVG resource in an
 * engine that renders it on demand and caches the result. setLook() then switches single widgets
 * between the rules of that style sheet.
 */
#include "framework/theme.h"

#include <QIconEngine>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QSvgRenderer>

namespace workshop {
namespace {

QByteArray resource(const QString& path)
{
    // A missing resource gives an empty array and no error.
    QFile file(":/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Draws a line icon at whatever size is asked for, so it is sharp on every display.
class LineIcon : public QIconEngine {
public:
    LineIcon(QString name, QColor colour) : m_name(std::move(name)), m_colour(colour) {}

    QIconEngine* clone() const override { return new LineIcon(m_name, m_colour); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString colour = mode == QIcon::Disabled ? "#b3b9b8" : m_colour.name();
        // paint() asks for squares, so the width is enough to stand for the size. The icon "next"
        // in the accent colour at 20 pixels has the key "next#1f6f7820".
        const QString key = m_name + colour + QString::number(size.width());
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap(size);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            // The colour is put into the SVG text before it is parsed, so an icon file must use
            // `currentColor` wherever it is to follow the theme.
            QSvgRenderer(resource("icons/" + m_name + ".svg").replace("currentColor", colour.toLatin1()))
                .render(&painter);
            // The painter has to let go of the picture before the cache shares it.
            painter.end();
            QPixmapCache::insert(key, picture);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = std::min(rect.width(), rect.height());
        // In a space of 30 by 20 the icon is 20 wide and starts 5 from the left. At a pixel ratio
        // of 1.5 it is rendered with 30 pixels and drawn into those 20, which keeps it sharp.
        const QRect square = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, rect);
        painter->drawPixmap(square,
                            pixmap(square.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

private:
    QString m_name;
    QColor m_colour;
};

/// Fusion, with line icons of our own where a bar needs one at once: its own pictures are read through every
/// picture plugin of the system, which would hold up the start.
class LineStyle : public QProxyStyle {
public:
    LineStyle() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_ToolBarHorizontalExtensionButton:
            return icon("next");
        case SP_ToolBarVerticalExtensionButton:
            return icon("chevron-down");
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

QColor lightened(const QColor& colour, int percentWhite)
{
    // Moves a channel towards 255 by the given percentage, rounded down: 100 at 70 percent is 100
    // + 155 * 70 / 100 = 208.
    const auto mix = [&](int channel) { return channel + (255 - channel) * percentWhite / 100; };
    return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

} // namespace

void applyTheme(int formColour)
{
    // Red is in the lowest byte: 0xC0B0A0 means red A0, green B0 and blue C0.
    const QColor form(formColour & 0xff, formColour >> 8 & 0xff, formColour >> 16 & 0xff);
    QApplication::setStyle(new LineStyle);

    QFont font;
    font.setFamilies({"Noto Sans CJK TC", "Microsoft JhengHei UI"});
    font.setPixelSize(14);
    QApplication::setFont(font);

    QPalette palette(lightened(form, 70), form);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, inkColour);
    // This must follow the loop, which sets the text colour for all groups, the disabled one
    // included.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6b, 0x76, 0x78));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, lightened(form, 78));
    palette.setColor(QPalette::Link, accentColour);
    palette.setColor(QPalette::Highlight, accentColour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);

    // The marks are replaced as plain text. None is the beginning of another, so their order is
    // free; a new mark such as "@lineDark" would have to be replaced before "@line".
    qApp->setStyleSheet(QString::fromUtf8(resource("theme.qss"))
                            .replace("@accent", accentColour.name())
                            .replace("@tint", lightened(accentColour, 86).name())
                            .replace("@ink", inkColour.name())
                            .replace("@quiet", lightened(form, 58).name())
                            .replace("@line", form.darker(110).name()));
}

QIcon icon(const QString& name, const QColor& colour)
{
    return QIcon(new LineIcon(name, colour));
}

// Multiplies before halving, so the half pixel is lost only once: 10 characters give 85 + 18 =
// 103, and 3 give 25 + 18 = 43.
int textWidth(int characters)
{
    // A little more than a digit, so that codes in capitals fit too.
    return characters * 17 / 2 + 18;
}

void setLook(QWidget* widget, const char* look)
{
    if (widget->property("look").toString() == look)
        return;
    widget->setProperty("look", look);
    // Rules that depend on a property are matched when a widget is polished, so a new value shows
    // only after this round. It is costly, hence the early return for an unchanged look.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace workshop
