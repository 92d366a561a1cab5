// The address tree: counties, their districts and the districts' roads, each with a postcode. Children are
// found by their parent's key alone, so a key is unique over the whole tree.
#pragma once

#include "common/dbf.h"
#include "schema/trade/codes.h"
#include "store/store.h"

namespace workshop {

class Installation;

/// The children of a node, in the order of their keys; a blank parent gives the counties.
Query childrenOf(const QString& parent);

/// What the address window puts together from the picks and the word buttons.
class AddressComposer {
public:
    enum class Level { County, District, Road };

    /// The address as it stands; the person may also type in it.
    QString text;

    /// Whose children a level's button lists: the county picked last, the district picked last, or the
    /// counties while that was never picked.
    QString parentFor(Level level) const;
    /// A county or district puts its name at the end. A county starts a new address, so the district picked
    /// under the previous county no longer counts. A road puts its name at the end and its postcode in front,
    /// in place of a postcode that an earlier road put there.
    void picked(Level level, const Row& node);
    void append(const QString& word);

private:
    QString m_county, m_district;
    QString m_postcode; ///< what the last road put in front
};

/// A node of the maintenance list, with its tick for the save.
struct AddressEditRow : st::AddressNode {
    using AddressNode::AddressNode;
    Number tranmk{this, "tranmk", 1}; ///< 1: the save writes this row
};
extern const AddressEditRow addressEditRow;

/// The level that the maintenance loads and adds under: the district when one is picked, else the county.
QString loadedParent(const QString& countyKey, const QString& districtKey);
/// The children of `parent` as maintenance rows, none ticked.
RowSet levelForEditing(const Reader& reader, const QString& parent);
/// Writes the ticked rows in one transaction: a row whose key is in the tree changes that node's name,
/// postcode and note wherever it stands; a row without a key is added under `parent`, numbered after the
/// highest key of its level. Throws when it cannot, and then nothing is written.
void saveTicked(Store& store, const QString& parent, const RowSet& rows);

/// Replaces the whole tree with the live rows of a tree file, in one transaction, while no screen has the
/// tree open. Refuses a file without the six text columns; a failure leaves the old tree.
void importAddressTree(Installation& installation, const dbf::Table& file);
/// The tree file of a flat postal table, one row per road and scope: counties in the order of their first
/// postcode, districts in the order of county and district names, roads in the order of the table.
/// Refuses a table without the six text columns, and one whose district or road finds no parent.
dbf::Table convertPostalTable(const dbf::Table& source);

/// The messages of a refused file.
inline constexpr char wrongFileFormat[] = "W所選擇的匯入檔格式不正確，請確認";
inline constexpr char parentNotFound[] = "錯誤";

} // namespace workshop
