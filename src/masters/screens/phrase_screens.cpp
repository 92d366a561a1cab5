// The phrase library: standard texts in named groups, which text fields offer by their caption.
#include "framework/pick_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "masters/rules/phrase_group.h"
#include "schema/trade/codes.h"

namespace workshop {
namespace {

const auto& group = st::phmst;
const auto& line = st::phrase;

// Edits one phrase group: the title and date form the header, and the phrases are its lines in the
// grid. The header also carries imaxno, the highest line number given out so far.
class phrase : public RecordScreen {
public:
    explicit phrase(const Opening& opening)
        : RecordScreen(opening, {.caption = "片語資料建立系統",
                                 .key = group.phmstno,
                                 .items = {&st::phrase_v},
                                 .browse = "lookphmst",
                                 .adjustable = false,
                                 .help = "phrase"})
    {
        auto& grid = make<LineGrid>(lines(), Inputs{field(line.phrasename, "片   語  內  容").chars(48),
                                                    {line.phraseno, "說明/代號"},
                                                    field(line.pkno, "序  號").readOnly()});
        // Only for show: the save draws the numbers for good.
        grid.onAdd = [this](Row& added) {
            // The counter is raised before it is read, so with imaxno at 4 the new line gets 5.
            // Nothing here lowers it again when a line is removed, so the numbers shown can have
            // gaps.
            header().set(group.imaxno, header()[group.imaxno] + 1);
            added.set(line.pkno, header()[group.imaxno]);
        };
        setModeless();
        setPreferredSize(860, 560);
        setForm(Stack{
            Group{"", Across{key(group.phmstno, "標題"), field(group.datadate, "建檔日期").todayWhenEmpty(),
                             note("{(共用片語)為保留字}")}},
            grid});
    }

private:
    // Dates a new group as soon as it is opened; todayWhenEmpty on the box deals with a date that
    // is left empty.
    void fillNew() override { header().set(group.datadate, installation().today); }
    // Works within the transaction of the save, so the final numbers are stored together with the
    // group or not at all.
    void complete(Transaction& tx, Record& record) override { completePhraseGroup(tx, record); }
};

// The name must stay the same as the browse entry of the phrase screen, which finds this list by
// it.
const PickList lookphmst{
    .name = "lookphmst",
    .caption = "片語標題瀏覽",
    .source = st::phmst_v,
    .columns = {{group.phmstno, "標題"}, {group.datadate, "建檔日期"}},
};

// The phrase column has the same 48 characters as in the entry grid, so a text takes up the same
// width in both.
const PickList seekphra{
    .name = "seekphra",
    .caption = "片語選擇視窗",
    .source = st::phrase_sv,
    .columns = {field(line.phrasename, "片  語  內  容").chars(48), field(line.phraseno, "代號").chars(10)},
};

} // namespace

WORKSHOP_SCREENS(masters_phrase_screens)
{
    registry.add<phrase>("phrase", RightsKey{11, 2});
    registry.declare(lookphmst, seekphra);
}

} // namespace workshop
