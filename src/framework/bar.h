// The buttons that the two standard bars (`cmdmenu`, `cmdmenu2`) and the navigation bar (`fpointer`) are made
// of.
#pragma once

#include "framework/button.h"

namespace workshop {

enum class BarButton {
    New,
    Query,
    Edit,
    Delete,
    Save,
    Undo,
    Print,
    Close,
    First,
    Previous,
    Next,
    Last,
    Browse
};

/// With its caption, tip, icon and keys, the right that it needs, and the mode that it works in.
Button barButton(const Installation& installation, BarButton which, std::function<void()> action);

} // namespace workshop
