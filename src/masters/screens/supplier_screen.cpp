// The supplier master.
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "masters/screens/copy_source.h"
#include "masters/screens/partner_form.h"
#include "schema/trade/codes.h"
#include "schema/trade/suppliers.h"

#include <QScopedValueRollback>

namespace workshop {
namespace {

const auto& supplier = st::sup;

// The button beside the code box works with this, and its prompt is declared under the name
// supcopy at the end of the file.
const CopySource supcopy{
    .prompt = {"supcopy", "廠商資料拷貝視窗",
               field(supplier.supno, "廠商代號").lookup("seeksup", supplier.supno)},
    .blankKey = "S 廠商代號無法為空白",
    .copied = copiedColumns(supplier, {supplier.curtype}),
};

Element addressGroup(const PartnerForm& form)
{
    Elements rows;
    // The order of the three addresses is that of F5, F6 and F7 in the hint, so a change to one
    // must be made in the other.
    for (Input& box : form.addresses({{supplier.addressr, "發票地址"},
                                      {supplier.addressc, "公司地址"},
                                      {supplier.addresss, "工廠地址"}},
                                     "F4覆製全部,F5發票地址,F6公司地止,F7工廠地址"))
        rows.push_back(box.phrases());
    rows.push_back(Across{field(supplier.areano, "郵遞區號"), field(supplier.countryno, "國  家  別")});
    return Group("地址", rows);
}

// The search window, browse list, print and lookup are given as plain names, which the compiler
// does not check. Renaming one of those screens means changing the text here as well.
class sup : public RecordScreen {
public:
    explicit sup(const Opening& opening)
        : RecordScreen(opening, {.caption = "廠商基本資料管理系統",
                                 .key = supplier.supno,
                                 .search = "supssfmt",
                                 .browse = "looksupbrs",
                                 .print = "psup",
                                 .noChoiceShowsFirst = true,
                                 .blankKey = "S 廠商代號無法為空白,故不可存檔",
                                 .help = "CH04"})
    {
        const PartnerForm form{*this, header(), supplier};
        const Group identity{
            "基本資料",
            key(supplier.supno, "廠商代號")
                .lookup("seeksup")
                .then(supcopy.buttonFor(*this, header(), "複製")),
            form.name(supplier.supname, "廠商名稱"),
            Across{field(supplier.shortname, "簡        稱").chinese(), field(supplier.idno, "統一編號")},
            Across{field(supplier.president, "負  責  人").chinese(), field(supplier.datadate, "建檔日期")},
        };
        // Made ahead of the form because form.terms() takes it as an additional box. It offers the
        // currency table's codes, and shows only where the option for foreign currencies is on.
        const Input currency = field(supplier.curtype, "幣        別")
                                   .choices(st::currency.curtype, st::currency.exrate)
                                   .shownIf(settings()[option::foreignCurrencies]);
        setPreferredSize(1220, 600);
        setForm(Stack{
            Across{identity.stretch(1),
                   form.contacts({form.contactButtons("廠商", supplier.tellist)}, true).stretch(1)},
            Across{addressGroup(form).stretch(1), form.terms({currency}).stretch(1)},
            form.remarksAndOwnFields(option::supplierOwnFields),
        });
    }

private:
    void fillNew() override { header().set(supplier.datadate, installation().today); }

    // Sets the workspace's flag while the screen exists and puts the former value back when it is
    // destroyed. It has to be a member: a local of the constructor would restore the flag before
    // anyone had used the screen.
    QScopedValueRollback<bool> m_holdsCalls{workspace()._xTelstatus, true};
};

} // namespace

WORKSHOP_SCREENS(masters_supplier_screen)
{
    registry.add<sup>("sup", RightsKey{2, 3});
    registry.declare(supcopy.prompt);
}

} // namespace workshop
