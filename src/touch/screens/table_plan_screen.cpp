/*
 * Shows a table plan as a room of buttons and passes touches on to TablePlan, which holds the
 * state and decides what a touch does. The words of the opening choose the data source and the
 * plan store once, in the constructor. After that a touch on a table, an area or the apply button
 * changes the plan first, and redraw then brings the widgets into line with it. The plan calls
 * back through the host methods when it needs a person, an order screen or the parts of a split
 * table.
 */
#include "touch/screens/table_plan_screen.h"

#include "common/installation.h"
#include "touch/rules/display.h"
#include "touch/rules/touch_tables.h"
#include "touch/screens/touch_dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace workshop::touch {
namespace {

/// The opening's words: "SQL" for the server's tables, "SLOTS" for the plan kept in slot rows per area.
bool says(const Opening& opening, const char* word)
{
    // Compares whole words without regard to case: "sql slots" holds both SQL and SLOTS, while
    // "SQLX" holds neither.
    return opening.value.split(' ', Qt::SkipEmptyParts).contains(word, Qt::CaseInsensitive);
}

bool isSqlMode(const Opening& opening)
{
    return says(opening, "SQL");
}

PlanStore storeOf(const Opening& opening)
{
    return says(opening, "SLOTS") ? PlanStore::Slots : PlanStore::Tables;
}

std::unique_ptr<TouchSource> sourceFor(const Opening& opening)
{
    Installation& installation = opening.workspace.installation;
    // The touch tables are ensured in the local store in both modes, before a source is handed
    // out.
    ensureTouchTables(installation.store);
    return isSqlMode(opening) ? serverSource(installation.server()) : localSource(installation.store);
}

QString colourName(int packed)
{
    // Red sits in the lowest byte and blue in the third, the reverse of the usual hex order:
    // 0x0000ff becomes "#ff0000".
    return QColor(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff).name();
}

} // namespace

// The plan keeps working on *m_source and calls back into this screen, so m_source must be
// declared before m_plan in the class: members are built in that order and destroyed in reverse.
tstableplan::tstableplan(const Opening& opening)
    : Screen(opening, "觸控桌位作業"), m_source(sourceFor(opening)),
      m_secondScreen(std::make_unique<SecondScreen>(installation().path("."))),
      m_plan(installation(), *m_source, *this, storeOf(opening)), m_sqlMode(isSqlMode(opening))
{
    m_plan.secondScreen = m_secondScreen.get();
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    const bool slots = m_plan.store() == PlanStore::Slots;
    std::vector<std::pair<QString, int>> commands{{"點餐", command::order},   {"清桌", command::clear},
                                                  {"保留", command::reserve}, {"換桌", command::move},
                                                  {"拆桌", command::split},   {"併桌", command::merge}};
    // The slot plan offers ordering, clearing and a change of table; reserving, splitting and
    // merging are taken out before any button is made.
    if (slots)
        std::erase_if(commands, [](const auto& which) {
            return which.second != command::order && which.second != command::clear &&
                   which.second != command::move;
        });
    for (const auto& [caption, which] : commands) {
        // The number in the object name is what command() later compares with, so both must build
        // the name in the same way.
        QPushButton* button = touchButton(QString("command%1").arg(which), caption, body);
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, [this, which] { command(which); });
        top->addWidget(button);
        m_commands.push_back(button);
    }
    QPushButton* apply = touchButton("apply", "執行", body);
    // Carrying out a selection may change the plan's current command, so the pressed button is set
    // again from the state afterwards.
    connect(apply, &QPushButton::clicked, this, [this] {
        guard([this] { m_plan.applySelection(); });
        redraw();
        command(m_plan.state.pcmdtype);
    });
    top->addWidget(apply);
    top->addStretch();
    guard([&] {
        for (const QString& code : areas()) {
            // An area code without a row in tsarea still gets its button, with the code alone as
            // caption.
            const std::optional<Row> named = m_source->first({&ts::tsarea, {is(ts::tsarea.areano, code)}});
            const QString name = named ? (*named)[ts::tsarea.areaname].trimmed() : QString();
            QPushButton* button = touchButton("area" + code, (name + " " + code).trimmed(), body);
            connect(button, &QPushButton::clicked, this, [this, code] { showArea(code); });
            top->addWidget(button);
        }
    });
    layout->addLayout(top);
    // The table buttons are children of this widget, so it must exist before the first showArea,
    // which ends in redraw.
    m_room = new QWidget(body);
    m_room->setObjectName("tablectn");
    m_room->setMinimumSize(980, 560);
    layout->addWidget(m_room, 1);
    setForm(Element(body));
    setPreferredSize(1024, 768);
    guard([this] {
        const QStringList codes = areas();
        if (!codes.isEmpty())
            showArea(codes.front());
    });
    command(command::order);
}

tstableplan::~tstableplan() = default;

// The codes come from the slot rows or from the area table, depending on the store, and are
// trimmed because they serve as captions, object names and arguments of showArea.
QStringList tstableplan::areas()
{
    QStringList codes;
    if (m_plan.store() == PlanStore::Slots) {
        for (const Row& row : m_source->rows({&ts::tsslot, {}, {Order(ts::tsslot.areano)}}))
            codes << row[ts::tsslot.areano].trimmed();
    } else {
        for (const Row& row : m_source->rows({&ts::tsarea, {}, {Order(ts::tsarea.areano)}}))
            codes << row[ts::tsarea.areano].trimmed();
    }
    return codes;
}

void tstableplan::showArea(const QString& area)
{
    guard([&] { m_plan.showArea(area); });
    redraw();
}

void tstableplan::command(int which)
{
    // A click toggles a checkable button, so a second touch on the pressed command would release
    // it. Setting every button from the state keeps exactly the current command pressed.
    m_plan.state.pcmdtype = which;
    for (QPushButton* button : m_commands)
        button->setChecked(button->objectName() == QString("command%1").arg(m_plan.state.pcmdtype));
}

// Brings the buttons into line with m_plan.buttons, keyed by pkno: those that left the plan go,
// new ones are made once, and all get their place, text and colours again. Buttons are kept
// between calls so that their connections are made a single time.
void tstableplan::redraw()
{
    for (auto it = m_buttons.begin(); it != m_buttons.end();) {
        if (!m_plan.buttons.contains(it->first)) {
            // The removed button may be the one whose click is being handled right now, so it is
            // deleted later, from the event loop, and not on the spot.
            it->second->deleteLater();
            it = m_buttons.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [pkno, face] : m_plan.buttons) {
        // For a new pkno the map inserts a null pointer; the reference lets the block below fill
        // that entry in place.
        QPushButton*& button = m_buttons[pkno];
        if (!button) {
            button = new QPushButton(m_room);
            button->setObjectName(QString("Tablebtn%1").arg(pkno));
            button->setFocusPolicy(Qt::NoFocus);
            // The handler captures the number and not the face, because a touch may rebuild the
            // plan's buttons while it runs.
            connect(button, &QPushButton::clicked, this, [this, pkno] {
                guard([&] {
                    m_plan.touch(pkno);
                    // What the refresh timer would show once it runs again.
                    if (m_plan.state.timerOn)
                        m_plan.showArea(m_plan.state.pNowareano);
                });
                redraw();
                command(m_plan.state.pcmdtype);
            });
            auto* bar = new QLabel(button);
            bar->setObjectName("timebar");
            bar->setStyleSheet("background: #303030;");
        }
        // A table is drawn at least 110 by 90 however small its stored size, so that a finger can
        // hit it; splitParts uses the same minimums.
        const int width = std::max(face.width.toInt(), 110);
        const int height = std::max(face.height.toInt(), 90);
        button->setGeometry(face.left.toInt(), face.top.toInt(), width, height);
        QStringList lines{face.tableno};
        if (!face.intime.isEmpty())
            lines << face.intime;
        lines << face.people;
        if (!face.condition.isEmpty())
            lines << face.condition;
        button->setText(lines.join("\n"));
        const QString border = face.frame == Frame::Chosen   ? "3px solid #0000ff"
                               : face.frame == Frame::Member ? "3px solid #00ff00"
                               : face.frame == Frame::Edited ? "2px solid #ff0000"
                                                             : "1px solid #808080";
        button->setStyleSheet(
            QString("QPushButton { background: %1; border: %2; font-size: 18px; min-height: 80px; }")
                .arg(colourName(face.colour), border));
        auto* bar = button->findChild<QLabel*>("timebar");
        // The bar is a share of the drawn width and is capped there: on a button 120 wide, 0.5
        // gives 60, while 1.4 would give 168 and is held to 120. A width of 0 hides the bar.
        const int barWidth = std::min(int((face.barShare * width).toInt()), width);
        bar->setGeometry(0, height - 6, barWidth, 6);
        bar->setVisible(barWidth > 0);
        button->show();
    }
}

// The flag for the other screen is not used, and the second string is returned empty. A cancel and
// a confirmed blank field both give an empty person, so the caller cannot tell them apart.
std::pair<QString, QString> tstableplan::verifyPerson(bool)
{
    QDialog dialog(this);
    dialog.setWindowTitle("點餐人員");
    auto* layout = new QVBoxLayout(&dialog);
    auto* who = new QLineEdit(&dialog);
    who->setObjectName("person");
    layout->addWidget(who);
    QPushButton* ok = touchButton("ok", "確定", &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);
    return {dialog.exec() == QDialog::Accepted ? who->text().trimmed() : QString(), {}};
}

void tstableplan::openOrder(const TableOpening& opening)
{
    // The ordering screen is given the word SQL when this plan was opened with it, and an empty
    // value otherwise.
    workspace().open("tsorder", m_sqlMode ? "SQL" : QString(), {}, opening);
}

std::optional<std::vector<Row>> tstableplan::splitParts(const Row& mother)
{
    // The parts stand side by side where the table stood, each named after it.
    QDialog dialog(this);
    dialog.setWindowTitle("拆桌");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("拆成幾桌", &dialog));
    // Two parts are the default, returned when the person confirms without touching a number. The
    // handlers write to this local, which is fine because exec() below blocks until the window
    // closes.
    int parts = 2;
    QPushButton* shown = touchButton("parts", "2", &dialog);
    shown->setEnabled(false);
    auto* row = new QHBoxLayout;
    for (int count : {2, 3, 4}) {
        QPushButton* choice = touchButton(QString("split%1").arg(count), QString::number(count), &dialog);
        connect(choice, &QPushButton::clicked, &dialog,
                [&, count] { shown->setText(QString::number(parts = count)); });
        row->addWidget(choice);
    }
    layout->addWidget(shown);
    layout->addLayout(row);
    QPushButton* ok = touchButton("ok", "確定", &dialog);
    QPushButton* cancel = touchButton("cancel", "取消", &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const ts::DiningTable& t = ts::tstable;
    const QString number = mother[t.tableno].trimmed();
    // The step between the parts is the drawn width, not the stored one, or the buttons of a
    // narrow table would overlap. A table 80 wide at left 200, split in three, gives parts 110
    // wide at 200, 310 and 420.
    const Decimal width = std::max(mother[t.tbwidth], Decimal(110));
    std::vector<Row> made;
    for (int i = 0; i < parts; ++i) {
        Row part(t);
        // The first part keeps the mother's number and the others get a suffix from 1: "A5" in
        // three parts gives "A5", "A5-1" and "A5-2".
        part.set(t.tableno, i == 0 ? number : QString("%1-%2").arg(number).arg(i))
            .set(t.tbtop, mother[t.tbtop])
            .set(t.tbleft, mother[t.tbleft] + width * i)
            .set(t.tbwidth, width)
            .set(t.tbHeight, std::max(mother[t.tbHeight], Decimal(90)))
            .set(t.usetime, mother[t.usetime])
            .set(t.prncond, mother[t.prncond]);
        made.push_back(part);
    }
    return made;
}

} // namespace workshop::touch

namespace workshop {

WORKSHOP_SCREENS(touch_table_plan_screen)
{
    registry.add<touch::tstableplan>("tstableplan");
}

} // namespace workshop
