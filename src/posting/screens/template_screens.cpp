// The entry templates that posting makes vouchers from, and the partners' own accounts that replace theirs.
#include "framework/browse_list.h"
#include "framework/code_list.h"
#include "framework/dialog.h"
#include "framework/pick_list.h"
#include "framework/range.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "posting/rules/batch_numbers.h"
#include "posting/rules/template_prints.h"
#include "reports/screens/range_report.h"
#include "schema/ledger/accounts.h"
#include "schema/posting/templates.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

using sg::dbsource;
using sg::model;
using sg::modeli;

// The header holds a template's number and name, the grid its lines. A new one passes through two
// steps: fillNew() shows a number, and complete() takes the one that is stored and copies it to
// the lines.
class model_screen : public RecordScreen {
public:
    // The search, browse and print names must match those registered at the end of the file, so
    // renaming one means changing both places. As items lists a single view, complete() finds the
    // lines at index 0.
    explicit model_screen(const Opening& opening)
        : RecordScreen(opening, {.caption = "傳票分錄管理系統",
                                 .key = model.modelno,
                                 .items = {&sg::modeli_v},
                                 .search = "modelsfmt",
                                 .browse = "lookmodelbrs",
                                 .print = "pmodel",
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
    // Only a preview: complete() writes over it, so the number saved may differ from the one shown
    // here.
    void fillNew() override { header().set(model.modelno, posting::previewTemplateNumber(store())); }
    // The header's number has to be settled before the lines are stamped with it, or a new
    // template's lines would carry the previewed number.
    void complete(Transaction& tx, Record& record) override
    {
        // An edited template keeps its own number; only a new one takes one, within the saving
        // transaction.
        if (record.header.isNew())
            record.header.set(model.modelno, posting::takeTemplateNumber(tx));
        RowSet& lines = record.items.at(0);
        // A line counts by its account alone: one with sources or a remark but a blank account is
        // dropped too. Trimming makes an account of spaces count as blank.
        lines.removeIf([](const Row& line) { return line[modeli.itemno].trimmed().isEmpty(); });
        for (Row& line : lines)
            line.set(modeli.modelno, record.header[model.modelno]);
    }
};

const PickList seekmodel{
    .name = "seekmodel",
    .caption = "分錄代號選擇視窗",
    .source = sg::model_sv,
    .columns = {{model.modelno, "分錄代號"}, field(model.mname, "用途名稱").chars(30)},
};

// The source ignores the text passed to it and lists all templates by number.
const PickList lookmodel{
    .name = "lookmodel",
    .caption = "傳票分錄資料瀏覽視窗",
    .source = [](const QString&) { return from(model).orderBy({model.modelno}); },
    .columns = {{model.modelno, "分錄代號"}, field(model.mname, "用途名稱").chars(30)},
};

const BrowseList lookmodelbrs{
    .name = "lookmodelbrs",
    .caption = "傳票分錄資料瀏覽",
    .source = model,
    .columns = {{model.modelno, "分錄代號"}, field(model.mname, "用途名稱").chars(30)},
    .sorts = {{"分錄代號", model.modelno}, {"用途名稱", model.mname}},
};

/// `modelsfmt`: the template whose number is typed, or else one chosen among all. Cancelled, or left without
/// a choice, the template screen stays where it was.
class modelsfmt : public Dialog {
public:
    explicit modelsfmt(const Opening& opening) : Dialog(opening, "傳票分錄查詢處理")
    {
        setDialog(Group{
            "", Stack{field(m_number, "分錄代號").like(model.modelno).lookup("seekmodel").onChange([this] {
                          checkNumber();
                      }),
                      shown("用途名稱", [this] {
                          return store().lookUp(model.mname, model.modelno, m_number);
                      }).like(model.mname)}});
    }

private:
    /// A number that no template holds is said so, and kept: the screen then shows its first template.
    void checkNumber()
    {
        // A blank number is no error, since it makes confirm() open the list. The typed one is
        // trimmed here as in confirm(), so both go by the same value.
        if (!isBlank(m_number) && !store().has(model.modelno, m_number.trimmed()))
            msgbox("S" + installation().wording("此資料不在檔內", "Numbers are not file"));
    }

    // A typed number ends the dialog at once, even one that checkNumber() reported. Only a blank
    // box opens the list, where no choice and a blank choice both end in reject().
    void confirm() override
    {
        if (!isBlank(m_number))
            return finish(m_number.trimmed());
        const auto chosen = lookmodel.pick(*this, from(model).orderBy({model.modelno}));
        chosen && !isBlank(*chosen) ? finish(*chosen) : reject();
    }

    QString m_number;
};

// The boxes change the range inside the criteria that start made. Of the three reports here, this
// one alone sets adjusts to false; the others leave the options at their defaults.
const RangeReport<posting::TemplatePrintCriteria> pmodel{
    .name = "pmodel",
    .caption = "傳票分錄設定資料列印",
    .start =
        [](const Installation& installation) {
            return posting::TemplatePrintCriteria{.numbers =
                                                      Range<QString>::of(installation.store, model.modelno)};
        },
    .boxes = [](posting::TemplatePrintCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.numbers, "分錄代號 從", "seekmodel", model.modelno)};
    },
    .empty = {},
    .rows = posting::templateList,
    .layouts = {"rpmodel"},
    .options = {.adjusts = false},
};

// Shares its criteria type with psupitem, so the type does not tell whose numbers the range holds.
// The column, the seekctm lookup and customerMappingList must all stay on the customer side.
const RangeReport<posting::MappingPrintCriteria> pctmitem{
    .name = "pctmitem",
    .caption = "客戶科目列印",
    .start =
        [](const Installation& installation) {
            return posting::MappingPrintCriteria{.partners =
                                                     Range<QString>::of(installation.store, st::ctm.ctmno)};
        },
    .boxes = [](posting::MappingPrintCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.partners, "客戶代號 從", "seekctm", st::ctm.ctmno)};
    },
    .empty = {},
    .rows = posting::customerMappingList,
    .layouts = {"rpctmitem"},
};

const RangeReport<posting::MappingPrintCriteria> psupitem{
    .name = "psupitem",
    .caption = "廠商科目列印",
    .start =
        [](const Installation& installation) {
            return posting::MappingPrintCriteria{.partners =
                                                     Range<QString>::of(installation.store, st::sup.supno)};
        },
    .boxes = [](posting::MappingPrintCriteria& criteria, const Installation&) -> Element {
        return Group{"列印條件", range(criteria.partners, "廠商代號 從", "seeksup", st::sup.supno)};
    },
    .empty = {},
    .rows = posting::supplierMappingList,
    .layouts = {"rpsupitem"},
};

// Here itemno1 is the account for receivables and itemno2 the one for notes receivable. Only the
// customer number is listed as required, so this list does not itself insist on either account.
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
    .print = "pctmitem",
};

// Laid out like ctmitem, but itemno1 and itemno2 are payable accounts here, so the equally named
// columns of the two tables are not interchangeable.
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
    .print = "psupitem",
};

} // namespace

// The lists and reports above have internal linkage, so other files reach them through the
// registry. A new one has to be added to declare() before its name can be used in a lookup or as a
// print name.
WORKSHOP_SCREENS(posting_template_screens)
{
    registry.add<model_screen>("model", RightsKey{5, 10});
    registry.add<modelsfmt>("modelsfmt");
    registry.declare(seekmodel, lookmodel, lookmodelbrs, ctmitem, supitem, pmodel, pctmitem, psupitem);
}

} // namespace workshop
