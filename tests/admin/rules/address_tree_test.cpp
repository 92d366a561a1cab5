/*
 * Checks the rules beneath the address windows without any screen: composing an address from
 * picks, saving edited nodes, importing a tree file and converting a postal table into such a
 * file. Nodes are numbered by level and linked to their parent by serial number, so much of the
 * checking concerns keys and parents. Tables are built in memory and results are flattened to
 * text, with cells and rows in a fixed order.
 */
#include "admin/rules/address_tree.h"

#include "common/table_use.h"
#include "support/installation_test.h"

namespace workshop {
namespace {

using namespace testing;
const auto& tree = st::addr;
namespace type = dbf::type;

struct AddressTree : InstallationTest {
    void node(const QString& serno, const QString& fatherno, const QString& name, const QString& areano = {},
              const QString& type = "0")
    {
        add(tree, {{tree.serno, serno},
                   {tree.fatherno, fatherno},
                   {tree.name, name},
                   {tree.areano, areano},
                   {tree.type, type}});
    }
    void smallTree()
    {
        // Each county has one district, and both roads hang under 200001. That leaves 新興區 without
        // roads and gives 300003 as the next free road key.
        node("100001", "", "台北市", "100");
        node("100002", "", "高雄市", "800");
        node("200001", "100001", "中正區", "100");
        node("200002", "100002", "新興區", "800");
        node("300001", "200001", "重慶南路", "10042", "1");
        node("300002", "200001", "博愛路", "100", "1");
    }
    // Dereferences the found row directly, so the key must exist.
    Row nodeOf(const QString& serno) const { return *store.find(tree.serno, serno); }
    QString wholeTree() const
    {
        return fieldsOf(store.rows(from(tree).orderBy({tree.serno})), {tree.serno, tree.fatherno, tree.name});
    }
};

TEST_F(AddressTree, TheWindowPutsThePostcodeOfTheRoadInFrontOfTheCountyDistrictAndRoad)
{
    smallTree();
    using Level = AddressComposer::Level;
    AddressComposer address;
    EXPECT_EQ(address.parentFor(Level::Road), "") << "nothing picked: the counties";
    address.picked(Level::County, nodeOf("100001"));
    EXPECT_EQ(address.parentFor(Level::District), "100001");
    address.picked(Level::District, nodeOf("200001"));
    address.picked(Level::Road, nodeOf("300001"));
    // The code comes from the road, 10042, and not from the district, which has 100.
    EXPECT_EQ(address.text, "10042台北市中正區重慶南路");
    address.append("1");
    address.append("號");
    // A second road is added to the end of the text and does not replace the first. Its code takes
    // over the first five places, with 100 padded by two blanks.
    address.picked(Level::Road, nodeOf("300002"));
    EXPECT_EQ(address.text, "100  台北市中正區重慶南路1號博愛路") << "the second postcode replaces the first";

    // Blanks at both ends go before the county is added, while the one between the words stays. No
    // postcode is put in front for a county.
    address.text = "  前面 文字 ";
    address.picked(Level::County, nodeOf("100002"));
    EXPECT_EQ(address.text, "前面 文字高雄市");
    // Picking a county forgets the district picked before; otherwise the road list would still
    // show the roads of 中正區.
    EXPECT_EQ(address.parentFor(Level::Road), "") << "the district of the other county no longer counts";
}

TEST_F(AddressTree, ASaveUpdatesTheTickedNodesAndNumbersNewOnesUnderTheLoadedParent)
{
    smallTree();
    RowSet rows = levelForEditing(store, "200001");
    ASSERT_EQ(rows.size(), 2);
    // The rows come in key order, so row 0 is 300001. Its tick is what lets the new name reach the
    // table.
    rows[0].set(addressEditRow.name, "重慶南路一段").set(addressEditRow.tranmk, 1);
    rows[1].set(addressEditRow.name, "不存"); // not ticked
    rows.append()
        .set(addressEditRow.name, "延平南路")
        .set(addressEditRow.areano, "10043")
        .set(addressEditRow.tranmk, 1);
    // No postcode is given here; a new node needs just a name and the tick.
    rows.append().set(addressEditRow.name, "衡陽路").set(addressEditRow.tranmk, 1);
    // New rows get the keys after the highest road, 300002, in the order in which they were
    // appended: 300003 and 300004.
    saveTicked(store, "200001", rows);
    EXPECT_EQ(wholeTree(), "100001  台北市 | 100002  高雄市 | 200001 100001 中正區 | 200002 100002 新興區 | "
                           "300001 200001 重慶南路一段 | 300002 200001 博愛路 | 300003 200001 延平南路 | "
                           "300004 200001 衡陽路");
    EXPECT_EQ(nodeOf("300003")[tree.type], "1") << "the type of the highest sibling";

    RowSet counties(addressEditRow);
    counties.append().set(addressEditRow.name, "新北市").set(addressEditRow.tranmk, 1);
    // An empty parent means the county level, so the key continues from 100002.
    saveTicked(store, "", counties);
    EXPECT_EQ(nodeOf("100003")[tree.name], "新北市");
    RowSet districts(addressEditRow);
    districts.append().set(addressEditRow.name, "板橋區").set(addressEditRow.tranmk, 1);
    saveTicked(store, "100003", districts);
    // The new county has no districts yet, but numbering does not start again at 200001, which
    // would clash with the existing node.
    EXPECT_EQ(nodeOf("200003")[tree.fatherno], "100003") << "the next key of the level, not of the parent";
}

dbf::Table treeFile()
{
    // The name column is wider here than the 16 bytes of the tree, so that a long name can be
    // shown to be cut. Differing widths alone do not make the file unacceptable.
    dbf::Table file({{"serno", type::text, 6},
                     {"fatherno", type::text, 6},
                     {"name", type::text, 20},
                     {"areano", type::text, 5},
                     {"type", type::text, 4},
                     {"scoop", type::text, 100}});
    const auto row = [&](const QString& serno, const QString& father, const QString& name,
                         bool deleted = false) {
        const int at = file.append();
        file.setText(at, "serno", serno);
        file.setText(at, "fatherno", father);
        file.setText(at, "name", name);
        file.setDeleted(at, deleted);
    };
    row("100001", "", "臺中市");
    row("200001", "100001", "西屯區西屯區西屯區"); // 18 bytes: cut to the tree's 16
    // Flagged as deleted but still present in the file, as is usual for dbf tables; a reader has
    // to skip it by the flag.
    row("200002", "100001", "已刪除", true);
    return file;
}

TEST_F(AddressTree, AnImportReplacesTheWholeTreeWithTheLiveRowsOfTheFile)
{
    smallTree();
    importAddressTree(installation, treeFile());
    // Eight two-byte characters fill the 16 bytes, so the ninth is dropped whole. Nothing of the
    // six earlier nodes remains.
    EXPECT_EQ(wholeTree(), "100001  臺中市 | 200001 100001 西屯區西屯區西屯");
}

TEST_F(AddressTree, ARefusedOrBlockedImportLeavesTheOldTree)
{
    smallTree();
    const QString before = wholeTree();
    dbf::Table numericType({{"serno", type::text, 6},
                            {"fatherno", type::text, 6},
                            {"name", type::text, 16},
                            {"areano", type::text, 5},
                            {"type", type::number, 4},
                            {"scoop", type::text, 100}});
    EXPECT_EQ(refusalOf([&] { importAddressTree(installation, numericType); }), wrongFileFormat);
    {
        // The table counts as in use while this local lives, and the import must refuse. The inner
        // block ends the use before the tree is compared.
        const auto open = openfile(installation, tree);
        EXPECT_NE(refusalOf([&] { importAddressTree(installation, treeFile()); }), "");
    }
    EXPECT_EQ(wholeTree(), before);
}

// Each row must supply six values in the order of the names below, since they are taken by index.
// The numeric column other stays unset and shows that extra columns do not disturb the conversion.
dbf::Table postalTable(const std::vector<QStringList>& rows)
{
    dbf::Table table({{"zipcode", type::text, 5},
                      {"zip3a", type::text, 3},
                      {"city", type::text, 10},
                      {"area", type::text, 10},
                      {"road", type::text, 20},
                      {"scoop", type::text, 40},
                      {"other", type::number, 3}});
    for (const QStringList& values : rows) {
        const int at = table.append();
        const QStringList names{"zipcode", "zip3a", "city", "area", "road", "scoop"};
        for (int column = 0; column < names.size(); ++column)
            table.setText(at, names[column], values[column]);
    }
    return table;
}

QString fileRows(const dbf::Table& file)
{
    QStringList rows;
    for (int row = 0; row < file.count(); ++row) {
        QStringList cells;
        // City is read in addition to the tree's own six columns, as the converted file carries
        // the county's name along on each row.
        for (const char* column : {"serno", "fatherno", "name", "areano", "type", "scoop", "city"})
            cells << file.text(row, column);
        rows << cells.join(',');
    }
    return rows.join(" | ");
}

TEST_F(AddressTree, TheConversionNumbersCountiesDistrictsAndRoadsInTheirOwnOrders)
{
    // Districts go in the byte order of the code page: 大 comes before 中.
    dbf::Table source = postalTable({
        {"80041", "800", "高雄市", "新興區", "中山一路", "全"},
        {"10042", "100", "台北市", "中正區", "重慶南路", "　單 1號至99號　"},
        {"10045", "100", "台北市", "中正區", "重慶南路", "雙 2號至98號"},
        {"10341", "103", "台北市", "大同區", "民生西路", ""},
    });
    // Counties and districts take the three-digit code and roads the five-digit one. Roads keep
    // the order of the source rows, one node per row, so 重慶南路 appears twice with different ranges.
    // Blanks around a range are cut off, full-width ones included, but not those inside it.
    EXPECT_EQ(
        fileRows(convertPostalTable(source)),
        "100001,,台北市,100,0,,台北市 | 100002,,高雄市,800,0,,高雄市 | "
        "200001,100001,大同區,103,0,,台北市 | 200002,100001,中正區,100,0,,台北市 | "
        "200003,100002,新興區,800,0,,高雄市 | "
        "300001,200003,中山一路,80041,1,全,高雄市 | 300002,200002,重慶南路,10042,1,單 1號至99號,台北市 | "
        "300003,200002,重慶南路,10045,1,雙 2號至98號,台北市 | 300004,200001,民生西路,10341,1,,台北市");

    // With its one source row deleted, 高雄市 must vanish from all three levels.
    source.setDeleted(0, true);
    EXPECT_THAT(fileRows(convertPostalTable(source)).toStdString(), Not(HasSubstr("高雄")));
    for (int row = 1; row < source.count(); ++row)
        source.setDeleted(row, true);
    // A source without live rows gives an empty file and no refusal.
    EXPECT_EQ(convertPostalTable(source).count(), 0);
}

TEST_F(AddressTree, AConversionThatLosesAParentOrAColumnIsRefused)
{
    // Four characters of county are more than the six bytes that the tree file keeps of it.
    EXPECT_EQ(refusalOf([] {
                  convertPostalTable(postalTable({{"10042", "100", "臺北市區", "中正區", "路", ""}}));
              }),
              parentNotFound);
    dbf::Table noScoop({{"zipcode", type::text, 5},
                        {"zip3a", type::text, 3},
                        {"city", type::text, 10},
                        {"area", type::text, 10},
                        {"road", type::text, 20}});
    // The table has no rows, so the refusal rests on the absent column alone.
    EXPECT_EQ(refusalOf([&] { convertPostalTable(noScoop); }), wrongFileFormat);
}

} // namespace
} // namespace workshop
