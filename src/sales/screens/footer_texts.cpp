// The footer texts that a sales slip prints under its lines: eight lines under a code of two characters.
#include "framework/pick_list.h"
#include "framework/record_screen.h"
#include "framework/registry.h"
#include "schema/trade/codes.h"

namespace workshop {
namespace {

using st::sig;

class sig_screen : public RecordScreen {
public:
    explicit sig_screen(const Opening& opening)
        : RecordScreen(
              opening,
              {.caption = "單尾說明建立系統", .key = sig.signo, .adjustable = false, .help = "footer_texts"})
    {
        const TextField* lines[] = {&sig.line_1, &sig.line_2, &sig.line_3, &sig.line_4,
                                    &sig.line_5, &sig.line_6, &sig.line_7, &sig.line_8};
        Elements form{key(sig.signo, "單尾編號").lookup("seeksig")};
        for (int line = 0; line < 8; ++line)
            form.push_back(field(*lines[line], "說 明 " + QString::number(line + 1)).phrases().chars(60));
        setForm(Group{"單尾說明", form});
    }
};

const PickList seeksig{
    .name = "seeksig",
    .caption = "單尾選擇視窗",
    .source = st::sig_sv,
    .columns = {{sig.signo, "單尾編號"}, field(sig.line_1, "說       明").chars(40)},
};

} // namespace

WORKSHOP_SCREENS(sales_footer_texts)
{
    // No menu entry opens it: the trading desktop's button does, under a function of the desktop's own.
    registry.add<sig_screen>("sig", RightsKey{13, 1});
    registry.declare(seeksig);
}

} // namespace workshop
