/*
 * Asks for one code, typed into a scratch row that is not written here; confirm() tests it and
 * hands it to the opener through finish().
 */
#include "framework/code_prompt.h"

#include "framework/dialog.h"

namespace workshop {
namespace {

class CodePromptWindow : public Dialog {
public:
    // m_typed is built from m_code's table, so m_code must stay declared first.
    CodePromptWindow(const Opening& opening, const CodePrompt& declared)
        : Dialog(opening, declared.caption, Mode::New), m_code(*declared.box.spec().column),
          m_typed(m_code.table()), m_blankCode(declared.blankCode), m_isKey(declared.box.spec().primaryKey)
    {
        bindRow(m_typed);
        setPreferredSize(380, 0);
        setDialog(Group{"", declared.box});
    }

private:
    void confirm() override
    {
        const QString code = toText(m_typed.value(m_code));
        if (m_blankCode && isBlank(code))
            throw Refusal(m_blankCode);
        // Tested only when a refusal for blanks is declared and the box is a key; the lookup uses
        // the normalised form of the code.
        if (m_blankCode && m_isKey && store().has(m_code, m_code.normalised(code)))
            throw Refusal(
                installation().wording("W此編號已存在檔內", "WThis number already exists within the file"));
        finish(code);
    }

    const Column& m_code;
    Row m_typed;
    const char* m_blankCode;
    bool m_isKey;
};

} // namespace

std::unique_ptr<Screen> CodePrompt::make(const Opening& opening) const
{
    return std::make_unique<CodePromptWindow>(opening, *this);
}

} // namespace workshop
