// One labelled picture button of a desktop.
#pragma once

#include <QAbstractButton>

namespace workshop {

/// For the texts of a desktop that explain rather than name.
inline constexpr QColor hintColour{0x5d, 0x6a, 0x6d};

class Tile : public QAbstractButton {
public:
    enum Look {
        Step,     ///< a step of the day's work: large, with a line on what it is for
        MainStep, ///< the step that is used most
        Plain,
        Small,
        Quick, ///< on the coloured rail
        Banner ///< one line that asks for attention
    };

    Tile(Look look, const QString& iconName, const QString& caption);

    void setHint(const QString& hint) { m_hint = hint; }
    /// The key that does the same, shown in a corner.
    void setHotKey(const QString& key) { m_hotKey = key; }
    /// 1 is the size for a 1366 x 768 display.
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Colours {
        QColor face, text, hint, badge, icon;
    };

    Colours colours() const;
    void paintStep(QPainter& painter, const QRectF& area, const Colours& colours) const;
    void paintStacked(QPainter& painter, const QRectF& area, const Colours& colours) const;
    void paintBanner(QPainter& painter, const QRectF& area, const Colours& colours) const;
    void paintHotKey(QPainter& painter, const QRectF& area, const Colours& colours) const;
    void paintIcon(QPainter& painter, const QPointF& centre, double size, const QColor& colour) const;
    void paintText(QPainter& painter, const QRectF& area, int alignment, const QString& text, int size,
                   bool bold = false) const;
    void focusNeighbour(QPoint direction);

    Look m_look;
    QString m_iconName;
    QString m_hint;
    QString m_hotKey;
    double m_scale = 1;
};

} // namespace workshop
