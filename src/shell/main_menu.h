// `mmenu`: the menu bar and its hot keys; and `crmmenu`, the desktop's pop-up of the due lists.
#pragma once

#include <functional>

class QMainWindow;
class QPoint;
class QWidget;

namespace workshop {

class Workspace;

/// `leave` ends the program.
void mmenu(QMainWindow& window, Workspace& workspace, const std::function<void()>& leave);
void crmmenu(QWidget& owner, Workspace& workspace, const QPoint& position);

} // namespace workshop
