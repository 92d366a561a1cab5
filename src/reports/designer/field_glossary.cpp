/*
 * Gives field names a Chinese caption and sample texts. Lookups first reduce a name to its plain
 * form, so captions are stored and sought under the same key. The fixed table below supplies the
 * common fields, and the constructor adds what it learns from the titles and labels of layouts;
 * after that the captions no longer change. A name such as cBctmno, the end of a range, borrows
 * its caption and examples from the field it limits.
 */
#include "reports/designer/field_glossary.h"

#include "reports/layout/formula.h"
#include "reports/layout/layout_file.h"

#include <QRegularExpression>

namespace workshop {
namespace {

/// Several names share a line, and examples are parted by "|".
constexpr struct {
    // The names must stand in plain form, lower case and without type letter, because commonField
    // compares them with the result of plainFieldName. A "|" at either end of the examples adds an
    // empty one: those of "rem remark" split into four, of which the first and last are blank.
    const char *names, *caption, *examples = "";
} commonFields[] = {
    {"row", "項次"},
    {"page", "頁次"},
    {"pages", "總頁數"},
    {"_xtitle", "本公司名稱"},
    {"_xetitle", "本公司英文名稱"},
    {"_xaddress", "本公司地址"},
    {"_xeaddress1 _xeaddress2", "本公司英文地址"},
    {"_xtel", "本公司電話"},
    {"_xfax", "本公司傳真"},
    {"_xmail", "本公司電子郵件"},
    {"_xtoday", "列印日期"},
    {"_xnowuser", "列印人員"},

    {"ctmno", "客戶代號", "C00012|C00027|C00031|C00058"},
    {"ctmname", "客戶名稱", "王志明|永順貨運行|林美玲|大安水電工程有限公司"},
    {"supno", "廠商代號", "V001|V004|V007"},
    {"supname", "廠商名稱", "協和汽車材料行|東昇油品有限公司|正新輪胎行"},
    {"shortname abbrname", "簡稱", "永順|協和|大安"},
    {"attention contact1", "聯絡人", "陳先生|林小姐|張經理"},
    {"president", "負責人", "陳建宏|李淑芬"},
    {"tel1 tel telc", "電話", "04-2231-0456|02-2765-1180|07-338-2291"},
    {"tel2", "電話二", "04-2231-0457|02-2765-1181"},
    {"fax1 fax fax2", "傳真", "04-2231-0499|02-2765-1199"},
    {"mobtel", "行動電話", "0912-345-678|0935-220-117|0988-601-432"},
    {"email", "電子郵件", "service@example.com"},
    {"addressc address", "公司地址", "台中市北區進化路120號|台北市松山區八德路四段86號2樓"},
    {"addresss", "送貨地址", "台中市北區進化路120號|高雄市前鎮區中山二路35號"},
    {"addressr", "發票地址", "台中市北區進化路120號"},
    {"areano", "郵遞區號", "404|105|806"},
    {"idno", "統一編號", "12345675|87654322"},
    {"pidno", "身分證字號"},
    {"birthdate", "生日"},
    {"payment", "付款條件", "月結30天|現金"},
    {"debtday", "結帳日"},
    {"credit", "信用額度"},
    {"usecredit", "已用額度"},
    {"prepay", "預收付款"},
    {"discrate", "折數"},
    {"gradeno", "客戶等級", "A|B"},
    {"salesno", "業務代號", "S01|S02"},
    {"rvsalesno", "技師代號", "T01|T02|T03"},
    {"salesname", "員工姓名", "黃俊傑|吳佩珊|許家豪"},
    {"datadate", "建檔日期"},
    {"rem remark", "備註", "|客戶自備|下次保養再確認|"},

    {"carno", "車牌號碼", "ABC-1688|RBD-2093|5821-QK|BEF-7710"},
    {"carbrand", "廠牌", "TOYOTA|HONDA|NISSAN"},
    {"carsize", "車型", "ALTIS|CR-V|SENTRA"},
    {"yearno", "年份", "2018|2021|2015"},
    {"carcap", "排氣量", "1798|1498"},
    {"engno", "引擎號碼", "2ZR-X482913"},
    {"carid", "車身號碼", "ZRE172-0418265"},
    {"colorname", "顏色", "白|銀|黑"},
    {"ckdname", "車種", "自小客|小貨車"},
    {"cardrv", "駕駛人", "王志明|林美玲"},
    {"oilname", "機油種類", "5W-30"},
    {"rsupname", "保險公司", "安心產險"},
    {"rtypename", "保險種類", "乙式車體險"},
    {"rexpdate", "保險到期日"},
    {"rchkdate", "驗車日期"},
    {"rvlastin", "上次保養日"},
    {"inmile", "進廠里程"},
    {"intime", "進廠時間", "09:30|14:10"},
    {"poutdate", "預計交車日"},
    {"pouttime", "預計交車時間", "17:00"},
    {"foutdate", "出廠日期"},
    {"fouttime", "出廠時間", "16:45"},
    {"rvdest", "進廠原因", "定期保養,煞車有異音"},
    {"rvsug", "建議事項", "前輪胎紋將近磨耗指示,建議下次更換"},
    {"rvkindno", "維修類別", "定期保養|一般維修"},
    {"rvdeptname", "部門", "引擎|底盤|電機"},

    {"addrno", "地址關鍵字", "台中市"},
    {"goodno", "貨品代號", "A00001|A00014|B00032|C00007|W00003"},
    {"goodname", "貨品名稱", "全合成機油|機油濾清器|前煞車來令片|雨刷片|四輪定位"},
    {"spec", "規格", "5W-30 1L|原廠件|陶瓷|24吋|"},
    {"unit", "單位", "瓶|個|組|支|次"},
    {"punit1", "大單位", "箱"},
    {"punit2", "中單位", "盒"},
    {"kindno", "類別", "01|02|03"},
    {"gbarcode", "條碼", "2000000000015"},
    {"sgoodno", "原廠編號", "90915-10003|04465-02220"},
    {"photopath", "圖檔"},
    {"stocks", "儲位", "A-01|B-12"},
    {"stno", "倉庫代號", "01|02"},
    {"stname", "倉庫名稱", "總倉|二廠"},
    {"quantity", "庫存量"},
    {"safeqty", "安全存量"},
    {"listprice", "定價"},
    {"cost", "成本"},
    {"scost", "標準成本"},
    {"inprice", "最近進價"},
    {"lastin", "最近進廠或進貨日"},
    {"lastout", "最近出貨日"},

    {"tradeno", "單號", "A00101|A00102|A00105|A00109"},
    {"tradedate", "單據日期"},
    {"recpno", "發票號碼", "AB12345678|AB12345702"},
    {"monthsec", "帳款月份", "011305"},
    {"curtype", "幣別", "NTD"},
    {"tradeqty", "數量"},
    {"saleprice", "單價"},
    {"disprice", "折扣"},
    {"wkprice", "工資"},
    {"gamount", "小計"},
    {"psamount", "零件合計"},
    {"pwamount", "工資合計"},
    {"pdamount", "折扣合計"},
    {"amount", "未稅金額"},
    {"tax", "稅額"},
    {"tamount", "總金額"},
    {"moneypay", "已沖金額"},
    {"discount", "折讓"},
    {"unpay", "未沖金額"},
    {"accno", "傳票號碼", "11305001|11305002"},
    {"itemno", "科目代號", "1101|1141|4101|5101"},
    {"itemname", "科目名稱", "現金|應收帳款|銷貨收入|銷貨成本"},
};

// Points into the table above, or is null when the name is not in it.
const auto* commonField(const QString& name)
{
    const auto found = std::ranges::find_if(commonFields, [plain = plainFieldName(name)](const auto& field) {
        // Splitting first compares whole names, so "tel" does not match "tel10" or "telc".
        return QString(field.names).split(' ').contains(plain);
    });
    return found == std::end(commonFields) ? nullptr : found;
}

enum class RangeEnd { First, Last };

/// cBctmno and cEctmno are the ends of a range of ctmno.
std::optional<RangeEnd> rangeEnd(const QString& name)
{
    static const QRegularExpression pattern("^[cdx]([BE])(.+)");
    const auto match = pattern.match(name);
    // A name that is a common field itself is no end of a range: cEmail fits the pattern, but it
    // is the field email. What follows the B or E must be a common field, so that there is a
    // caption and perhaps examples to borrow.
    if (!match.hasMatch() || commonField(name) || !commonField(match.captured(2)))
        return std::nullopt;
    return match.captured(1) == "B" ? RangeEnd::First : RangeEnd::Last;
}

} // namespace

QString plainFieldName(const QString& name)
{
    // The letter goes only before a capital: cGoodname loses its c, while credit keeps it. Lower
    // case therefore has to come last, as it would hide the capital.
    static const QRegularExpression typeLetter("^[cndlx](?=[A-Z])");
    return name.section('.', -1).remove(typeLetter).toLower();
}

QStringList examplesOf(const QString& name)
{
    if (const auto end = rangeEnd(name)) {
        // Without its first two letters cBctmno is ctmno, whose examples run from C00012 to
        // C00058; the first end gets the former and the last end the latter. A field without
        // examples gives an empty list for both.
        const QStringList all = examplesOf(name.mid(2));
        return all.mid(*end == RangeEnd::First ? 0 : all.size() - 1, 1);
    }
    const auto* field = commonField(name);
    // The check for an empty text is needed because splitting one would give a single blank
    // example instead of none.
    return field && *field->examples ? QString(field->examples).split('|') : QStringList();
}

FieldGlossary::FieldGlossary(const Layout& layout)
{
    // What is learnt later wins.
    for (const QString& file : shippedLayouts())
        learnFrom(*shippedLayout(file));
    // The table comes after the shipped layouts, so their titles count only for fields that it
    // lacks. The given layout comes last and may rename even a common field.
    for (const auto& field : commonFields)
        for (const QString& name : QString(field.names).split(' '))
            m_captions[name] = field.caption;
    learnFrom(layout);
}

void FieldGlossary::learnFrom(const Layout& layout)
{
    for (const Layout::Column& column : layout.columns)
        learn(column.field, column.title);
    for (const auto* entries : {&layout.header, &layout.notes, &layout.totals})
        for (const Layout::Entry& entry : *entries)
            learn(entry.text, entry.label);
}

void FieldGlossary::learn(const QString& formula, const QString& caption)
{
    // Accepts one name, bare as in a column or in braces as in an entry, with an optional "|"
    // part. A formula such as {a+b} or a text with two fields is passed over, since its label
    // would describe no single field.
    static const QRegularExpression oneName(R"(^\{?([\w.]+)(\|\w+)?\}?$)");
    // A caption that contains a formula of its own is no fixed name and is not learnt. Line breaks
    // and runs of spaces in a title become single spaces.
    if (const auto match = oneName.match(formula);
        match.hasMatch() && !caption.isEmpty() && !caption.contains('{'))
        m_captions[plainFieldName(match.captured(1))] = caption.simplified();
}

QString FieldGlossary::captionOf(const QString& name) const
{
    const QString plain = plainFieldName(name);
    // A caption learnt for the range end itself goes first. Otherwise cBctmno, whose plain form is
    // bctmno, drops the b and reads "起始客戶代號".
    if (const auto end = rangeEnd(name); end && !m_captions.contains(plain))
        return (*end == RangeEnd::First ? "起始" : "截止") + m_captions.value(plain.mid(1));
    return m_captions.value(plain);
}

QString FieldGlossary::spelledOut(const QString& text) const
{
    // What stands before the first brace is copied as it is; each later piece starts just inside a
    // brace.
    QString spelled = text.section('{', 0, 0);
    for (const QString& piece : text.split('{').mid(1)) {
        // From "tel1|f} B" this takes tel1, leaving out the part after "|"; the text after the
        // brace, " B", is added again below.
        const QString formula = piece.section('}', 0, 0).section('|', 0, 0);
        // A formula without any name is looked up as a whole, and one without a caption is shown
        // as it was written.
        const QString caption = captionOf(namesIn(formula).value(0, formula));
        spelled += "〔" + (caption.isEmpty() ? formula : caption) + "〕" + piece.section('}', 1);
    }
    return spelled;
}

} // namespace workshop
