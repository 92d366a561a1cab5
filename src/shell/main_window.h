// The window that holds the menu and the desktop, and that the screens open over.
#pragma once

#include <QMainWindow>

namespace workshop {

class Installation;

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(const Installation& installation);

protected:
    /// The program ends through its menu or its desktop only.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace workshop
