// The entry templates that posting makes vouchers from, and the partners' own accounts that replace theirs.
#include "framework/code_list.h"
#include "framework/pick_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "posting/rules/batch_numbers.h"
#include "schema/ledger/accounts.h"
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using sg::dbsource;
using sg::model;
using sg::modeli;

class model_screen : public RecordScreen {
public:
    explicit model_screen(const Opening& opening)
        : RecordScreen(opening, {.caption = "傳票分錄管理系統",
                                 .key = model.modelno,
                                 .items = {&sg::modeli_v},
                                 .search = "seekmodel",
                                 .help = "CH32"})
    {
        const auto sourceName = [](const Number& code) {
            return nameOf(code, dbsource.dbno, dbsource.sname, "名 稱").chars(10);
        };
        auto& grid = make<LineGrid>(
            lines(),
            Inputs{field(modeli.line_no, "項次"), field(modeli.itemno, "科目代號"),
                   nameOf(modeli.itemno, ga::items.itemno, ga::items.itemname, "科 目 名 稱").chars(14),
                   field(modeli.dbno1, "借方來源").choices(dbsource.dbno, dbsource.sname),
                   sourceName(modeli.dbno1),
                   field(modeli.dbno2, "貸方來源").choices(dbsource.dbno, dbsource.sname),
                   sourceName(modeli.dbno2), field(modeli.smark, "參照").tick(),
                   field(modeli.remark, "備註")});
        setPreferredSize(900, 560);
        setForm(Stack{
            Group{"", Across{field(model.modelno, "分錄代號").readOnly(), field(model.mname, "用途名稱")}},
            grid});
    }

private:
    void fillNew() override { header().set(model.modelno, posting::previewTemplateNumber(store())); }
    void complete(Transaction& tx, Record& record) override
    {
        if (record.header.isNew())
            record.header.set(model.modelno, posting::takeTemplateNumber(tx));
        RowSet& lines = record.items.at(0);
        lines.removeIf([](const Row& line) { return line[modeli.itemno].trimmed().isEmpty(); });
        for (Row& line : lines)
            line.set(modeli.modelno, record.header[model.modelno]);
    }
};

const PickList seekmodel{
    .name = "seekmodel",
    .caption = "分錄資料選擇視窗",
    .source = sg::model_sv,
    .columns = {{model.modelno, "分錄代號"}, field(model.mname, "用途名稱").chars(30)},
};

const CodeList ctmitem{
    .name = "ctmitem",
    .caption = "客戶科目設定",
    .rightsKey = RightsKey{5, 11},
    .view = sg::ctmitem_v,
    .columns = {field(sg::ctmitem.ctmno, "客戶代號").lookup("seekctm", st::ctm.ctmno),
                nameOf(sg::ctmitem.ctmno, st::ctm.ctmno, st::ctm.ctmname, "客戶名稱").chars(20),
                {sg::ctmitem.itemno1, "應收帳款科目"},
                {sg::ctmitem.itemno2, "應收票據科目"}},
    .required = {sg::ctmitem.ctmno},
    .help = "CH30",
};

const CodeList supitem{
    .name = "supitem",
    .caption = "廠商科目設定",
    .rightsKey = RightsKey{5, 12},
    .view = sg::supitem_v,
    .columns = {field(sg::supitem.supno, "廠商代號").lookup("seeksup", st::sup.supno),
                nameOf(sg::supitem.supno, st::sup.supno, st::sup.supname, "廠商名稱").chars(20),
                {sg::supitem.itemno1, "應付帳款科目"},
                {sg::supitem.itemno2, "應付票據科目"}},
    .required = {sg::supitem.supno},
    .help = "CH31",
};

} // namespace

WORKSHOP_SCREENS(posting_template_screens)
{
    registry.add<model_screen>("model", RightsKey{5, 10});
    registry.declare(seekmodel, ctmitem, supitem);
}

} // namespace workshop
