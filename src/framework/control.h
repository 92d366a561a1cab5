// What a screen knows of the things on it: stops for the focus, and parts that a script can adjust.
#pragma once

#include <QVariantMap>

class QKeyEvent;
class QMouseEvent;
class QPoint;
class QWidget;

namespace workshop {

/// Something with a name and a caption: a field, a grid's column, a button.
class Adjustable {
public:
    virtual ~Adjustable() = default;

    /// By name in any letter case, or by caption whatever blanks it is spaced out with.
    bool isCalled(const QString& text) const;

    QString name;
    QString caption;
    QString tip;
    bool hidden = false;
    bool disabled = false;
    /// Further properties that its owner offers to scripts, by their names in lower case.
    QVariantMap extras;
};

/// A stop for the focus. Entering and leaving are the screen's doing, never Qt's: a message box or a switch
/// to another program is not leaving.
class Control {
public:
    virtual ~Control() = default;

    virtual QWidget* widget() const = 0;
    virtual bool canEnter() const = 0;
    /// Whether Enter in the field before stops here, as Tab does.
    virtual bool takesEnter() const { return true; }
    virtual void enter();
    /// Takes over what was typed and runs its checks; throws Refusal to keep the focus.
    virtual void check() {}
    /// The focus is gone: after check(), or without it when the entry is given up.
    virtual void left() {}
    /// Qt's focus goes back to where the typing was.
    virtual void resume();
    virtual void refresh() {}
    /// A line on what can be done here.
    virtual QString hint() const { return {}; }

    /// Each is true when the control has dealt with the event.
    virtual bool keyPressed(const QKeyEvent&) { return false; }
    virtual bool mousePressed(QWidget*, const QMouseEvent&) { return false; }
    virtual bool doubleClicked() { return false; }
    virtual bool rightClicked() { return false; }
    /// True when the key belongs to the widget itself.
    virtual bool wantsKey(const QKeyEvent&) { return false; }

    /// The one of F5 to F12 that jumps here.
    int focusKey = 0;
};

bool isEnter(const QKeyEvent& event);

} // namespace workshop
