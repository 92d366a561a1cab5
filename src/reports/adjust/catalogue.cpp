/*
 * Holds the table of adjustment windows and answers which layouts and screens each one covers.
 * Small builders make the entries, five functions list them by family, and adjustments() joins
 * these into one vector on first use. A layout comes either from a rule, which is asked with the
 * settings at hand, or from the targets of the variants. In a window without a report choice the
 * targets are screens instead, and offers() is what tells the two cases apart.
 */
#include "reports/adjust/catalogue.h"

#include "reports/layout/chosen_layouts.h"

namespace workshop {
namespace {

using Item = Adjustment::Choice;
using Rule = std::function<QString(const Settings&)>;
using Adjustments = std::vector<Adjustment>;

// An empty screen stands for the window's own, so only an item that edits another screen's
// captions has to name one.
Item captions(const QString& caption = "欄位名稱調整(Screen)", const QString& screen = {})
{
    return {Item::Screen, caption, screen};
}

// The name is copied into the rule, which outlives this call.
Rule always(const QString& layout)
{
    return [layout](const Settings&) { return layout; };
}

// No layout rule is given here, as these windows offer captions only. An entry that gets variants
// later, such as registry, uses them as screens.
Adjustment entry(const QString& screen, const QString& caption = "調整視窗",
                 std::vector<Item> choices = {captions(), captions()})
{
    return {screen, caption, std::move(choices)};
}

// The report item stands first and is therefore the one selected when the window opens. printedBy
// is handed on to the designer together with the layout.
Adjustment slip(const QString& screen, const QString& caption, const QString& choice, Rule layout,
                const QString& printedBy)
{
    return {screen, caption, {{Item::Report, choice}, captions()}, std::move(layout), printedBy};
}

// The order of the choices is the order on the window, with the layout selected at first. The
// export item needs no target, since its script is named after the opener.
Adjustment report(const QString& screen, Rule layout)
{
    return {screen,
            "調整處理視窗",
            {{Item::Report, "報表格式調整(Report)"}, captions(), {Item::Export, "匯出程式調整(Export)"}},
            std::move(layout)};
}

// Takes the literals in the tables. A function such as voucherLayout goes to the overload with a
// Rule instead, and is asked again each time the layouts are needed.
Adjustment report(const QString& screen, const char* layout)
{
    return report(screen, always(layout));
}

Adjustment oneOf(const QString& screen, std::vector<Adjustment::Variant> variants,
                 const QString& heading = {})
{
    // The empty rule matters: layouts() looks at the variants only when there is no rule.
    Adjustment window = report(screen, Rule());
    window.variants = std::move(variants);
    // Without a heading of its own the window keeps the one that Adjustment starts with.
    if (!heading.isEmpty())
        window.variantHeading = heading;
    return window;
}

Adjustment ticked(const QString& screen, const QString& tick, const QString& clear, const QString& set)
{
    // The order is fixed: index 0 is the clear box and index 1 the ticked one. For pdayrvp, clear
    // gives rpdayrvp and a tick gives rpdayrvp2. Only the second carries the caption, which the
    // window reads from the back of the list.
    Adjustment window = oneOf(screen, {{{}, clear}, {tick, set}});
    window.isTick = true;
    return window;
}

// The name is only a starting point; ledgerLayout settles the layout from it and the settings each
// time the rule is asked.
Adjustment ledger(const QString& screen, const QString& first)
{
    return report(screen, [first](const Settings& settings) { return ledgerLayout(settings, first); });
}

Adjustments entryScreens()
{
    const Item fields = captions("劃面欄位調整(Screen)");
    // The one entry here whose variants are screens: 掛號 edits the captions of newsvevent, 瀏覽 those
    // of registry.
    Adjustment messages = entry("registry");
    messages.variants = {{"掛號", "newsvevent"}, {"瀏覽", "registry"}};
    return {
        entry("ctm"),
        entry("sup"),
        entry("ctmr"),
        entry("goods"),
        entry("tran"),
        entry("outrv", "進廠維修單管理調整劃面", {fields, captions("查詢欄位名稱調整(Screen)", "outrvsfmt")}),
        entry("rvsop", "維修標準程序管理調整劃面", {fields, captions()}),
        entry("quotrv", "調整劃面", {fields, captions()}),
        entry("cashin", "應收沖帳管理調整劃面"),
        entry("cashout", "應付沖帳管理調整劃面"),
        entry("wkmsg"),
        entry("svevent"),
        entry("wkregistry"),
        messages,
        entry("quot"),
        entry("poutput", "調整劃面", {captions()}),
        entry("poutput1", "調整劃面", {captions()}),
        entry("poutpback", "調整劃面", {captions()}),
        entry("items", "會計科目管理調整劃面"),
        entry("funstga", "調整處理視窗"),
        slip("output", "銷貨單管理調整劃面", "銷貨單格式調整(Report)", salesSlipLayout, "poutput"),
        slip("output1", "銷貨單管理調整劃面", "銷貨單格式調整(Report)", salesUnitSlipLayout, "poutput1"),
        slip("outpback", "銷退單管理調整劃面", "銷退單格式調整(Report)", salesReturnLayout, "poutpback"),
        slip("prepo", "請購單管理調整劃面", "請購單格式調整(Report)", always("rpprepo"), "pprepo"),
        slip("input", "進貨單管理調整劃面", "進貨單格式調整(Report)", purchaseLayout, "pinput"),
        slip("inpback", "進退單管理調整劃面", "進退單格式調整(Report)", purchaseReturnLayout, "pinpback"),
        slip("model", "分錄設定調整劃面", "分錄設定調整(Report)", always("rpmodel"), "pmodel"),
        slip("acc", "傳票管理調整劃面", "傳票格式調整(Report)", voucherLayout, "paccfmt"),
    };
}

// The position of a variant is also its index in layouts(), so reordering a list moves caption and
// layout together. In poutpay, index 1 is 中一刀 and gives rpoutpay2.
Adjustments repairAndServiceReports()
{
    return {
        report("poutrv", "rpoutrv"),
        oneOf("poutpay", {{"A4", "rpoutpay1"}, {"中一刀", "rpoutpay2"}}, "結帳單格式"),
        report("prvsop", "rprvsop"),
        report("pquotrv", "rpquotrv"),
        report("pdayquotrv", "rpdayquotrv"),
        report("pdayrvo", "rpdayrvo"),
        report("pdayrvc", "rpdayrvc"),
        ticked("pdayrvp", "部門總計", "rpdayrvp", "rpdayrvp2"),
        report("prvprofit", "rprvprofit"),
        report("pdayrvs", "rpdayrvs"),
        report("psoutot", "rpsoutot"),
        report("pcarfixc", "rpcarfixc"),
        report("pwyear", "rpwyear"),
        report("priskexp", "rpriskexp"),
        report("pverfcar", "rpverfcar"),
        report("prexpdate", "rprexpdate"),
        report("puncarback", "rpuncarback"),
        report("pctmbrd", "rpctmbrd"),
        report("pdwkmsg", "rpdwkmsg"),
        report("psvevent", "rpsvevent"),
        report("pdaymsg", "rpdaymsg"),
    };
}

Adjustments masterAndStockReports()
{
    Adjustment user = report("pusermark", "rpumark");
    // Only the caption script is left uncompiled after editing; the export item of the same window
    // still compiles, because runChoice asks for that itself.
    user.compiles = false;
    // Targets go to the designer as written, so an extension such as .lbx is part of the name. A
    // third text is a remark, shown behind the caption and without effect on the layout.
    return {
        oneOf("pctm", {{"一般", "rpctm"}, {"地址", "rpctm1"}}, "列印方式"),
        oneOf("psup", {{"一般", "rpsup"}, {"地址", "rpsup1"}}, "列印方式"),
        ticked("pctmr", "車藉卡", "rpctmr", "rpctmr1"),
        oneOf("plabelc",
              {
                  {"連續標籤紙", "lplabelt.lbx", "1排(10.10*3.8)cm, 版面配置(10.10*3.8)cm"},
                  {"A4 標籤紙", "lplabelc.lbx", "2排(10*3.8cm,前留1.8cm), 版面配置(A4)"},
                  {"自定標籤  ", "lplabelm.lbx", "1排(11*7.7)cm, 版面配置(11*7.7)cm"},
                  {"制式標籤", "lplabelm1.lbx", "1排(11*7.4)cm, 版面配置(11*7.4)cm"},
                  {"大宗郵件", "rppost", "A4"},
              },
              "紙張格式"),
        oneOf("pgoods",
              {
                  {"一般表格", "rpgoods"},
                  {"規格表", "rpgood1"},
                  {"包裝表", "rpgood2"},
                  {"圖片表", "rpgood3"},
                  {"單價表", "rpgood4"},
                  {"成本表", "rpgood5"},
                  {"圖片表(含成本)", "rpgood6"},
              },
              "報表類型"),
        ticked("pgio", "列印金額", "rpgio", "rpgio2"),
        report("pgsaftqty", "rpgsaftqty"),
        report("pmonthg", "rpmonthg"),
        oneOf("pdgtot", {{"貨品名稱", "rpdgtot"}, {"貨品名稱+規格", "rpdgtot1"}}, "列印格式"),
        report("pgqty", "rpgqty"),
        oneOf("pdgqty", {{"庫存表", "rpdgqty"}, {"重量表", "rpdgqtyw"}}),
        report("plabelg", "lplabelg.lbx"),
        report("ptran", "rptran"),
        report("pdstno", "rpdstno"),
        user,
    };
}

// Layout names cannot be derived from the screen names: pdaycic uses rpdaycid, and ptctmde uses
// rptctmde1 while ptctmde1 starts at rptctmde2. A new entry has to spell out both.
Adjustments salesAndAccountReports()
{
    return {
        oneOf("pquot", {{"一般", "rpquot"}, {"照片", "rpquotf"}}),
        report("pdayqc", "rpdayqc"),
        report("pdayos", "rpdayos"),
        report("pdayoc", "rpdayoc"),
        report("pdayoc2", "rpdayoc2"),
        report("pdayog", "rpdayog"),
        report("pdayob", "rpdayob"),
        report("pdcgpro", "rpdcgpro"),
        report("pprofit", "rpprofit"),
        report("pctmtotc", "rpctmtotc"),
        oneOf("psaltot1", {{"顯示成本", "rpsaltot1"}, {"不顯示成本", "rpsaltot2"}}),
        oneOf("pdsender", {{"明細表", "rpdsender"}, {"總計表", "rpdsendert"}}),
        oneOf("pdayci", {{"一般", "rpdayci"}, {"票據", "rpdaycck"}}, "查詢方式"),
        report("pdaycic", "rpdaycid"),
        oneOf("pdaysis",
              {{"依日小計", "rpdaysid"},
               {"依廠商做小計", "rpdaysis"},
               {"一般", "rpdaysig"},
               {"票據", "rpdaysick"}},
              "查詢方式"),
        report("penvelop", "rpenvelop"),
        report("psupde", "rpsupde"),
        report("psupde3", "rpsupde3"),
        report("ptsupde", "rptsupde"),
        report("pctmde", "rpctmdel"),
        report("pctmde3", "rpctmde3"),
        oneOf("pctmded", {{"明細表", "rpctmded"}, {"總表", "rpctmdedt"}}),
        report("ptctmde", "rptctmde1"),
        oneOf("ptctmde1", {{"格式一", "rptctmde2"}, {"格式二", "rptctmde3"}}),
        oneOf("ptctmde2", {{"有小計", "rptctmde4"}, {"無小計", "rptctmde5"}}),
        report("pctmderv", "rpctmderv"),
        report("pctmderv2", "rpctmderv2"),
        oneOf("ptctmderv", {{"帳款月份", "rptctmderv1"}, {"進廠期間", "rptctmderv2"}}, "期間採"),
    };
}

// pditem and pditem1 are separate windows that start from the same layout name, rpditem. ppriacc
// follows the same voucher rule as the acc window, so both change with the settings together.
Adjustments purchaseAndLedgerReports()
{
    return {
        report("pdayprepo", "rpdayprepo"), report("pdayig", "rpdayig"),   report("pdayib", "rpdayib"),
        report("pdayia", "rpdayia"),       report("ptdayi", "rptdayi"),   report("pctmitem", "rpctmitem"),
        report("psupitem", "rpsupitem"),   report("pitems", "rpitems"),   report("ppriacc", voucherLayout),
        ledger("pacc", "rpacc"),           ledger("ptrial", "rptrial"),   ledger("pditem", "rpditem"),
        ledger("pditem1", "rpditem"),      ledger("pincome", "rpincome"), ledger("passeta", "rpasseta"),
        ledger("passetb", "rpassetb"),
    };
}

} // namespace

bool Adjustment::offers(Choice::Kind kind) const
{
    return std::ranges::count(choices, kind, &Choice::kind) > 0;
}

// The result is indexed by the selected variant. A rule yields exactly one name, as for poutrv;
// pctm yields rpctm and rpctm1 in the order of its variants; registry yields none, since its
// targets are screens.
QStringList Adjustment::layouts(const Settings& settings) const
{
    QStringList names;
    if (layout)
        names << layout(settings);
    else if (offers(Choice::Report))
        for (const Variant& variant : variants)
            names << variant.target;
    return names;
}

// Gives the screens whose caption scripts this window can open, its own first. For outrv that is
// outrv and outrvsfmt; for registry it is registry and newsvevent.
QStringList Adjustment::scriptedScreens() const
{
    QStringList screens{screen};
    for (const Choice& choice : choices)
        screens << choice.screen;
    if (!offers(Choice::Report))
        for (const Variant& variant : variants)
            screens << variant.target;
    // Choices without a screen of their own have added empty names, which would otherwise lead to
    // a script called Scr_.prg.
    screens.removeAll(QString());
    screens.removeDuplicates();
    return screens;
}

const std::vector<Adjustment>& adjustments()
{
    // Built once, on the first call, and constant from then on. The registered window factories
    // keep references to the elements, so the vector must not be rebuilt or changed.
    static const Adjustments all = [] {
        Adjustments joined;
        for (const auto family : {entryScreens, repairAndServiceReports, masterAndStockReports,
                                  salesAndAccountReports, purchaseAndLedgerReports})
            std::ranges::move(family(), std::back_inserter(joined));
        return joined;
    }();
    return all;
}

// This entry is made on demand and is not part of adjustments(), so its screen gets a starter
// script only if the caller of writeStarterScripts names it among the other screens.
Adjustment generalAdjustment(const QString& screen)
{
    return entry(screen, "調整視窗", {captions()});
}

} // namespace workshop
