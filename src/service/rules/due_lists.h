// The five due lists over the vehicle registry: insurance, inspection, maintenance, long absence and
// birthdays. Each is criteria and a selection; they share the list's rows and the hand-over of its owners
// to a bulk text message.
#pragma once

#include "common/criteria.h"
#include "service/rules/send_list.h"

namespace workshop {

/// A row of a due list: the vehicle, its owner as the registry has him, and the day it is due.
struct DueVehicle : Table {
    using Table::Table;
    Code carno{this, "carno", 10};
    Code ctmno{this, "ctmno", 10};
    Text ctmname{this, "ctmname", 50};
    Code tel1{this, "tel1", 20};
    Code tel2{this, "tel2", 20};
    Code fax1{this, "fax1", 20};
    Code mobtel{this, "mobtel", 20};
    Code email{this, "email", 50};
    Text addressc{this, "addressc", 60};
    Text ckdname{this, "ckdname", 20};
    Text carbrand{this, "carbrand", 25};
    Text carsize{this, "carsize", 20};
    Code yearno{this, "yearno", 10};
    Day startdate{this, "startdate"};
    Day rexpdate{this, "rexpdate"};
    Day rchkdate{this, "rchkdate"};
    Day lastin{this, "lastin"};
    Day rvlastin{this, "rvlastin"};
    Number svmonth{this, "svmonth", 5};
    Day birthdate{this, "birthdate"};
    Day duedate{this, "duedate"};         ///< the day it falls due, where the list has one
    Number halfyear{this, "halfyear", 1}; ///< 1 for an inspection six months from the anniversary
};
inline const DueVehicle dueVehicle{"duelist"};

enum class DueOrder { ByDate = 1, ByOwner = 2 };

struct InsuranceDueCriteria {
    Range<Date> days;
    Range<QString> owners;
    OneOf<DueOrder> order = DueOrder::ByDate;

    static NamedVariables<InsuranceDueCriteria> variables();
};
/// `rexpdate` within the days.
Listed insuranceDue(const Reader& reader, const InsuranceDueCriteria& criteria);

enum class InspectionBasis { Stored = 1, Computed = 2 };
struct InspectionDueCriteria {
    Range<Date> days;
    Range<QString> owners;
    OneOf<DueOrder> order = DueOrder::ByDate;
    OneOf<InspectionBasis> basis = InspectionBasis::Computed;
    QString year; ///< Gregorian, read by its leading digits

    static NamedVariables<InspectionDueCriteria> variables();
};
/// By the stored next inspection, or by the kind's schedule in the year; the half-year rows after the rest.
Listed inspectionDue(const Reader& reader, const InspectionDueCriteria& criteria);

enum class MaintenanceBase { LastService = 1, LastVisit = 2 };
struct MaintenanceDueCriteria {
    Range<Date> days;
    Range<QString> owners;
    OneOf<DueOrder> order = DueOrder::ByDate;
    OneOf<MaintenanceBase> base = MaintenanceBase::LastService;
    /// Whole intervals after the base, up to a hundred; without it only the first.
    bool cycles = true;

    static NamedVariables<MaintenanceDueCriteria> variables();
};
/// `lastin` becomes the base, `svmonth` the months from it to the latest due day in the range.
Listed maintenanceDue(const Reader& reader, const MaintenanceDueCriteria& criteria);

struct AbsenceCriteria {
    Range<int> days{0, 30};
    Date today; ///< the working date, from which the days are counted

    static NamedVariables<AbsenceCriteria> variables();
};
/// Days from the last visit to the working date within the range; longest absent first.
Listed longAbsent(const Reader& reader, const AbsenceCriteria& criteria);

struct BirthdayCriteria {
    Range<QString> months{"01", "12"};

    static NamedVariables<BirthdayCriteria> variables();
};
/// The birthday's month within the months, by whole birth date.
Listed birthdays(const Reader& reader, const BirthdayCriteria& criteria);

/// One row for each owner, the first of his in the list, in the order of the codes; none without a code.
RowSet ownersToMessage(const RowSet& due);

/// The lines of the text-message file: a heading, then one per row, each the name cut to `nameWidth` bytes
/// (between characters, and padded), a blank and the mobile number; 150 bytes each.
QStringList messageFileLines(const RowSet& due, int nameWidth);
/// Writes those lines in Big5 to `msg` + the day as YYYYMMDD + ".txt" under `root`, replacing a file of that
/// name, and tells which file it was, without its extension. Throws Error when it cannot.
QString writeMessageFile(const RowSet& due, int nameWidth, const Date& day, const QString& root);

} // namespace workshop
