#include "shell/desktop.h"

#include "framework/script.h"
#include "reports/adjust/caption_scripts.h"
#include "reports/adjust/script_editor.h"

namespace workshop {

Desktop::Desktop(const Opening& opening, std::function<void()> leave)
    : Screen(opening, {}), pcarie(settings().vehicleOfficeAddress)
{
    setModeless();
    setPreferredSize(1366, 720);
    exposeProperty("pcarie", pcarie);
    layout()->addWidget(m_board);
    addCards();
    addUserCommands();
    addRail(leave);
    addHeading();
    addFoot();
    refreshed();

    m_callerTimer.setInterval(1000);
    m_callerTimer.setSingleShot(true);
    m_callerTimer.callOnTimeout([this] { pollCaller(); });
}

Desktop::~Desktop()
{
    workspace().showCall = {};
}

Desktop::Part& Desktop::adopt(QWidget* widget, const QString& name)
{
    Part& part = m_parts.emplace_back();
    part.widget = widget;
    part.name = name;
    part.caption = widget->property("text").toString();
    part.tip = widget->toolTip();
    widget->setObjectName(name);
    expose(part);
    return part;
}

Desktop::Part& Desktop::adopt(QAbstractButton* button, const QString& name, std::function<void()> action)
{
    connect(button, &QAbstractButton::clicked, this, [this, action] { guard(action); });
    return adopt(button, name);
}

void Desktop::started()
{
    for (const Part& part : m_parts)
        if (const QVariant left = part.extras["left"], top = part.extras["top"];
            left.isValid() || top.isValid())
            m_board->pin(part.widget, {left.toInt(), top.toInt()});
    setStartPositions();
    m_mainTile->setFocus();
    m_callerTimer.start();
}

void Desktop::refreshed()
{
    for (const Part& part : m_parts) {
        if (part.widget->property("text") != part.caption)
            part.widget->setProperty("text", part.caption);
        part.widget->setToolTip(part.tip);
        part.widget->setEnabled(part.available && !part.disabled);
        if (part.hidden || part.widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            part.widget->setHidden(part.hidden);
    }
    const Date& today = installation().today;
    const QString weekday = QString("一二三四五六日").mid(today.toQDate().dayOfWeek() - 1, 1);
    const QString user = installation().user.id.trimmed();
    m_date->setText(today.toString(installation().dateFormat()) + "  星期" + weekday +
                    (user.isEmpty() ? "" : "  ·  " + user));
}

bool Desktop::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: // tiles are no fields: Qt moves the focus among them
        return QWidget::event(event) && event->isAccepted();
    case QEvent::WindowActivate: // a screen may have taken a new working date
        refresh();
        [[fallthrough]];
    case QEvent::Resize:
        setStartPositions();
        [[fallthrough]];
    default:
        return Screen::event(event);
    }
}

void Desktop::keyPressEvent(QKeyEvent* event)
{
    event->ignore(); // QDialog would close on Escape
}

void Desktop::setStartPositions()
{
    const auto at = [this](double rows, double characters) {
        return mapToGlobal(
                   QPointF(characters * fontMetrics().averageCharWidth(), rows * fontMetrics().height()))
            .toPoint();
    };
    workspace().startPositions = {at(0, 0), at(3.75, 0.8), at(4.8, 10.63), at(10, 0)};
}

void Desktop::pollCaller()
{
    const auto poll = workspace().registry.procedure("callerpoll");
    if (!poll)
        return;
    // A question or a progress window in front means that some work is half done.
    QWidget* modal = QApplication::activeModalWidget();
    const bool isAtRest =
        !workspace().isWaiting() && !store().inTransaction() && (!modal || dynamic_cast<Screen*>(modal));
    // A poll that fails is not repeated: its message would come back every second. While a caller's window
    // is open the poll itself rests, and takes up again once it has closed.
    if (!isAtRest || guard([&] { poll(workspace(), {}); }))
        m_callerTimer.start();
}

void Desktop::openAddress(const QString& address)
{
    if (isBlank(address) || !installation().platform.openAddress(address.trimmed()))
        msgbox("W網路無法連接或網路未設定完成,請洽硬體管理人員");
}

void Desktop::runUserCommand(const QString& command)
{
    try {
        workspace().makeScript()->run(command, "pcmd");
    } catch (const Error&) {
        msgbox("W程式檔" + command + "未建立,請先建立!");
    }
}

void Desktop::adjust()
{
    const QString stored = scriptFile(scriptName());
    if (!QFile::exists(installation().path(stored)))
        throw Refusal("S欄位名稱及程式調整檔(" + stored + "),不存在");
    try {
        open("scripteditor", scriptName());
        msgbox("S按確定編譯程式" + stored);
        compileScript(installation(), scriptName());
    } catch (const Error& error) {
        msgbox("W程式" + stored + "編寫錯誤,請修正\n" + error.message());
    }
}

} // namespace workshop
