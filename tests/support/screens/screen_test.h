// The fixture of screen tests: an installation, every screen of the program, and a person to use them.
#pragma once

#include "driver/driver.h"
#include "support/installation_test.h"

namespace workshop {

class ScreenTest : public virtual InstallationTest {
public:
    ScreenTest();

    /// A test may add screens of its own.
    Registry registry;
    Workspace workspace{installation, registry};
    Driver person{workspace};

    /// Switches rights on, and gives the user this rights string for one function.
    void grant(RightsKey key, const QString& usright);
    /// Switches rights on, and takes the sight of costs from the user.
    void denyCosts();

    /// Presses the print button of the report screen in front, and gives the text of the pages that reach the
    /// printer: line by line, one blank between cells, a form feed after each page.
    std::string printed(const QString& button = "印表列印");

protected:
    /// Fails the test for an unexpected error that the program showed and the test did not look at.
    void TearDown() override;
};

} // namespace workshop
