#include "framework/busy_sign.h"

#include <QScreen>

namespace workshop {
namespace {

constexpr int patienceMs = 500;
constexpr int paintEveryMs = 100;

/// A list reads its rows while it is painted, and painting cannot be nested.
bool isPainting()
{
    return std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
        return widget->testAttribute(Qt::WA_WState_InPaintEvent);
    });
}

} // namespace

BusySign::BusySign(std::function<void()> keepPainted) : m_keepPainted(std::move(keepPainted))
{
    m_untilIdle.setSingleShot(true);
    m_untilIdle.callOnTimeout([this] { m_label.reset(); });
}

void BusySign::pulse()
{
    if (!m_untilIdle.isActive()) {
        m_untilIdle.start(0);
        m_clock.start();
        m_nextShowing = patienceMs;
    }
    if (m_clock.elapsed() < m_nextShowing || isPainting())
        return;
    show();
    m_untilIdle.stop(); // this turn of the event loop is not the end of the work
    m_keepPainted();
    m_untilIdle.start(0);
    m_nextShowing = m_clock.elapsed() + paintEveryMs;
}

void BusySign::show()
{
    if (!m_label) {
        m_label = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
        m_label->setObjectName("busySign");
    }
    m_label->setText(QString("資料處理中,請稍候… %1 秒").arg(m_clock.elapsed() / 1000.0, 0, 'f', 1));
    m_label->adjustSize();
    const QWidget* front = QApplication::activeWindow();
    const QRect around = front ? front->geometry() : m_label->screen()->availableGeometry();
    m_label->move(around.center() - m_label->rect().center());
    m_label->show();
}

} // namespace workshop
