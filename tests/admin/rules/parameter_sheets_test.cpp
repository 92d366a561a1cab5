// What the parameter screens' own rules make of the settings, without a window.
#include "admin/rules/parameter_sheets.h"

#include <gmock/gmock.h>

namespace workshop {
namespace {

// Blanks around the text are dropped and a text of blanks alone counts as empty. A backslash is
// added unless the path already ends in one or in a slash, and a long path is not cut.
TEST(ScratchFolder, IsSavedWholeWithABackslashAndEmptyMeansTheFirstStarts)
{
    const QString longPath = "D:\\WORKSHOP\\SHARED\\SCRATCH\\FOLDER\\OF\\THIS\\MACHINE";
    for (const auto& [typed, saved] : {std::pair<QString, QString>{"", "tmp\\"},
                                       {"   ", "tmp\\"},
                                       {" C:\\TMP ", "C:\\TMP\\"},
                                       {"C:\\TMP\\", "C:\\TMP\\"},
                                       {"/srv/tmp/", "/srv/tmp/"},
                                       {longPath, longPath + '\\'}})
        EXPECT_EQ(scratchFolderToSave(typed), saved) << typed.toStdString();
}

TEST(ParameterSheets, NoPositionIsShownTwiceOnOneScreen)
{
    // Lists each position a row covers, not just its first: a place at 5 with width 3 gives 5, 6
    // and 7. Overlapping rows then repeat an entry, and the set comes out smaller than the list.
    for (const ParameterSheet* sheet : {&setrvmark, &setstmark}) {
        QStringList places;
        for (const ParameterRow* row : sheet->rows())
            if (row->place)
                for (int offset = 0; offset < row->place->width; ++offset)
                    places << QString("%1 %2")
                                  .arg(Settings::nameOf(row->place->string))
                                  .arg(row->place->position + offset);
        EXPECT_EQ(places.size(), QSet<QString>(places.begin(), places.end()).size())
            << sheet->name.toStdString();
    }
}

} // namespace
} // namespace workshop
