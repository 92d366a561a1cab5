/*
 * Shows the adjustment window that a catalogue entry describes and starts the tool for the chosen
 * item: the designer for a layout, the script editor for captions or an export. The two selections
 * are kept as indexes into the entry's choices and variants, and runChoice turns them into a
 * layout or script name. editScript checks that the file is there, opens the editor and then
 * compiles; it can also be called from other screens. Registration makes one window for each
 * catalogue entry, and a general one that learns its screen from the value it is opened with.
 */
#include "reports/adjust/adjustment_window.h"

#include "framework/script.h"
#include "framework/theme.h"
#include "reports/adjust/caption_scripts.h"
#include "reports/adjust/catalogue.h"
#include "reports/adjust/script_editor.h"
#include "reports/designer/designer.h"

namespace workshop {
namespace {

using Item = Adjustment::Choice;

QWidget* decoration()
{
    auto* picture = new QLabel;
    picture->setPixmap(icon("adjust").pixmap(48, 48));
    picture->setMargin(10);
    picture->setAlignment(Qt::AlignTop);
    return picture;
}

bool exists(const Installation& installation, const QString& script)
{
    return QFile::exists(installation.path(scriptFile(script)));
}

class AdjustmentWindow : public Screen {
public:
    // The base class reads the caption before the parameter is moved from; everything after that
    // has to use m_adjustment.
    AdjustmentWindow(const Opening& opening, Adjustment adjustment)
        : Screen(withAdjustRight(opening), adjustment.caption, Mode::Edit),
          m_adjustment(std::move(adjustment)),
          pFuture2(opening.value.isEmpty() ? m_adjustment.screen : opening.value.trimmed())
    {
        QStringList captions;
        for (const Item& choice : m_adjustment.choices)
            captions << choice.caption;
        Elements parts{
            decoration(),
            Group{"調  整  項  目", field(m_choice, "").named("Opkey1").options(captions, 0).stacked()}};
        // Without variants there is no second group and m_variant stays 0, which fits the single
        // layout that a rule gives.
        if (!m_adjustment.variants.empty())
            parts.push_back(Group{m_adjustment.variantHeading, variantField()});
        setForm(Across(parts));
        // One size for the family, whatever the length of the choices, as far as they fit.
        setPreferredSize(400, 200);
        setFooter({}, {button("確定", [this] { runChoice(); }).icon("ok").functionKey(Qt::Key_F3).primary(),
                       button("關閉", [this] { accept(); }).icon("close")});
    }

private:
    Input variantField()
    {
        // Clear stands for the first variant and set for the second. The caption comes from the
        // second because ticked() leaves the first one without a caption.
        if (m_adjustment.isTick)
            return field(m_variant, m_adjustment.variants.back().caption).named("Chkbox1").tick();
        QStringList captions;
        for (const auto& [caption, target, remark] : m_adjustment.variants)
            captions << (remark.isEmpty() ? caption : caption.trimmed() + "　" + remark);
        return field(m_variant, "").named("Opkey2").options(captions, 0).stacked();
    }

    // An export script is named after the opener, not after the choice: opened from poutrv, it is
    // ex_poutrv.
    void runChoice()
    {
        const Item& choice = m_adjustment.choices.at(m_choice);
        if (choice.kind == Item::Report)
            design(m_adjustment.layouts(settings()).at(m_variant));
        else if (choice.kind == Item::Screen)
            editCaptions("Scr_" + screenOf(choice));
        else
            editScript(*this, "ex_" + pFuture2, "S匯出檔(%1),不存在", true);
    }

    // Variants name screens only in a window that offers no report; elsewhere they name layouts
    // and are passed over here. In the registry window the first variant therefore leads to
    // Scr_newsvevent.
    QString screenOf(const Item& choice) const
    {
        if (!m_adjustment.variants.empty() && !m_adjustment.offers(Item::Report))
            return m_adjustment.variants.at(m_variant).target;
        return choice.screen.isEmpty() ? m_adjustment.screen : choice.screen;
    }

    void design(const QString& layout)
    {
        if (!layout.isEmpty())
            LayoutDesigner(child("layoutdesigner", layout), m_adjustment.printedBy).run();
    }

    void editCaptions(const QString& script)
    {
        // No start writes a starter for a screen without a window of its own, so the editor offers one.
        if (name() == "scr_stdadj" && !exists(installation(), script))
            open("scripteditor", script);
        else
            editCaptionScript(*this, script, m_adjustment.compiles);
    }

    // Must stay declared before pFuture2, whose initialiser reads the screen from it; members are
    // initialised in the order of declaration.
    const Adjustment m_adjustment;
    const QString pFuture2; ///< the report screen that opened it
    int m_choice = 0;
    int m_variant = 0;
};

} // namespace

void editScript(Screen& opener, const QString& script, const QString& missing, bool compiles)
{
    // The check comes before the editor opens, so a missing script is refused with its path, such
    // as prg\ex_poutrv.prg, filled into the text.
    if (!exists(opener.installation(), script))
        throw Refusal(QString(missing).replace("%1", scriptFile(script)));
    opener.open("scripteditor", script);
    if (!compiles)
        return;
    opener.msgbox("S請按確定鈕開始編譯程式!");
    // A mistake in the script is shown to the user and goes no further; other exceptions pass on
    // to the caller.
    try {
        compileScript(opener.installation(), script);
    } catch (const ScriptError& mistake) {
        opener.msgbox("W" + mistake.message());
    }
}

void editCaptionScript(Screen& opener, const QString& script, bool compiles)
{
    editScript(opener, script, "S欄位名稱調整檔(%1),不存在", compiles);
}

WORKSHOP_SCREENS(reports_adjustment_window)
{
    // The factory keeps a reference into the catalogue, which holds because adjustments() returns
    // a static vector. Each window then gets its own copy.
    for (const Adjustment& adjustment : adjustments())
        registry.add(adjustment.window(), [&adjustment](const Opening& opening) {
            return std::make_unique<AdjustmentWindow>(opening, adjustment);
        });
    // Its value is the caption script's name: "Scr_" and the screen's.
    registry.add("scr_stdadj", [](const Opening& opening) {
        // Dropping the four characters of the prefix turns Scr_ctm into ctm.
        return std::make_unique<AdjustmentWindow>(opening, generalAdjustment(opening.value.mid(4)));
    });
    registry.add<ScriptEditor>("scripteditor");
    registry.add<LayoutDesigner>("layoutdesigner");
}

} // namespace workshop
