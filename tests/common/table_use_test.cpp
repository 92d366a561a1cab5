#include "common/options/general.h"
#include "common/table_use.h"
#include "schema/repair/orders.h"
#include "support/installation_test.h"
#include "support/second_process.h"

namespace workshop {
namespace {

using TableUses = InstallationTest;

TEST_F(TableUses, SoleUseIsRefusedUntilTheProcessThatHasTheTableIsKilled)
{
    SecondProcess other([&](SecondProcess& line) {
        const Workstation second = anotherWorkstation();
        const TableUse use = openfile(second.installation, rv::outrv);
        line.tell();
        line.await();
    });
    ASSERT_TRUE(other.await());
    EXPECT_TRUE(TableUse::tryOpen(installation, rv::outrv, FileLock::Shared));
    EXPECT_TRUE(TableUse::tryOpen(installation, rv::orvitem, FileLock::Exclusive));

    prompter.answer("檔案使用中(outrv)", Answer::Ok, [&] { settings.set(option::english, true); });
    prompter.answer("File in use(outrv)", Answer::Ok, [&] { other.kill(); });
    const TableUse sole = openonly(installation, rv::outrv);
    EXPECT_EQ(prompter.boxes.size(), 2u);

    const Workstation third = anotherWorkstation();
    EXPECT_EQ(refusalOf([&] { (void)openfile(third.installation, rv::outrv); }), "W檔案使用中(outrv)");
}

TEST_F(TableUses, AWindowOfOurOwnIsRefusedWithoutAnEndlessBox)
{
    std::optional first = openfile(installation, rv::outrv);
    std::optional second = openfile(installation, rv::outrv);
    const auto openSole = [&] { (void)openonly(installation, rv::outrv); };
    first.reset();
    EXPECT_EQ(refusalOf(openSole), "W檔案使用中(outrv)");
    second.reset();
    EXPECT_EQ(refusalOf(openSole), "");
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace workshop
