/*
 * Runs a button's procedure by trimming the name, adding "_click" and looking the result up in the
 * registry, so a name that is not registered there is only reported.
 */
#include "support/screens/screen_test.h"
#include "touch/screens/program_button.h"

namespace workshop::touch {
namespace {

using testing::ElementsAre;

TEST_F(ScreenTest, AProgramButtonRunsOnlyTheRegisteredActionOfItsName)
{
    int runs = 0;
    registry.addProcedure("udfbtn1_click", [&](Workspace&, const QString&) { ++runs; });
    registry.addProcedure("udfbtn2_click", [&](Workspace&, const QString&) {
        ++runs;
        throw Error("stopped half-way");
    });
    runProgramButton(workspace, " udfbtn1 ");
    EXPECT_EQ(runs, 1);
    // This procedure does run, as the count of 2 shows, but its error is caught and reported with
    // the same message as a missing one.
    runProgramButton(workspace, "udfbtn2");
    runProgramButton(workspace, "notepad.exe");
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("程式檔udfbtn2_click未建立,請先建立!",
                                                     "程式檔notepad.exe_click未建立,請先建立!"));
}

} // namespace
} // namespace workshop::touch
