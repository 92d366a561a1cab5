// What the adjustment window of each screen offers: which layouts, and which scripts.
#pragma once

#include <QStringList>
#include <functional>
#include <vector>

namespace workshop {

class Settings;

struct Adjustment {
    struct Choice {
        enum Kind { Report, Screen, Export };
        Kind kind;
        QString caption;
        /// The screen whose caption script it edits, where that is not the window's own.
        QString screen = {};
    };

    /// One of several layouts; in a window without layouts, one of several screens.
    struct Variant {
        QString caption;
        QString target;
        QString remark = {};
    };

    /// The window is "scr_" + screen.
    QString screen;
    QString caption;
    std::vector<Choice> choices;

    /// The layout, where there are no variants. Nothing opens when it gives no name.
    std::function<QString(const Settings&)> layout = {};
    /// The report screen that prints the layouts, where it is not `screen` itself.
    QString printedBy = {};

    std::vector<Variant> variants = {};
    QString variantHeading = "報表格式";
    /// The variants are the two states of a tick, which has the second one's caption.
    bool isTick = false;
    bool compiles = true;

    QString window() const { return "scr_" + screen; }
    bool offers(Choice::Kind kind) const;
    /// The layouts that it can open under these parameters.
    QStringList layouts(const Settings& settings) const;
    /// Every screen whose caption script the window can edit.
    QStringList scriptedScreens() const;
};

const std::vector<Adjustment>& adjustments();

/// `scr_stdadj`, for a screen that has no window of its own.
Adjustment generalAdjustment(const QString& screen);

} // namespace workshop
