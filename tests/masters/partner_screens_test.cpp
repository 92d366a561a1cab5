/*
 * Drives the customer and supplier screens, their searches and the quick add through a simulated
 * person, then compares boxes, prompts and stored rows. Each test starts from two customers and
 * adds suppliers itself where it needs them. Prompts collect in the prompter until takeMessages
 * hands them over, and answers to its questions are set before the step that asks them. Address,
 * dialling and mail windows are replaced in the registry, so that a test sees their arguments and
 * decides their answer.
 */
#include "common/options/masters.h"
#include "framework/dialog.h"
#include "masters/rules/partner.h"
#include "masters/screens/contact_windows.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"
#include "support/screens/screen_test.h"

namespace workshop {
namespace {

using namespace testing;
const auto& ctm = st::ctm;

struct Partners : ScreenTest {
    Partners()
    {
        add(ctm, {{ctm.ctmno, "C1"},
                  {ctm.ctmname, "王小明"},
                  {ctm.tel1, "0422"},
                  {ctm.addressc, "台中市"},
                  {ctm.salesno, "S1"},
                  {ctm.usecredit, 500},
                  {ctm.discrate, 90}});
        // C10 holds the awkward values: a code that begins with C1, a % in the name, no first
        // phone, a delivery address but no company address, and a phone list with an empty entry.
        add(ctm, {{ctm.ctmno, "C10"},
                  {ctm.ctmname, "100%汽車"},
                  {ctm.tel2, "0233"},
                  {ctm.idno, "12345678"},
                  {ctm.addresss3, "花蓮市"},
                  {ctm.tellist, "0911,,0922"}});
    }

    /// Puts a window that answers at once in the place of one from a later folder.
    void standIn(const QString& name, std::function<QString(const Opening&)> answer);
};

// Stands in for a real window: it takes the prepared answer and finishes with it as soon as it is
// started, so the screen that opened it goes on without a key press.
struct AnswersAtOnce : Dialog {
    AnswersAtOnce(const Opening& opening, QString answer) : Dialog(opening, ""), m_answer(std::move(answer))
    {
    }
    void started() override { finish(m_answer); }
    QString m_answer;
};

void Partners::standIn(const QString& name, std::function<QString(const Opening&)> answer)
{
    Registry others;
    for (const QString& other : registry.names())
        if (const auto* registered = registry.find(other); other != name)
            others.add(other, registered->make, registered->key);
    // The function is captured by value because the registry keeps it after this call returns. It
    // runs when the window is made, so a test that captures its own variables by reference can
    // change the answer between two openings.
    others.add(name, [answer](const Opening& opening) {
        return std::make_unique<AnswersAtOnce>(opening, answer(opening));
    });
    registry = others;
}

TEST_F(Partners, ANewCustomerNeedsACodeAndTakesItsShortNameFromTheFirstNameLeft)
{
    // Both saving and copying are refused while the code is blank, each with its own wording.
    person.open("ctm").press("新增").key(Qt::Key_F3).press("覆製");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("客戶代號無法為空白,故不可存檔", "客戶代號無法為空白"));
    EXPECT_TRUE(workspace._xTelstatus);

    prompter.answer("是否繼續", Answer::No);
    person.keys("C2\nA大安汽車行\n大安股份有限公司\n").key(Qt::Key_F3).press("離開");
    // The short name is cut from the first name, A大安汽車行 to A大安汽, and the longer name typed after
    // it does not replace it.
    EXPECT_THAT(stored(ctm.shortname, ctm.ctmno == "C2"), ElementsAre("A大安汽"));
    EXPECT_FALSE(workspace._xTelstatus);
}

TEST_F(Partners, FunctionKeysCopyAmongTheAddressesAndDoNothingElseThere)
{
    person.open("ctm")
        .press("新增")
        .enter("發票地址", "甲")
        .type("送貨地址1", "乙")
        .key(Qt::Key_F4)
        .key(Qt::Key_F3);
    person.click("送貨地址3").key(Qt::Key_F5).click("送貨地址1").key(Qt::Key_F8);
    QStringList addresses;
    for (const char* box : {"發票地址", "公司地址", "送貨地址1", "送貨地址2", "送貨地址3"})
        addresses << person.text(box);
    // 乙 has moved from the first delivery address to the company address, and 甲 has been copied to
    // the third delivery address.
    EXPECT_THAT(addresses, ElementsAre("甲", "乙", "", "", "甲"));
    // F3 normally saves, and with the code still blank that would have brought a refusal. No
    // message means that it did not try to save from an address box.
    EXPECT_THAT(prompter.takeMessages(), IsEmpty());

    person.closeAll().open("sup").press("新增").type("工廠地址", "丙").key(Qt::Key_F8).key(Qt::Key_F4);
    EXPECT_EQ(person.text("公司地址") + person.text("工廠地址"), "丙丙");
    EXPECT_EQ(person.text("建檔日期"), "113.05.01");
}

TEST_F(Partners, TheAddressWindowAppendsAndGivesTheCompanyItsPostcode)
{
    QString address = "北屯區";
    standIn(addressWindow, [&](const Opening&) { return address; });
    person.open("ctm").press("修改").click("公司地址").key(Qt::Key_F2, Qt::ShiftModifier);
    // The answer is appended to 台中市, which was already there. It begins with no digits, so the
    // postcode stays empty.
    EXPECT_EQ(person.text("郵遞區號") + person.text("公司地址"), "台中市北屯區");
    address = "406台中市";
    person.click("發票地址").key(Qt::Key_F2, Qt::ShiftModifier);
    // The same window answers with a postcode here, but for the invoice address; only the company
    // address passes its postcode on, as the next step shows.
    EXPECT_EQ(person.text("郵遞區號"), "");
    person.type("公司地址", "").key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(person.text("郵遞區號"), "406");
}

TEST_F(Partners, CopyingTakesTheTermsButNotTheCodeOrTheCreditInUse)
{
    prompter.answer("是否繼續", Answer::No);
    // The second 客戶代號 is the code to copy from. The first F3 then confirms the copy and the second
    // saves the new customer under C2.
    person.open("ctm").press("新增").type("客戶代號", "C2").press("覆製").type("客戶代號", "C1");
    person.key(Qt::Key_F3).key(Qt::Key_F3);
    // Name and discount come from C1, while its 500 of credit in use becomes 0.
    EXPECT_EQ(fieldsOf(*store.find(ctm.ctmno, QString("C2")), {ctm.ctmname, ctm.discrate, ctm.usecredit}),
              "王小明 90 0");
}

TEST_F(Partners, ANewSupplierIsCopiedWithoutItsPostcodeAndWantsACodeThatIsStillFree)
{
    const auto& sup = st::sup;
    add(sup, {{sup.supno, "V1"},
              {sup.supname, "穗益材料"},
              {sup.areano, "408"},
              {sup.curtype, "USD"},
              {sup.udcname1, "甲等"},
              {sup.payday, 30}});
    prompter.answer("是否繼續", Answer::No);
    person.open("sup").press("新增").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("廠商代號無法為空白,故不可存檔"));
    person.type("廠商代號", "V2").press("複製").type("廠商代號", "V1").key(Qt::Key_F3);
    // V2 was free when it was typed and is taken only now, so the check has to be made again at
    // the moment of saving.
    add(sup, {{sup.supno, "V2"}});
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此編號已存在檔內"));
    person.type("廠商代號", "V3").key(Qt::Key_F3);
    // The three spaces before the date enclose two empty fields: neither the postcode 408 nor 甲等
    // was copied. The date is the working day.
    EXPECT_EQ(fieldsOf(*store.find(sup.supno, QString("V3")),
                       {sup.supname, sup.payday, sup.curtype, sup.areano, sup.udcname1, sup.datadate}),
              "穗益材料 30 USD   2024/05/01");
}

TEST_F(Partners, TheSupplierSearchListsEveryMatchOfPhoneNameOrCompanyAddress)
{
    const auto& sup = st::sup;
    add(sup, {{sup.supno, "V1"}, {sup.supname, "穗益"}, {sup.tel1, "0422"}, {sup.addresss, "台中市"}});
    add(sup, {{sup.supno, "V2"}, {sup.supname, "禾昇"}, {sup.idno, "12345678"}, {sup.addressc, "彰化縣"}});
    // Phone, name and address show a list even for a single match or none, whereas 統一編號 answers at
    // once. V1 has 台中市 in addresss, so a search by company address does not find it.
    const struct {
        const char *box, *text;
        QStringList listed;
        std::optional<QString> found;
    } cases[] = {
        {"電話", "04", {"V1"}, "V1"},
        {"廠商名稱", "禾", {"V2"}, "V2"},
        {"公司地址", "台中", {}, std::nullopt},
        {"統一編號", "12345678", {}, "V2"},
    };
    for (const auto& [box, text, listed, found] : cases) {
        SCOPED_TRACE(box);
        person.open("supssfmt").type(box, text).key(Qt::Key_F3);
        if (QString(box) != "統一編號") {
            EXPECT_EQ(person.column("廠商代號"), listed);
            person.key(listed.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        }
        EXPECT_EQ(person.top(), "");
        EXPECT_EQ(person.result, found);
    }
}

TEST_F(Partners, ContactWindowsAreToldWhoIsShown)
{
    QStringList told;
    standIn(dialWindow.name, [&](const Opening& opening) {
        told << dialWindow.argumentsIn(opening).numbers;
        return QString();
    });
    standIn(mailWindow.name, [&](const Opening& opening) {
        const Party party = mailWindow.argumentsIn(opening);
        told << party.cTtype + party.cTno + party.cTname;
        return QString();
    });
    person.open("ctm", "C10").press("撥號").press("傳郵件").press("新增").press("撥號");
    // The empty first phone and the gap in 0911,,0922 are left out. The last 撥號, on a blank new
    // customer, opens no window and adds nothing here.
    EXPECT_THAT(told, ElementsAre("0233", "0911", "0922", "客戶C10100%汽車"));
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("未輸入任何電話可以撥號"));
    EXPECT_FALSE(person.isEnabled("傳郵件"));
}

TEST_F(Partners, OwnFieldsShowUnderTheWorkshopsCaptionsAndStillFitASmallDisplay)
{
    for (const OwnField& own : option::customerOwnFields)
        settings.set(own.shown, true);
    settings.set(option::customerOwnFields[1].caption, "介紹人");
    prompter.answer("是否繼續", Answer::No);
    // The first box still has its standard caption because only the second was renamed. Leaving it
    // leads to the second, which takes 乙 and is stored in udcname2.
    person.open("ctm").press("修改").enter("自定(C1)", "甲").keys("乙").key(Qt::Key_F3);
    EXPECT_EQ(person.text("介紹人"), "乙");
    EXPECT_THAT(stored(ctm.udcname2), ElementsAre("乙", ""));
    // The size is measured with all own fields shown, when the window needs the most room.
    EXPECT_LE(person.window()->minimumSizeHint().width(), 1350);
    EXPECT_LE(person.window()->minimumSizeHint().height(), 690);
}

TEST_F(Partners, TheTwoCustomerSearchesDifferInAddressesAndInWhenTheyList)
{
    // The ctmsfmt searches return their single match without a list; outpcsfmt lists even one
    // match by phone or address, but not by code. It also looks in delivery addresses, so 市 finds
    // C10 through 花蓮市, which ctmsfmt misses. Code and 統一編號 must be whole: C1 does not bring C10,
    // and 1234 finds nothing.
    const struct {
        const char *window, *box, *text;
        QStringList listed;
        std::optional<QString> found;
    } cases[] = {
        {"ctmsfmt", "電話", "04", {}, "C1"},
        {"ctmsfmt", "客戶名稱", "%", {}, "C10"},
        {"ctmsfmt", "公司地址", "花蓮", {}, {}},
        {"outpcsfmt", "客戶代號", "C1", {}, "C1"},
        {"outpcsfmt", "統一編號", "1234", {}, {}},
        {"outpcsfmt", "電話", "04", {"C1"}, "C1"},
        {"outpcsfmt", "公司地址", "市", {"C10", "C1"}, "C10"},
    };
    for (const auto& [window, box, text, listed, found] : cases) {
        SCOPED_TRACE(std::string(window) + box);
        person.open(window).type(box, text).key(Qt::Key_F3);
        if (!listed.isEmpty()) {
            EXPECT_EQ(person.column("客戶代號"), listed);
            person.key(Qt::Key_Return);
        }
        EXPECT_EQ(person.top(), "");
        EXPECT_EQ(person.result, found);
    }
}

TEST_F(Partners, QuickAddRefusesABlankCodeAndOneTakenMeanwhileAndThenIsTheChoice)
{
    person.open("outpcsfmt")
        .type("客戶名稱", "林")
        .key(Qt::Key_F3)
        .press("新增")
        .key(Qt::Key_F3)
        .keys("C3\n林美玲");
    // Another user takes C3 while the quick add is open, so the refusal can come only from the
    // check made on saving.
    add(ctm, {{ctm.ctmno, "C3"}});
    person.key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("客戶代號無法為空白,故不可存檔", "此編號已存在檔內"));
    person.type("客戶代號", "C4").key(Qt::Key_F3);
    // The new customer becomes the result of the search from which the quick add was opened.
    EXPECT_EQ(person.result, "C4");
    EXPECT_THAT(stored(ctm.shortname, ctm.ctmno == "C4"), ElementsAre("林美玲"));
}

TEST_F(Partners, QuickAddStoresNothingForAUserWhomTheCustomersScreenDoesNotLetAdd)
{
    // The second digit withholds adding. The window still opens and takes input; the right is
    // looked up on each save, so the same window succeeds once the digit is 1 again.
    grant({2, 4}, "1011111111");
    person.open("newctm").enter("ctmno", "C9").type("ctmname", "王堃").key(Qt::Key_F3);
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_THAT(stored(ctm.ctmno, ctm.ctmno == "C9"), IsEmpty());
    grant({2, 4}, "1111111111");
    EXPECT_EQ(person.key(Qt::Key_F3).result, "C9");
}

TEST_F(Partners, SampleCustomersAreAddedOnce)
{
    ctmadd(installation);
    ctmadd(installation);
    // The range is compared as text, which leaves out the fixture's C1 and C10. A second run that
    // added again would not leave exactly 99.
    EXPECT_EQ(store.count(from(ctm).where(between(ctm.ctmno, QString("C00001"), QString("C00099")))), 99);
}

} // namespace
} // namespace workshop
