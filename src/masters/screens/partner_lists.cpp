/*
 * Defines the lists, search windows and browse lists through which customers, suppliers and sales
 * staff are found. A search window turns its criteria into a query and shows the result in one of
 * the pick lists, while its code boxes look codes up in a seek list. Those seek lists are referred
 * to by name and work only through the registration at the end. The objects are initialised from
 * top to bottom, so shared columns and lists must stand above whatever copies them.
 */
#include "masters/screens/partner_lists.h"

#include "framework/browse_list.h"
#include "framework/registry.h"
#include "framework/search_window.h"
#include "schema/trade/codes.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

const auto& customer = st::ctm;
const auto& supplier = st::sup;

/// A telephone number seldom fills its field, and the addresses beside it need the room.
Input telephone(const Column& number, const char* caption)
{
    return field(number, caption).chars(14);
}

// Shared by lookctm and lookcsales, so a change here shows in both. All four addresses are listed
// because customersAt can match a customer on any of them, and the user has to see which one it
// was.
const Inputs foundCustomerColumns{
    {customer.ctmno, "客戶代號"},           {customer.ctmname, "客  戶  名  稱"},
    telephone(customer.tel1, "電      話"), {customer.idno, "統一編號"},
    {customer.addressc, "公  司  地  址"},  {customer.addresss, "送 貨 地 址 1"},
    {customer.addresss2, "送 貨 地 址 2"},  {customer.addresss3, "送 貨 地 址 3"},
};

} // namespace

// Differs from lookcsales in offering newctm, through which a customer can be added from the list.
const PickList lookctm{
    .name = "lookctm",
    .caption = "客戶資料瀏覽視窗",
    .source = customer,
    .columns = foundCustomerColumns,
    .quickAdd = "newctm",
};

const PickList looksup{
    .name = "looksup",
    .caption = "廠商資料瀏覽視窗",
    .source = supplier,
    .columns = {{supplier.supno, "廠商代號"},
                {supplier.supname, "廠  商  名  稱"},
                telephone(supplier.tel1, "電      話"),
                {supplier.idno, "統一編號"},
                {supplier.addressc, "公  司  地  址"}},
};

namespace {

// The rows come from ctm_sv although the columns are named through the customer table, so a column
// added here must exist in that view too. The same holds for seeksup and seeksales with their
// views.
const PickList seekctm{
    .name = "seekctm",
    .caption = "客戶查詢視窗",
    .source = st::ctm_sv,
    .columns = {{customer.ctmno, "客戶代號"}, {customer.ctmname, "客  戶  名  稱"}, {customer.outside, "*"}},
};

const PickList seeksup{
    .name = "seeksup",
    .caption = "廠商選擇視窗",
    .source = st::sup_sv,
    .columns = {{supplier.supno, "廠商代號"}, {supplier.supname, "廠  商  名  稱"}},
};

const PickList seeksales{
    .name = "seeksales",
    .caption = "業務選擇視窗",
    .source = st::sales_sv,
    .columns = {{st::sales.salesno, "業務代號"}, {st::sales.salesname, "業務名稱"}},
};

// The same rows and columns as lookctm but without quickAdd. It is the lastList of ctmsfmt.
const PickList lookcsales{
    .name = "lookcsales",
    .caption = "客戶資料瀏覽視窗",
    .source = customer,
    .columns = foundCustomerColumns,
};

/// `party` is 客戶 or 廠商.
std::vector<Criterion> criteriaOf(const PartnerTable& table, const QString& party, const QString& seekList,
                                  const std::vector<Criterion>& further)
{
    // The four criteria common to both parties come first and the caller's own follow. The code
    // box finds its seek list by name, so seekList must be a registered one.
    std::vector criteria{
        firstWith(field(table.partner(), party + "代號").lookup(seekList, table.partner())),
        firstWith(field(table.idno, "統一編號")),
        beginningWith(field(table.tel1, "電        話")),
        containing(field(table.title(), party + "名稱").chinese()),
    };
    criteria.insert(criteria.end(), further.begin(), further.end());
    return criteria;
}

// A customer is found when any of the four addresses contains the text, and appears once even if
// several do. The order follows the company address in every case, also for one found by a
// delivery address.
Query customersAt(const QString& address)
{
    return from(customer)
        .where(contains(customer.addressc, address) || contains(customer.addresss, address) ||
               contains(customer.addresss2, address) || contains(customer.addresss3, address))
        .orderBy({customer.addressc});
}

// The address criterion here looks at the company address only, unlike the one in outpcsfmt. The
// list for lastList is given by pointer, so it has to be an object that lasts as long as the
// window's definition.
const SearchWindow ctmsfmt{
    .name = "ctmsfmt",
    .caption = "客戶主檔查詢視窗",
    .criteria =
        criteriaOf(customer, "客戶", "seekctm",
                   {containing(field(customer.addressc, "公司地址")),
                    allWith(field(customer.salesno, "業務代號").lookup("seeksales", st::sales.salesno),
                            customer.ctmno)}),
    .list = lookctm,
    .lastList = &lookcsales,
};

// Passes customersAt as the query for the address box, so text found only in the third delivery
// address still brings up the customer, although the caption speaks of the company address.
const SearchWindow outpcsfmt{
    .name = "outpcsfmt",
    .caption = "客戶資料查詢視窗",
    .criteria =
        criteriaOf(customer, "客戶", "seekctm", {{field(customer.addressc, "公司地址"), customersAt}}),
    .list = lookctm,
    .alwaysLists = true,
    .oneBoxAtATime = true,
};

const SearchWindow supssfmt{
    .name = "supssfmt",
    .caption = "廠商資料查詢",
    .criteria = criteriaOf(supplier, "廠商", "seeksup", {containing(field(supplier.addressc, "公司地址"))}),
    .list = looksup,
    .alwaysLists = true,
    .oneBoxAtATime = true,
};

// Builds the browse list for either party. The name has two captions: nameHeading stands over the
// column, spaced out to suit its width, and nameCaption is used among the sort orders.
BrowseList browseListOf(const char* name, const char* caption, const PartnerTable& table,
                        const char* codeCaption, const char* nameCaption, const char* nameHeading,
                        const Inputs& furtherAddresses)
{
    Inputs columns{
        {table.partner(), codeCaption},
        {table.title(), nameHeading},
        telephone(table.tel1, "電      話"),
        telephone(table.fax1, "傳       真"),
        {table.idno, "統一編號"},
        {table.addressc, "公司地址"},
        {table.addressr, "發票地址"},
        {table.addresss, "送 貨 地 址 1"},
    };
    // Puts two columns into one text: pay type 1 gives 貨到 and any other value 月結, so type 2 with
    // 30 days reads 月結30期票. The list keeps this function, so the table must outlive it.
    const auto terms = [&table](const Row& row) {
        return QString(row[table.paytype] == 1 ? "貨到" : "月結") + row[table.payday].toString() + "期票";
    };
    // Inserted at this point so that the further addresses stand right after the first delivery
    // address and before the contact person.
    columns.insert(columns.end(), furtherAddresses.begin(), furtherAddresses.end());
    columns.insert(columns.end(), {{table.attention, "聯絡人"},
                                   telephone(table.mobtel, "行動電話"),
                                   shown("付款方式", terms).chars(12),
                                   {table.debtday, "結帳日"},
                                   {table.email, "E-MAIL"}});
    return {.name = name,
            .caption = caption,
            .source = table,
            .columns = columns,
            .sorts = {{codeCaption, table.partner()},
                      {nameCaption, table.title()},
                      {"統一編號", table.idno},
                      {"電話", table.tel1},
                      {"傳真", table.fax1},
                      {"公司地址", table.addressc}}};
}

// Customers have two more delivery addresses to show; the supplier list below passes none.
const BrowseList lookctmbrs =
    browseListOf("lookctmbrs", "客戶基本資料瀏覽", customer, "客戶代號", "客戶名稱", "客  戶  名  稱",
                 {{customer.addresss2, "送 貨 地 址 2"}, {customer.addresss3, "送 貨 地 址 3"}});

const BrowseList looksupbrs =
    browseListOf("looksupbrs", "廠商基本資料瀏覽", supplier, "廠商代號", "廠商名稱", "廠  商  名  稱", {});

} // namespace

WORKSHOP_SCREENS(masters_partner_lists)
{
    // The search windows name seekctm, seeksup and seeksales as plain text, so the compiler does
    // not notice when one is left out here.
    registry.declare(seekctm, lookctm, lookcsales, ctmsfmt, outpcsfmt, lookctmbrs);
    registry.declare(seeksup, looksup, supssfmt, looksupbrs, seeksales);
}

} // namespace workshop
