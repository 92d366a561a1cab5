// The least that a Qt program with Chinese text takes to start: the yardstick of workshop-bench.
#include "bench/first_paint.h"

#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const workshop::bench::FirstPaint firstPaint("label");
    QApplication::setFont(QFont("Noto Sans CJK TC"));
    QMainWindow window;
    window.setCentralWidget(new QLabel("車輛維修"));
    window.centralWidget()->setObjectName("label");
    window.showMaximized();
    return QApplication::exec();
}
