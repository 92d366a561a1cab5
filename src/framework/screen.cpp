#include "framework/screen.h"

#include "common/change_log.h"
#include "common/options/screens.h"
#include "framework/band.h"
#include "framework/line_grid.h"
#include "framework/theme.h"

#include <QScreen>

namespace workshop {
namespace {

constexpr int margin = 10;

QWidget* ownerOf(const Workspace& workspace)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : workspace.mainWindow;
}

} // namespace

Screen::Screen(const Opening& opening, const QString& caption, Mode mode)
    : QDialog(ownerOf(opening.workspace), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_opening(opening), m_mode(mode)
{
    // Not before here: a layout sends its widget an event, and event() reads the other members.
    m_layout = new QVBoxLayout(this);
    setObjectName(opening.name);
    setWindowTitle(caption);
    m_layout->setContentsMargins({});
    m_layout->setSpacing(0);
    for (int number = 1; QString & shortcut : m_shortcuts)
        exposeProperty("pShortcut" + QString::number(number++), shortcut);
}

Screen::~Screen()
{
    // The widgets call back into the controls, so they go first.
    m_running = false;
    m_watched.clear();
    std::erase(workspace().m_screens, this);
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

bool Screen::run()
{
    const auto opener = asOpener();
    // Over a modeless screen it belongs to that screen, so that the keyboard goes back there afterwards.
    if (auto* active = dynamic_cast<Screen*>(QApplication::activeWindow());
        active && active->isModeless() && active->m_running && !QApplication::activeModalWidget())
        setParent(active, windowFlags());
    setModal(true);
    start();
    return m_running ? exec() == Accepted : result() == Accepted;
}

void Screen::start()
{
    const auto opener = asOpener();
    workspace().m_screens.push_back(this);
    m_running = true;
    assignFocusKeys();
    if (!m_plainStart) {
        runCaptionScript();
        guard([this] { installation().log().screenOpened(windowTitle()); });
    }
    refresh();
    fitAndPlace();
    isEditing() ? m_focus.restart() : m_focus.abandon();
    started();
    refresh();
}

void Screen::done(int result)
{
    m_focus.abandon();
    m_running = false;
    std::erase(workspace().m_screens, this);
    QDialog::done(result);
}

void Screen::finish(const QString& value)
{
    pKeyvalue = value;
    accept();
}

std::optional<QString> Screen::open(const QString& name, const QString& value, std::optional<RightsKey> key)
{
    const auto opener = asOpener();
    return workspace().open(name, value, key);
}

Opening Screen::child(const QString& name, const QString& value) const
{
    const auto opener = asOpener();
    return workspace().opening(name, value);
}

bool Screen::guard(const std::function<void()>& action) const
{
    const auto opener = asOpener();
    return workspace().guard(action);
}

QScopedValueRollback<bool> Screen::asOpener() const
{
    return QScopedValueRollback(workspace().m_openerMayAdjust, rights().allows(Right::Adjust));
}

void Screen::log(const QString& tradeno, const QString& cmdname, const QString& okmark, const QString& note)
{
    // A log that cannot be written is reported, but does not stop the work that it records.
    guard([&] { installation().insertlog(windowTitle(), tradeno, cmdname, okmark, note); });
}

void Screen::setMode(Mode mode)
{
    m_focus.abandon();
    m_mode = mode;
    refresh();
    if (isEditing() && m_running)
        m_focus.restart();
}

void Screen::refresh()
{
    if (!m_running)
        return;
    guard([this] {
        // Backwards, so that a field has the last word on the small buttons that it made.
        for (size_t place = m_controls.size(); place-- > 0;)
            m_controls[place]->refresh();
        if (m_band)
            m_band->refresh();
        refreshed();
    });
    m_focus.settle();
}

bool Screen::focus(const Column& column)
{
    for (Control* control : m_focus.controls())
        if (const auto* field = dynamic_cast<FieldControl*>(control);
            field && field->entry.spec().column == &column)
            return focus(*control);
    return false;
}

bool Screen::focus(const QString& name)
{
    for (Control* control : m_focus.controls())
        if (const auto* field = dynamic_cast<FieldControl*>(control); field && field->entry.isCalled(name))
            return focus(*control);
    return false;
}

Adjustable* Screen::part(const QString& name) const
{
    const auto found =
        std::ranges::find_if(m_parts, [&](const Adjustable* part) { return part->isCalled(name); });
    return found == m_parts.end() ? nullptr : *found;
}

Row* Screen::rowFor(const Column* column) const
{
    const auto found =
        std::ranges::find_if(m_rows, [&](const Row* row) { return !column || row->has(*column); });
    if (found == m_rows.end() && column)
        throw Error(QString("the screen %1 has bound no row with %2").arg(name(), column->name()));
    return found == m_rows.end() ? nullptr : *found;
}

void Screen::place(Control& control)
{
    m_focus.add(control);
    watch(control, control.widget());
}

void Screen::watch(Control& control, QWidget* widget)
{
    for (QWidget* part : widget->findChildren<QWidget*>() + QWidgetList{widget}) {
        // The list of a drop-down, and the buttons in a box or beside a grid, look after themselves.
        if (part->window() != widget->window() || qobject_cast<QToolButton*>(part))
            continue;
        part->setFocusPolicy(Qt::NoFocus);
        part->installEventFilter(this);
        m_watched[part] = &control;
    }
}

QWidget* Screen::addButton(const Button& button, ButtonLook look)
{
    auto& control = make<ButtonControl>(button, look);
    if (look == ButtonLook::Plain)
        m_focus.add(control);
    return control.widget();
}

void Screen::setBand(const QString& helpTopic)
{
    m_layout->addWidget(m_band = new Band(*this, helpTopic));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
}

void Screen::setBar(const std::vector<std::vector<Button>>& groups)
{
    auto* bar = new QFrame;
    bar->setObjectName("toolbar");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(margin, 2, margin, 2);
    layout->setSpacing(0);
    for (const auto& group : groups) {
        if (&group == &groups.back())
            layout->addStretch();
        else if (&group != &groups.front() && !group.empty())
            layout->addSpacing(14);
        for (const Button& button : group)
            layout->addWidget(addButton(button, ButtonLook::Bar));
    }
    m_layout->addWidget(bar);
}

void Screen::setForm(const Element& form)
{
    QWidget* content = Stack{form}.build(*this).widget;
    content->layout()->setContentsMargins(margin, margin, margin, margin);
    m_layout->addWidget(content, 1);
    if (m_band) {
        content->layout()->setContentsMargins(margin, margin, margin, 0);
        m_layout->addWidget(m_band->hintLine());
    }
}

void Screen::setFooter(const std::vector<Button>& left, const std::vector<Button>& right)
{
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(margin, 0, margin, margin);
    footer->setSpacing(8);
    m_layout->addLayout(footer);
    for (const Button& button : left)
        footer->addWidget(addButton(button, ButtonLook::Plain));
    // The hint on the current field shares the row of the buttons rather than floating above them.
    if (QLabel* hint = m_band ? m_band->hintLine() : nullptr; hint && m_layout->indexOf(hint) >= 0) {
        m_layout->removeWidget(hint);
        footer->setContentsMargins(margin, margin, margin, margin);
        footer->addWidget(hint, 1);
    } else {
        footer->addStretch();
    }
    for (const Button& button : right)
        footer->addWidget(addButton(button, ButtonLook::Plain));
}

Button Screen::adjustButton()
{
    return button(installation().wording("調整", "Modi"), [this] { adjust(); })
        .named("showbtn")
        .icon("adjust")
        .key('O')
        .tip(installation().wording("劃面及報表調整功能", "Modify the layout"))
        .needs(Right::Adjust)
        .shownIf(!settings()[option::hideAdjustButton])
        .enabledWhen([this] { return workspace().has(scriptName()) || workspace().has("scr_stdadj"); });
}

void Screen::adjust()
{
    open(workspace().has(scriptName()) ? scriptName() : "scr_stdadj", scriptName());
}

/// Unless the screen says otherwise: F5 the key, F6 the lines, F7 the first plain field.
void Screen::assignFocusKeys()
{
    const auto& controls = m_focus.controls();
    for (Control* control : controls) {
        const auto* field = dynamic_cast<FieldControl*>(control);
        const int key = dynamic_cast<LineGrid*>(control)         ? Qt::Key_F6
                        : !field || field->entry.spec().readOnly ? 0
                        : field->entry.spec().primaryKey         ? Qt::Key_F5
                                                                 : Qt::Key_F7;
        if (!control->focusKey && std::ranges::find(controls, key, &Control::focusKey) == controls.end())
            control->focusKey = key;
    }
}

void Screen::fitAndPlace()
{
    if (!isWindow())
        return;
    const QRect desk = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
    const QSize room = desk.size().expandedTo({1366, 728}) - QSize(16, 40);
    resize(sizeHint().expandedTo(m_preferredSize).boundedTo(room).expandedTo(minimumSizeHint()));
    if (placeAt || (pxytype >= 1 && pxytype <= 4)) {
        // A large window gives up its start position rather than its buttons.
        const QPoint wanted = placeAt ? desk.topLeft() + *placeAt : workspace().startPositions[pxytype - 1];
        const QPoint furthest = desk.topLeft() + QPoint(room.width() - width(), room.height() - height());
        move(std::min(wanted.x(), std::max(furthest.x(), desk.left())),
             std::min(wanted.y(), std::max(furthest.y(), desk.top())));
    }
}

} // namespace workshop
