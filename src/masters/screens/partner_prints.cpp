// The customer list and the supplier list.
#include "framework/registry.h"

#include "common/options/reports.h"
#include "framework/range.h"
#include "reports/screens/report_screen.h"
#include "schema/trade/customers.h"
#include "schema/trade/suppliers.h"

namespace workshop {
namespace {

/// What the two lists share: a range of codes, a part of the company address, and one of two layouts.
class PartnerPrint : public ReportScreen {
protected:
    PartnerPrint(const Opening& opening, const QString& caption, const Code& code, const Text& address)
        : ReportScreen(opening, caption), m_codes(Range<QString>::of(store(), code)), m_code(code),
          m_address(address)
    {
    }

    Element criteria(const QString& caption, const QString& pickList)
    {
        return Group{
            "列印條件",
            range(m_codes, caption, pickList, m_code),
            field(m_cAddrno, "地        址").like(m_address).chinese(),
            field(m_lnOpkey, "列印方式").options({"一 般", "地 址"}),
        };
    }

    Report list(const QString& generalLayout) const
    {
        const QString layout = m_lnOpkey == 1 ? generalLayout : generalLayout + "1";
        const QString address = m_cAddrno.trimmed();
        const QString code = m_code.name();
        return {layout,
                store().rows(from(m_code.table())
                                 .where(m_codes.covers(m_code) && contains(m_address, address))
                                 .orderBy({m_code})),
                {{"cB" + code, m_codes.xbeginno},
                 {"cE" + code, m_codes.xendno},
                 {"cAddrno", address},
                 {"lnOpkey", Decimal(m_lnOpkey)},
                 {"lcPtype", layout}}};
    }

    Range<QString> m_codes;

private:
    const Code& m_code;
    const Text& m_address;
    QString m_cAddrno;
    int m_lnOpkey = 1;
};

class pctm : public PartnerPrint {
public:
    explicit pctm(const Opening& opening)
        : PartnerPrint(opening, "客戶基本資料列印", st::ctm.ctmno, st::ctm.addressc)
    {
        setReport(Stack{criteria("客戶代號 從", "seekctm"), outputChooser([this] { return spreadsheet(); })},
                  [this] { return list("rpctm"); });
    }

private:
    ListExport spreadsheet() const
    {
        return {.cFunction = "客 戶 基 本 資 料",
                .nMidcol = 5,
                .cHead = {"客戶代號:從" + big5::padRight(m_codes.xbeginno, 10) + "至" + m_codes.xendno},
                .nLinetype = settings()[option::exportLineType].toInt(),
                .columns = {{" 客戶代號  ", "ctmno", 12},
                            {" 客戶名稱 ", "ctmname", 12},
                            {" 電        話  ", "tel1", 12},
                            {" 傳         真  ", "fax1", 12},
                            {" 統一編號  ", "idno", 12},
                            {" 聯  絡  人  ", "attention", 12},
                            {" 地         址  ", "addressc", 35},
                            {" *  ", "outside == 2 ? 'N' : ' '", 4}},
                .cSubtotprg = &ListWriter::eprint_s,
                .cEndprg = &ListWriter::eprint_e};
    }
};

class psup : public PartnerPrint {
public:
    explicit psup(const Opening& opening)
        : PartnerPrint(opening, "廠商基本資料列印", st::sup.supno, st::sup.addressc)
    {
        setReport(criteria("廠商代號 從", "seeksup"), [this] { return list("rpsup"); });
    }
};

} // namespace

WORKSHOP_SCREENS(masters_partner_prints)
{
    registry.add<pctm>("pctm");
    registry.add<psup>("psup");
}

} // namespace workshop
