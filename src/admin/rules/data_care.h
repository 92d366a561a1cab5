// Work on the whole data of an installation: copies, restores, rebuilds and compacting. Each either completes
// or leaves the data as it was, and throws to say why. Each holds sole use of the installation while it runs.
#pragma once

#include "common/installation.h"

#include <functional>
#include <optional>

namespace workshop {

/// The name of the data file in the data folder and in every copy of it.
inline constexpr char dataFileName[] = "workshop.db";
inline constexpr char settingsFileName[] = "sysinit.ovl";

/// Hears after each table how far the work is: done of total.
using Advance = std::function<void(int done, int total)>;

/// A folder as a person types it: with or without its closing slash or backslash, relative to the program
/// folder. Empty for a blank text.
QString folderOf(const Installation& installation, const QString& typed);
bool isSameFolder(const QString& one, const QString& other);
QString dataFolder(const Installation& installation);

/// A copy of the data file into `target`, which is complete before it replaces the old one there. The
/// journal of an old copy goes with it; other files of the folder stay.
void snapshotInto(const Store& store, const QString& target);

class DataCare {
public:
    explicit DataCare(Installation& installation) : m_installation(installation) {}

    /// Checks that the file is a sound data file of this program that it can use. Throws Refusal naming it.
    void checkDataFile(const QString& file) const;

    /// The data into `folder`, as `workshop.db`; the settings file with it when `withSettings`.
    void backUp(const QString& folder, bool withSettings);
    /// The data of `folder` in place of the installation's when `target` is the data folder; into `target`
    /// otherwise, and the installation keeps its data. The copy is checked first. The saved settings file,
    /// where the folder has one, then replaces the program folder's.
    void restore(const QString& folder, const QString& target);

    struct Rebuilt {
        int rows = 0;
        int phrasesGrouped = 0; ///< phrases without a group that went into the common group
    };
    /// Makes a new file with every table of this version, fills it from `source` (nothing: left empty) field
    /// by field, and only then puts it in place of the data.
    Rebuilt rebuild(const std::optional<QString>& source, const Advance& advance = {});

    /// Walks the tables in the maintenance order: empties each when `empty`, and hands each with its name as
    /// listed to `each`. Then compacts the file and rebuilds every index.
    using EachTable = std::function<void(const Table& table, const QString& listedName)>;
    void maintain(bool empty, const EachTable& each = {}, const Advance& advance = {});

private:
    Installation& m_installation;
};

/// What the structure update refills the tables from, by the text of the maintenance window: "BAK\" in any
/// letter case (a copy of the data is taken into that folder first), "SMP\", "NEW" (nothing: the tables stay
/// empty) or another folder typed with its closing backslash. A text that names no data file to refill from
/// is refused, before anything is changed.
struct UpdateSource {
    std::optional<QString> file;
    QString copyFirstInto; ///< empty: no copy is taken
};
UpdateSource updateSourceOf(const Installation& installation, const QString& text);
/// The structure update of that text: the copy, if any, and the rebuild.
DataCare::Rebuilt updateStructure(Installation& installation, const QString& text,
                                  const Advance& advance = {});

/// Phrases without a group go into the common group "共用片語", numbered from 1 in their stored order, at the
/// end of the table; where there are no groups, the common group is added with that count. The count.
int groupLoosePhrases(Transaction& tx);

/// The databases and their tables in the order of the maintenance, each name written as it is listed.
struct ListedTable {
    const Table* table;
    QString name;
};
std::vector<ListedTable> maintenanceOrder();

} // namespace workshop
