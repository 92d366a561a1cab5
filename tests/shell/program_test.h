// The fixture of tests that start the whole program.
#pragma once

#include "common/change_log.h"
#include "common/options/general.h"
#include "shell/program.h"
#include "support/screens/screen_test.h"

namespace workshop {

class ProgramTest : public ScreenTest {
public:
    /// Only the help is registered, so that a test decides which other screens there are.
    ProgramTest()
    {
        const Registry::Factory help = registry.find("helpvx")->make;
        registry = {};
        registry.add("helpvx", help);
    }
    ~ProgramTest() override { person.closeAll(); }

    /// Returns when the program waits for the person, or has ended.
    Driver& start()
    {
        started.reset();
        program.emplace(workspace);
        return person.act([this] { started = program->start(); });
    }

    /// Registers an empty screen.
    void provide(const QString& name, std::optional<RightsKey> key = {})
    {
        const auto make = [](const Opening& opening) {
            auto screen = std::make_unique<Screen>(opening, opening.name);
            screen->setForm(note(opening.name));
            return screen;
        };
        registry.add(name, make, key);
    }

    /// "caption/user" for each row of the change log that the start or the exit wrote.
    QStringList runLog()
    {
        QStringList rows;
        for (const Row& row : installation.log().rows())
            if (row[sysvxlog.tradeno] == installation._xsysidkey)
                rows << row[sysvxlog.sysname] + '/' + row[sysvxlog.dbuser];
        return rows;
    }

    std::optional<Program> program;
    /// What the start-up answered; nothing while it is still asking.
    std::optional<bool> started;
};

} // namespace workshop
