// The fixture of screen tests: an installation, every screen of the program, and a person to use them.
#pragma once

#include "driver/driver.h"
#include "support/installation_test.h"

namespace workshop {

class ScreenTest : public InstallationTest {
public:
    ScreenTest();

    /// A test may add screens of its own.
    Registry registry;
    Workspace workspace{installation, registry};
    Driver person{workspace};

    /// Switches rights on, and gives the user this rights string for one function.
    void grant(RightsKey key, const QString& usright);

protected:
    /// Fails the test for an unexpected error that the program showed and the test did not look at.
    void TearDown() override;
};

} // namespace workshop
