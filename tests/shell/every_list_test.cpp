// Every list and line grid, as its screen opens on the sample workshop, can show each of its cells: a column
// that its rows do not carry would show an error in place of the value.
#include "framework/grid.h"
#include "sample/generator/sample.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using EveryList = ScreenTest;

TEST_F(EveryList, ShowsEachCellOfTheSampleWorkshop)
{
    makeSample(installation, 200);
    int filled = 0;
    for (const QString& name : registry.names()) {
        person.open(name);
        for (const Control* control : person.screen().focusChain().controls()) {
            const auto* grid = dynamic_cast<const Grid*>(control);
            if (!grid)
                continue;
            filled += grid->rowCount() > 0;
            for (int row = 0; row < std::min(grid->rowCount(), 3); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    EXPECT_NO_THROW(grid->textAt(row, column)) << name.toStdString() << " column " << column;
        }
        person.closeAll();
    }
    EXPECT_GE(filled, 100) << "the lists are reached with rows in them";
}

} // namespace
} // namespace workshop
