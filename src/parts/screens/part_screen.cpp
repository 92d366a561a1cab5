// `goods`: the parts master.
#include "common/options/parts.h"
#include "framework/picture_field.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "masters/screens/own_fields.h"
#include "masters/screens/pickers.h"
#include "parts/rules/part.h"
#include "parts/screens/part_fields.h"
#include "parts/screens/part_lists.h"
#include "schema/repair/codes.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

// The schema's parts table goes by `item` here because the screen class below is itself called
// `goods`, and inside that class the bare name means the class.
const auto& item = st::goods;

// The form is put together once, in the constructor, from methods that each return one group of
// boxes. The overrides further down take over at set moments of a record's life: fillNew()
// proposes a number, complete() settles it inside the transaction, and browse() moves to a part
// picked from the list. Rights and settings decide which groups exist at all, so code that looks
// for a box can't count on the costs, the dealer prices or the own fields being there.
class goods : public RecordScreen {
public:
    explicit goods(const Opening& opening)
        : RecordScreen(opening, {.caption = "零件基本資料管理系統",
                                 .key = item.goodno,
                                 .search = "goodsfmt",
                                 .browse = "lookgoodbrs",
                                 .print = "pgoods",
                                 .noChoiceShowsFirst = true,
                                 .blankKey = blankPartCode,
                                 .help = "CH05"})
    {
        // Prices, costs and stock stand side by side in this order. Without the right to see costs
        // their group is never built, rather than built and hidden, and stock moves up next to the
        // prices.
        Elements figures{prices()};
        if (installation().maySeeCosts())
            figures.push_back(costs());
        figures.push_back(stock());

        Elements main{identity(), Across(figures)};
        // This tests the setting while the form is built, so a change to it shows when the screen
        // is next opened.
        if (settings()[option::priceLevelsOn])
            main.push_back(priceLevels());
        main.push_back(Across{fitment().stretch(3), description().stretch(2)});

        // A click opens `goodspg`. That window looks for the top screen of the workspace and,
        // finding this one, works on this header, which is why no part number is passed along.
        Elements side{Group{"照片", getimage(item.photopath, [this] { open("goodspg"); })}};
        // An empty list means that no own field came back, and the whole group is then left out
        // instead of standing there as an empty frame.
        if (const Elements own = ownFields(); !own.empty())
            side.push_back(Group("自定欄位", own));

        setPreferredSize(1240, 0);
        setForm(Across{Stack(main).stretch(3), Stack(side).stretch(1)});
    }

private:
    // The part number can be typed only while the user assigns numbers. With serial numbering the
    // box is disabled, and fillNew() and complete() supply the value.
    Element identity()
    {
        const Button copy = copyPartButton(*this, header(), {item.supno, item.inprice});
        return Group{
            "基本資料",
            Across{key(item.goodno, "零件代號")
                       .lookup("seekgood")
                       .enabledWhen([this] { return !numbersItself(); })
                       .then(copy),
                   field(item.goodname, "零件名稱").phrases().span(2)},
            Across{field(item.spec, "零件規格").phrases(),
                   field(item.kindno, "零件類別").choices(st::gkind.kindno),
                   field(item.unit, "計量單位").search(unitPicker(*this), "選擇單位")},
            Across{field(item.gbarcode, "條碼編號").phrases(), field(item.sgoodno, "原廠貨號").phrases()},
            Across{field(item.supno, "主供應商")
                       .lookup("seeksup")
                       .onLeave([this] { warnOfUnknownSupplier(); })
                       .then(nameOf(item.supno, st::sup.supno, st::sup.supname).named("廠商名稱").chars(24)),
                   field(item.supdays, "廠商保修天數").chars(6).suffix("天")},
        };
    }

    // Gives the prices and costs one format and width, so that the boxes of neighbouring groups
    // line up. Settings such as readOnly() can still be chained to the result.
    static Input price(const Column& column, const QString& caption)
    {
        return field(column, caption).price().chars(11);
    }

    static Element prices()
    {
        return Group{
            "售價與工資",
            Across{price(item.listprice, "標準售價"),
                   field(item.discrate, "折        數").chars(6).suffix("％")},
            price(item.riskprice, "保  險  價"),
            field(item.unitpay, "單位工資").chars(11),
        };
    }

    // It makes no check of rights itself; the constructor asks maySeeCosts() before calling it,
    // and a new caller has to do the same.
    static Element costs()
    {
        return Group{
            "成本",
            price(item.cost, "平均成本"),
            price(item.scost, "標準成本"),
            price(item.inprice, "最近進價"),
        };
    }

    // The current quantity is read-only on this form, while the safety stock and the storage place
    // beside it can be edited.
    Element stock()
    {
        // The key is read when the button is pressed, not when the form is built, so the window
        // shows the part that is on screen at that moment.
        const Button byWarehouse = button("分倉庫存", [this] { looksqty(*this, currentKey()); })
                                       .icon("garage")
                                       .key('W')
                                       .tip("查詢各個分倉庫存");
        return Group{
            "庫存",
            field(item.quantity, "目前庫存").quantity().chars(13).readOnly().then(byWarehouse),
            Across{field(item.safeqty, "安全庫存").quantity().chars(13),
                   field(item.stocks, "存放位置").chars(12).phrases()},
            Across{field(item.lastin, "最近入庫"), field(item.lastout, "最近出庫")},
        };
    }

    // Each caption is the level's number from 1 and its name from the settings: place 0 pairs
    // `listprice1` with the first name and reads "1 " and then that name.
    Element priceLevels() const
    {
        // The order counts: a column's place here is also its place in `option::priceLevelNames`.
        // A sixth level needs an entry in both.
        const Columns levels{item.listprice1, item.listprice2, item.listprice3, item.listprice4,
                             item.listprice5};
        Elements boxes;
        for (size_t level = 0; level < levels.size(); ++level)
            boxes.push_back(price(levels[level], QString("%1 %2").arg(level + 1).arg(
                                                     settings()[option::priceLevelNames[level]])));
        return Group{"盤商價", Across(boxes)};
    }

    Element fitment()
    {
        // The shared rows for the vehicles that a part fits come first into the list, and the row
        // for department and repair kind is then inserted ahead of them.
        Elements rows = fitmentRows(*this, header(), "年份");
        rows.insert(
            rows.begin(),
            Across{field(item.rvdeptname, "維修部門").choices(rv::rvdept.rvdeptname, rv::rvdept.rvdeptno),
                   field(item.rvkindno, "維修類別").phrases()});
        return Group("維修與適用車輛", rows);
    }

    // The caption is empty because the group's title already says it; named() gives the box the
    // name that it would otherwise lack.
    static Element description()
    {
        return Group{"零件描述", field(item.desc2, "").named("零件描述").phrases("零件描述").chinese()};
    }

    // Pairs the five columns with the settings in `option::ownPartFields`. The result may be
    // empty, which the constructor checks.
    Elements ownFields() const
    {
        const Columns columns{item.udcname1, item.udcname2, item.udcname3, item.udcname4, item.udcname5};
        Elements boxes;
        for (Input& box : ownFieldBoxes(settings(), option::ownPartFields, columns))
            boxes.push_back(box.phrases());
        return boxes;
    }

    // Reads the mode from the settings at each call, so the key box and the numbering follow the
    // same source.
    bool numbersItself() const { return partNumbers.mode(settings()) == NumberingMode::Serial; }

    // Only warns: the code stays in the box and nothing is undone. A blank supplier passes without
    // a query, because the blank test comes first.
    void warnOfUnknownSupplier()
    {
        if (const QString supno = header()[item.supno]; !isBlank(supno) && !store().has(st::sup.supno, supno))
            msgbox("S 廠商資料未建檔");
    }

    // The number shown is a preview. The one that is kept is taken in complete(), so it may differ
    // from what the user saw.
    void fillNew() override { header().set(item.goodno, partNumbers.preview(store(), settings())); }

    // Only a new record gets a number, so saving changes to an existing part leaves its key alone.
    // The number is taken through the same transaction as the save and replaces what the header
    // held, with that value handed in as the last argument.
    void complete(Transaction& tx, Record& record) override
    {
        if (record.header.isNew())
            record.header.set(item.goodno, partNumbers.take(tx, settings(), {}, record.header[item.goodno]));
    }

    // Hands the last choice to the list as its opening value, then remembers the new choice and
    // moves the screen to it.
    void browse() override
    {
        plookgoodbrs = open("lookgoodbrs", plookgoodbrs).value_or("");
        goTo(plookgoodbrs);
    }

    /// The part last chosen in the browse list, where it starts the next time.
    QString plookgoodbrs;
};

} // namespace

WORKSHOP_SCREENS(parts_part_screen)
{
    // Other screens open the parts master by this name, and `partRights` is attached to it here.
    registry.add<goods>("goods", partRights);
}

} // namespace workshop
