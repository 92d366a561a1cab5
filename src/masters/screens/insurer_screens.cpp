/*
 * Keeps the table of insurance companies through an entry screen, a search window and several
 * lists. The entry screen refers to its search and browse windows by name, and the search shows
 * its matches in lookrisksup. All of these are private to the file except lookrisksup2, which
 * other screens may use to choose an insurer.
 */
#include "masters/screens/insurer_screens.h"

#include "framework/browse_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "framework/search_window.h"
#include "schema/repair/codes.h"

namespace workshop {
namespace {

const auto& insurer = rv::risksup;

// The strings for search and browse must match the names of riskssfmt and lookrisksbrs below.
class risksup : public RecordScreen {
public:
    explicit risksup(const Opening& opening)
        : RecordScreen(opening, {.caption = "保險公司建立系統",
                                 .key = insurer.rsupno,
                                 .search = "riskssfmt",
                                 .browse = "lookrisksbrs",
                                 .adjustable = false,
                                 .noChoiceShowsFirst = true,
                                 .help = "risksup"})
    {
        // Telephone and fax each have two columns, and the second box is chained to the first so
        // that both stand in one row behind a slash.
        setForm(Group{"保險公司", key(insurer.rsupno, "保險公司代號").lookup("seekrisksup"),
                      field(insurer.rsupname, "名        稱").phrases(),
                      field(insurer.tel1, "電        話").phrases().then(field(insurer.tel2, "/").phrases()),
                      field(insurer.fax1, "傳        真").phrases().then(field(insurer.fax2, "/").phrases()),
                      field(insurer.addresss, "公司地址").phrases(),
                      field(insurer.attention, "聯  絡  人").phrases(),
                      field(insurer.rem, "保險備註").memo(5).phrases("保險備註")});
    }
};

// Opened by name, from the key box of the entry screen and from the code box of the search.
const PickList seekrisksup{
    .name = "seekrisksup",
    .caption = "保險公司查詢視窗",
    .source = rv::risksup_sv,
    .columns = {{insurer.rsupno, "保險公司代號"}, {insurer.rsupname, "公司名稱"}},
};

const PickList lookrisksup{
    .name = "lookrisksup",
    .caption = "保險公司資料瀏覽視窗",
    .source = insurer,
    .columns = {{insurer.rsupno, "公司代號"},
                {insurer.rsupname, "公  司  名  稱"},
                {insurer.tel1, "電      話"},
                {insurer.fax1, "傳真"},
                {insurer.addresss, "公  司  地  址"}},
};

// The matches appear in lookrisksup, which is defined above because it is referred to as an object
// and not by name.
const SearchWindow riskssfmt{
    .name = "riskssfmt",
    .caption = "保險公司資料查詢視窗",
    .criteria = {firstWith(field(insurer.rsupno, "公司代號").lookup("seekrisksup", insurer.rsupno)),
                 containing(field(insurer.rsupname, "公司名稱").width(50))},
    .list = lookrisksup,
};

// Six columns are shown, but sorting is offered only by code, name and address.
const BrowseList lookrisksbrs{
    .name = "lookrisksbrs",
    .caption = "保險公司資料瀏覽",
    .source = insurer,
    .columns = {{insurer.rsupno, "公司代號"},
                {insurer.rsupname, "公  司   名  稱"},
                {insurer.tel1, "電      話"},
                {insurer.fax1, "傳       真"},
                {insurer.attention, "聯絡人"},
                {insurer.addresss, "公司地址"}},
    .sorts = {{"公司代號", insurer.rsupno}, {"公司名稱", insurer.rsupname}, {"公司地址", insurer.addresss}},
};

} // namespace

// Stands outside the unnamed namespace, because the header declares it extern and a definition
// inside would be another object. The name comes before the code here, unlike in the other lists,
// in keeping with the name being the result.
const PickList lookrisksup2{
    .name = "lookrisksup2",
    .caption = "保險公司資料選取視窗",
    .source = insurer,
    .columns = {{insurer.rsupname, "公          司           名          稱"},
                {insurer.rsupno, "公司代號"},
                {insurer.tel1, "電      話"},
                {insurer.fax1, "傳真"},
                {insurer.addresss, "公  司  地  址"}},
};

// Only the entry screen carries a rights key here; the lists and the search window are declared
// without one.
WORKSHOP_SCREENS(masters_insurer_screens)
{
    registry.add<risksup>("risksup", RightsKey{1, 13});
    registry.declare(seekrisksup, lookrisksup, riskssfmt, lookrisksbrs, lookrisksup2);
}

} // namespace workshop
