/*
 * Builds the parts that the customer and supplier forms share, working through a PartnerTable so
 * that the same code serves both. The handlers attached to boxes and buttons keep references to
 * the row and its columns, and read the row when a key or button is pressed, not when the form is
 * built. The address boxes are tied together: each can copy from the others and can be extended
 * from the address window.
 */
#include "masters/screens/partner_form.h"

#include "masters/rules/partner.h"
#include "masters/screens/contact_windows.h"
#include "masters/screens/own_fields.h"

namespace workshop {
namespace {

constexpr size_t addressesFilledByF4 = 3;

// Gives one address box its copy keys. F4 pushes its text out to others, while F5 onwards pull
// text in. The list must hold at least three boxes, because F4 indexes the first three, and at
// most eight, because the keys run from F5 to F12.
void addCopyKeys(Input& box, const TextField& own, const std::vector<AddressBox>& all)
{
    box.onKey(Qt::Key_F4, [&own, all](Row& row) {
        for (size_t place = 0; place < addressesFilledByF4; ++place)
            if (isBlank(row[all[place].column]))
                row.set(all[place].column, row[own]);
    });
    // The counter runs on through both loops. With four boxes F5 to F8 copy and F9 to F12 are
    // given empty handlers. A box also has a key for itself, which changes nothing.
    int key = Qt::Key_F5;
    // The handler binds to the column itself and not to the AddressBox, so it stays valid after
    // the list of boxes is gone.
    for (const AddressBox& source : all)
        box.onKey(Qt::Key(key++), [&own, &column = source.column](Row& row) { row.set(own, row[column]); });
    // Among keys that copy, a slip of the finger must not save or jump.
    box.onKey(Qt::Key_F3, [] {});
    for (; key <= Qt::Key_F12; ++key)
        box.onKey(Qt::Key(key), [] {});
}

// Returns the typed text with the chosen address put behind it, or nothing when the window gives
// no address. The typed part is trimmed first, so "A " and "B" give "AB".
std::optional<QString> extendAddress(const PartnerForm& form, const TextField& column, const QString& typed)
{
    const auto address = form.screen.open(addressWindow);
    if (!address)
        return std::nullopt;
    // Columns are compared by identity, so only the company address sets the postcode, and one
    // already entered is kept.
    if (&column == &form.table.addressc && isBlank(form.row[form.table.areano]))
        form.row.set(form.table.areano, postcodeOf(*address));
    return typed.trimmed() + *address;
}

} // namespace

// The short name is filled on leaving the box, once the name has been typed. Only the table's main
// name gets F7, so that the key leads to a single box when the form has further names.
Input PartnerForm::name(const TextField& column, const QString& caption) const
{
    Input box = field(column, caption).chinese().onLeave([&column, &table = table](Row& partner) {
        fillShortName(partner, table, column);
    });
    return &column == &table.title() ? box.focusKey(Qt::Key_F7) : box;
}

std::vector<Input> PartnerForm::addresses(const std::vector<AddressBox>& boxes, const QString& tip) const
{
    std::vector<Input> made;
    for (const AddressBox& box : boxes) {
        // Copies the PartnerForm, whose members are all references, so the search button still
        // works when the form object is gone.
        const auto extend = [form = *this, &column = box.column](const QString& typed) {
            return extendAddress(form, column, typed);
        };
        made.push_back(field(box.column, box.caption)
                           .chinese()
                           .tip(tip)
                           .search(extend, "按此鈕將出現地址輸入法", addressWindow));
        addCopyKeys(made.back(), box.column, boxes);
    }
    return made;
}

Element PartnerForm::contacts(const Elements& further, bool withPhrases) const
{
    // Only telephone and fax numbers pass through here, so withPhrases has no effect on the mobile
    // number or the e-mail.
    const auto number = [=](const Column& column, const char* caption) {
        return withPhrases ? field(column, caption).phrases() : field(column, caption);
    };
    Elements rows{
        Across{field(table.attention, "聯  絡  人").chinese(), field(table.mobtel, "行        動")},
        number(table.tel1, "電        話").then(number(table.tel2, "/")),
        number(table.fax1, "傳        真").then(number(table.fax2, "/")),
        field(table.email, "E_MAIL"),
    };
    rows.insert(rows.end(), further.begin(), further.end());
    return Group("聯絡方式", rows);
}

Element PartnerForm::contactButtons(const QString& kind, const TextField& tellist) const
{
    Workspace& workspace = screen.workspace();
    // A function and not a finished Party, so that the mail and note windows get the name and
    // address as they stand in the row when the button is pressed.
    const auto party = [kind, &row = row, &table = table] {
        return Party{kind, row[table.partner()], row[table.title()], row[table.email]};
    };
    const auto mail = [&workspace, party] { mailWindow.open(workspace, party()); };
    const auto message = [&workspace, party] { phoneMessageWindow.open(workspace, party()); };
    const auto text = [&workspace, &row = row, &table = table] {
        textMessageWindow.open(workspace, {row[table.mobtel]});
    };
    const auto dial = [&workspace, &row = row, &table = table, &tellist] {
        const QStringList numbers = dialList(row, table, tellist);
        // Refused here so that the dialling window never opens without a number.
        if (numbers.isEmpty())
            throw Refusal("S 未輸入任何電話可以撥號");
        dialWindow.open(workspace, {numbers});
    };
    return Stack{Across{
        button("傳郵件", mail).icon("mail").key('N').opens(mailWindow.name).whileBrowsing(),
        button("傳簡訊", text).icon("message").key('G').opens(textMessageWindow.name).whileBrowsing(),
        button("留言", message).icon("note").key('W').opens(phoneMessageWindow.name),
        button("撥號", dial).icon("phone").key('T').opens(dialWindow.name),
    }};
}

Element PartnerForm::terms(const Elements& further) const
{
    Elements rows{
        Across{field(table.paytype, "付款方式").options({"貨到", "月結"}),
               field(table.payday, "天期票").between(0, 999)},
        Across{field(table.debtday, "結 帳 日").between(0, 31), field(table.credit, "信用額度")},
    };
    rows.insert(rows.end(), further.begin(), further.end());
    return Group("交易條件", rows);
}

Element PartnerForm::remarksAndOwnFields(const OwnFields& options) const
{
    // The order must match that of the options, since ownFieldBoxes pairs them by place.
    const Columns columns{table.udcname1, table.udcname2, table.udcname3, table.udcname4, table.udcname5};
    // The first line takes three boxes and the second the rest, so five switched on make 3 and 2.
    // The second can hold something only when the first is full, which is why testing the first is
    // enough to tell that there are none.
    std::array<Elements, 2> lines;
    for (const Input& box : ownFieldBoxes(screen.settings(), options, columns))
        lines[lines[0].size() < 3 ? 0 : 1].push_back(box);
    const Group remarks{"", field(table.rem, "備        註").memo(2).phrases().chinese()};
    if (lines[0].empty())
        return remarks;
    Elements rows{Across(lines[0])};
    if (!lines[1].empty())
        rows.push_back(Across(lines[1]));
    return Across{remarks.stretch(1), Group("", rows).stretch(1)};
}

Columns copiedColumns(const PartnerTable& table, const Columns& further)
{
    // The code of the partner and its postcode are not among these, so a caller that wants them
    // copied has to pass them in further.
    Columns columns{table.title(),   table.addressr,  table.addressc, table.addresss, table.email,
                    table.tel1,      table.tel2,      table.fax1,     table.fax2,     table.paytype,
                    table.payday,    table.debtday,   table.rem,      table.idno,     table.shortname,
                    table.president, table.attention, table.mobtel,   table.credit,   table.countryno};
    columns.insert(columns.end(), further.begin(), further.end());
    return columns;
}

} // namespace workshop
