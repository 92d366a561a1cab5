// The address window, which puts an address together from the address tree and word buttons, and the
// picker of one level of the tree.
#include "admin/rules/address_tree.h"
#include "admin/screens/address_screens.h"
#include "framework/dialog.h"
#include "framework/form_controls.h"
#include "framework/registry.h"

namespace workshop {
namespace {

const auto& tree = st::addr;

class getaddr : public Dialog {
public:
    explicit getaddr(const Opening& opening) : Dialog(opening, "地址輸入法")
    {
        using Level = AddressComposer::Level;
        const auto level = [this](const QString& caption, Level which, char letter) {
            return Element(button(caption, [this, which] { pick(which); }).key(letter));
        };
        const auto words = [this](const QStringList& captions) {
            Elements row;
            for (const QString& word : captions)
                row.push_back(button(word, [this, word] { append(word); }).named("word" + word));
            return Across(row);
        };
        setPreferredSize(720, 0);
        setDialog(Stack{
            Group{"", field(m_composer.text, "地址").width(200).chars(60).chinese().named("address")},
            Across{level("縣   市", Level::County, '1'), level("鄉鎮市區", Level::District, '2'),
                   level("路 村 街", Level::Road, '3')},
            words({"縣", "市", "鄉", "鎮", "區", "村", "里", "街", "路", "段", "巷", "弄", "號", "樓", "室"}),
            words({"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "佰", "仟"}),
            words({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "之", "零", "拾", "萬"}),
        });
    }

private:
    void pick(AddressComposer::Level level)
    {
        if (const auto node = seekcity1.pickRow(*this, childrenOf(m_composer.parentFor(level))))
            m_composer.picked(level, *node);
        backToAddress();
    }

    void append(const QString& word)
    {
        m_composer.append(word);
        backToAddress();
    }

    /// With the caret behind the address, so that typing goes on from there.
    void backToAddress()
    {
        refresh();
        for (Control* control : focusChain().controls())
            if (auto* box = dynamic_cast<FieldControl*>(control); box && box->entry.isCalled("address")) {
                focus(*control);
                box->entry.editor().activate(true);
            }
    }

    void confirm() override { finish(m_composer.text); }

    AddressComposer m_composer;
};

} // namespace

const PickList seekcity1{
    .name = "seekcity1",
    .caption = "縣市資料瀏覽",
    .source = st::addr_sv,
    .columns = {field(tree.name, "縣市名稱"),
                shown("備註", [](const Row& node) { return node[st::addr.scoop].trimmed(); }).chars(40)},
};

WORKSHOP_SCREENS(admin_address_window)
{
    registry.add<getaddr>("getaddr");
    registry.declare(seekcity1);
}

} // namespace workshop
