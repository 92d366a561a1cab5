#include "framework/code_prompt.h"

#include "framework/dialog.h"

namespace workshop {
namespace {

class CodePromptWindow : public Dialog {
public:
    CodePromptWindow(const Opening& opening, const CodePrompt& declared)
        : Dialog(opening, declared.caption, Mode::New), m_code(*declared.box.spec().column),
          m_typed(m_code.table())
    {
        bindRow(m_typed);
        setPreferredSize(380, 0);
        setDialog(Group{"", declared.box});
    }

private:
    void confirm() override { finish(toText(m_typed.value(m_code))); }

    const Column& m_code;
    Row m_typed;
};

} // namespace

std::unique_ptr<Screen> CodePrompt::make(const Opening& opening) const
{
    return std::make_unique<CodePromptWindow>(opening, *this);
}

} // namespace workshop
