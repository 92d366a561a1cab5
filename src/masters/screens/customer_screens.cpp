// The customer master, and the window that adds a customer without leaving the work in hand.
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "masters/screens/copy_source.h"
#include "masters/screens/partner_form.h"
#include "masters/screens/quick_add.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"

#include <QScopedValueRollback>

namespace workshop {
namespace {

const auto& customer = st::ctm;
// Shared by both windows, so a customer without a code is refused with the same words in each.
constexpr char blankCode[] = "S 客戶代號無法為空白,故不可存檔";

// The column of the prompt's box is also the key by which buttonFor finds the source and checks
// that the new record has a code, so it must remain the customer code.
const CopySource ctmcopy{
    .prompt = {"ctmcopy", "客戶資料拷貝視窗",
               field(customer.ctmno, "客戶代號").lookup("seekctm", customer.ctmno)},
    .blankKey = "S 客戶代號無法為空白",
    .copied =
        copiedColumns(customer, {customer.addresss2, customer.addresss3, customer.outside, customer.taccount,
                                 customer.areano, customer.placeno, customer.discrate}),
};

// The order of the addresses matches the function keys in the hint: F5 is the invoice address, F6
// the company address, and F7 to F9 the three delivery addresses. Whoever reorders one must
// reorder the other.
Element addressGroup(const PartnerForm& form)
{
    const auto boxes = form.addresses({{customer.addressr, "發票地址"},
                                       {customer.addressc, "公司地址"},
                                       {customer.addresss, "送貨地址 1"},
                                       {customer.addresss2, "送貨地址 2"},
                                       {customer.addresss3, "送貨地址 3"}},
                                      "F4全部覆製,F5覆製發票地址,F6公司地址,F7送貨1,F8送貨2,F9送貨3");
    // The address boxes are copied into a list of their own, so that the row with postcode, area
    // and country can follow them.
    Elements rows(boxes.begin(), boxes.end());
    rows.push_back(Across{field(customer.areano, "郵遞區號"), field(customer.placeno, "區  域  別"),
                          field(customer.countryno, "國  家  別")});
    return Group("地址", rows);
}

/// The two windows differ in their first group, in the buttons below the contacts and in the last terms.
Element customerForm(const PartnerForm& form, const Element& identity, const Elements& contactButtons,
                     const Elements& furtherTerms)
{
    // The terms that both windows share come first and the caller's own follow. An empty
    // furtherTerms ends the group with the salesman.
    Elements terms{
        Across{field(customer.discrate, "折       數").suffix("％"),
               field(customer.outside, "盤商等級").suffix("(0～ 5)")},
        field(customer.taccount, "帳        號"),
        Across{field(customer.salesno, "業務代號").choices(st::sales.salesno, st::sales.salesname),
               nameOf(customer.salesno, st::sales.salesno, st::sales.salesname, "業務名稱")},
    };
    terms.insert(terms.end(), furtherTerms.begin(), furtherTerms.end());
    return Stack{
        Across{identity.stretch(1), form.contacts(contactButtons).stretch(1)},
        Across{addressGroup(form).stretch(1), form.terms(terms).stretch(1)},
        form.remarksAndOwnFields(option::customerOwnFields),
    };
}

// The master is registered with this key, while newctm hands it to QuickAdd and is registered
// without one. A change here therefore reaches both ways of adding a customer.
constexpr RightsKey customerRights{2, 4};

// Both windows use the same key box; the master only appends the copy button to it.
Input codeBox()
{
    return key(customer.ctmno, "客戶代號").lookup("seekctm");
}

// The full customer record. It adds to the shared form the personal details, the copy button, the
// contact buttons, the credit limit and the tax mark.
class ctm : public RecordScreen {
public:
    explicit ctm(const Opening& opening)
        : RecordScreen(opening, {.caption = "客戶基本資料管理系統",
                                 .key = customer.ctmno,
                                 .search = "ctmsfmt",
                                 .browse = "lookctmbrs",
                                 .print = "pctm",
                                 .noChoiceShowsFirst = true,
                                 .blankKey = blankCode,
                                 .help = "CH03"})
    {
        // The boxes work on header(), and the copy button below is given that same row, so copied
        // values land in the record that is on the screen.
        const PartnerForm form{*this, header(), customer};
        const Group identity{
            "基本資料",
            codeBox().then(ctmcopy.buttonFor(*this, header(), "覆製")),
            form.name(customer.ctmname, "客戶名稱").phrases(),
            form.name(customer.ctmname2, "公司名稱").phrases(),
            Across{field(customer.shortname, "簡        稱"),
                   field(customer.president, "負  責  人").chinese()},
            Across{field(customer.idno, "統一編號"), field(customer.pidno, "身份證號"),
                   field(customer.birthdate, "出生日期")},
        };
        setPreferredSize(1220, 0);
        setForm(customerForm(
            form, identity, {form.contactButtons("客戶", customer.tellist)},
            {Across{field(customer.usecredit, "使用額度"), field(customer.taxmark, "外加稅").tick()}}));
    }

private:
    // Sets the workspace's flag while this screen exists and puts the former value back when the
    // screen is destroyed. Because the former value is remembered instead of assuming false, a
    // flag that was already set stays set.
    QScopedValueRollback<bool> m_holdsCalls{workspace()._xTelstatus, true};
};

// A shorter form for adding a customer from other work. It passes empty lists to customerForm, so
// there are no contact buttons and no further terms.
class newctm : public QuickAdd {
public:
    explicit newctm(const Opening& opening)
        : QuickAdd(opening, "客戶資料線上新增", customer.ctmno, blankCode, customerRights)
    {
        // Here the form fills the row `added` of QuickAdd, where the master fills its header.
        const PartnerForm form{*this, added, customer};
        const Group identity{
            "基本資料",
            codeBox(),
            form.name(customer.ctmname, "客戶名稱").phrases(),
            Across{field(customer.shortname, "簡        稱"), field(customer.idno, "統一編號")},
            field(customer.president, "負  責  人").chinese(),
        };
        setPreferredSize(1220, 0);
        setDialog(customerForm(form, identity, {}, {}));
    }
};

} // namespace

// The prompt must be registered as well, because the copy button opens it by its name.
WORKSHOP_SCREENS(masters_customer_screens)
{
    registry.add<ctm>("ctm", customerRights);
    registry.add<newctm>("newctm");
    registry.declare(ctmcopy.prompt);
}

} // namespace workshop
