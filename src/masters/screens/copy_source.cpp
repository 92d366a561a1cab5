#include "masters/screens/copy_source.h"

#include "framework/dialog.h"

namespace workshop {
namespace {

class CopySourceDialog : public Dialog {
public:
    CopySourceDialog(const Opening& opening, const CopySource& declared) : Dialog(opening, declared.caption)
    {
        setPreferredSize(320, 0);
        setDialog(Group{
            "", field(m_key, declared.keyCaption).like(declared.key).lookup(declared.lookup, declared.key)});
    }

private:
    void confirm() override { isBlank(m_key) ? reject() : finish(trimmedRight(m_key)); }

    QString m_key;
};

} // namespace

std::unique_ptr<Screen> CopySource::make(const Opening& opening) const
{
    return std::make_unique<CopySourceDialog>(opening, *this);
}

Button CopySource::buttonFor(Screen& screen, Row& target, const QString& text) const
{
    const auto copy = [this, &screen, &target] {
        if (isBlank(target[key]))
            throw Refusal(blankKey);
        const auto chosen = screen.open(name);
        if (const auto source = chosen ? screen.store().find(key, *chosen) : std::nullopt)
            for (const Column& column : copied)
                target.setValue(column, source->value(column));
    };
    return button(text, copy).icon("copy").key('Q').tip("從另一筆資料帶入").whileEditing();
}

} // namespace workshop
