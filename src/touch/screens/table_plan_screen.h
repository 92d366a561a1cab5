// `tstableplan`: the tables of one area as large buttons where they stand in the room, and the commands that
// a touch on a table carries out: ordering, clearing, a change of table and a split. Opened with "SLOTS" it
// shows the plan kept in slot rows per area, with ordering, clearing and a change of table; with "SQL" it
// works on the server's tables.
#pragma once

#include "framework/screen.h"
#include "touch/rules/table_plan.h"

#include <QPushButton>

namespace workshop::touch {

class tstableplan : public Screen, public TablePlanHost {
public:
    explicit tstableplan(const Opening& opening);
    ~tstableplan() override;

    TablePlan& plan() { return m_plan; }
    /// Draws the buttons anew from the plan.
    void redraw();

    std::pair<QString, QString> verifyPerson(bool otherScreen) override;
    void openOrder(const TableOpening& opening) override;
    std::optional<std::vector<Row>> splitParts(const Row& mother) override;

private:
    void showArea(const QString& area);
    /// The codes of the areas, in order.
    QStringList areas();
    void command(int which);

    std::unique_ptr<TouchSource> m_source;
    std::unique_ptr<SecondScreen> m_secondScreen;
    TablePlan m_plan;
    bool m_sqlMode;
    QWidget* m_room;
    std::map<int, QPushButton*> m_buttons;
    std::vector<QPushButton*> m_commands;
};

} // namespace workshop::touch
