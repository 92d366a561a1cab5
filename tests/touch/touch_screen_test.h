// The fixture of the touch screens: the sample's touch menu and table plan, touched by mouse clicks.
#pragma once

#include "sample/generator/world.h"
#include "support/screens/screen_test.h"

#include <QAbstractButton>

namespace workshop {

struct TouchScreenTest : ScreenTest {
    TouchScreenTest()
    {
        Transaction tx(store);
        sample::World world{.installation = installation, .tx = tx, .firstDay = installation.today};
        sample::addTouchMenu(world);
        tx.commit();
    }

    /// Clicks the middle of the visible button of that name in the window in front.
    void touch(const QString& name)
    {
        for (QAbstractButton* button : person.window()->findChildren<QAbstractButton*>(name))
            if (button->isVisible() && button->isEnabled()) {
                person.clickAt(button, button->rect().center());
                return;
            }
        throw Error("nothing to touch named " + name + " in " + person.window()->windowTitle());
    }
    QString shown(const QString& name) const
    {
        const QWidget* widget = person.window()->findChild<QWidget*>(name);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        throw Error("no box " + name);
    }
};

} // namespace workshop
