// Every order that a browse list offers is read through an index, however long the table grows.
#include "framework/pick_list.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using EveryBrowseList = ScreenTest;

const Entry* sortChoice(const Screen& screen)
{
    for (const Adjustable* part : screen.parts())
        if (const auto* entry = dynamic_cast<const Entry*>(part);
            entry && entry->spec().caption == "排序欄位")
            return entry;
    return nullptr;
}

/// No step reads a table in its stored order or sorts what it read.
bool isIndexed(const QString& plan)
{
    return std::ranges::all_of(plan.split(u'\n'), [](const QString& step) {
        return !step.contains("B-TREE") && (!step.contains("SCAN") || step.contains("INDEX"));
    });
}

TEST_F(EveryBrowseList, ReadsEachOfItsOrdersThroughAnIndex)
{
    int orders = 0;
    for (const QString& name : registry.names()) {
        person.open(name);
        const Entry* choice = sortChoice(person.screen());
        auto* window = dynamic_cast<ListWindow*>(&person.screen());
        if (choice && window) {
            for (const QString& caption : choice->spec().options) {
                person.enter("排序欄位", caption);
                const QString plan = window->list.plan();
                EXPECT_TRUE(isIndexed(plan)) << name.toStdString() << " " << caption.toStdString() << "\n"
                                             << plan.toStdString();
                ++orders;
            }
        }
        person.closeAll();
    }
    EXPECT_EQ(orders, 65);
}

} // namespace
} // namespace workshop
