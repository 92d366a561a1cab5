// The program on one sample workshop, without its main window, and the order that the benchmark enters.
#pragma once

#include "console/unattended.h"
#include "driver/driver.h"
#include "shell/all_screens.h"
#include "store/record.h"

namespace workshop::bench {

/// Declines to go on after a save. Any other message is an error, and reaches the benchmark as one.
class DecliningPrompter : public AbsentPrompter {
public:
    Answer ask(const Message& message) override;
    QStringList unexpected;
};

struct Workstation {
    explicit Workstation(const QString& folder) : installation(folder, *platform, prompter) {}

    /// The milliseconds that the action takes, up to the end of the painting that it causes.
    double time(const std::function<void()>& action) const;
    /// Another stored order for each round, from all over the file.
    Row someOrder(int round) const;
    /// Not stored yet: one each of ten parts at 100, for the vehicle of someOrder(), without tax.
    Record tenLineOrder(int round) const;
    /// Takes an order of the benchmark out again, so that the workshop can be measured any number of times.
    void discard(const QString& number);

    std::unique_ptr<Platform> platform = makeSystemPlatform();
    DecliningPrompter prompter;
    Installation installation;
    Store& store = installation.store;
    const Registry registry = allScreens();
    Workspace workspace{installation, registry};
};

/// In the order browse list: opens the list of sorts and goes to the owner's name. Enter then sorts.
void pointAtSortByOwner(Driver& person);

} // namespace workshop::bench
