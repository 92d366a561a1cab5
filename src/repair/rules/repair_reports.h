// The repair orders, their lines and the estimates of a period, for the period repair reports.
#pragma once

#include "common/criteria.h"

namespace workshop {

enum class ExitState { Left = 1, Here, All };

/// What the period repair reports choose by; each report reads the boxes it shows.
struct RepairPeriodCriteria {
    Range<Date> period;
    Range<QString> owners;
    Range<QString> salespeople;
    Range<QString> parts;
    /// A whole plate, or blank for every vehicle.
    QString carno;
    /// With the plate: also the vehicle's previous plate, as its registry row names it.
    bool previousPlate = false;
    /// A whole department name, or blank for all.
    QString department;
    OneOf<ExitState> exit = ExitState::Left;
    bool departmentTotals = false;
    /// An order whose lines alone are wanted, whatever the period and the owners.
    QString tradeno;
    /// Of the year by month: in the installation's kind of year.
    QString year;
    /// The installation's decimals of amounts, and whether its years are the Republic's.
    int decimals = 0;
    bool rocYears = true;

    static NamedVariables<RepairPeriodCriteria> variables();
};

/// A row of the department totals.
struct DepartmentTotalRow : Table {
    using Table::Table;
    Text rvdeptname{this, "rvdeptname", 20};
    Code rvdeptno{this, "rvdeptno", 10};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number gamount{this, "gamount", 14, 4};
};
extern const DepartmentTotalRow departmentTotalRow;

/// `pdayrvo`: the orders of the period, owners, staff and vehicle that have left, are here, or either; by
/// date. `lcOcarno` is the vehicle's previous plate.
Listed ordersOfPeriod(const Reader& reader, const RepairPeriodCriteria& criteria);
/// `pdayrvc`: the orders of one vehicle in the period, by date. Refuses a blank plate.
Listed ordersOfVehicle(const Reader& reader, const RepairPeriodCriteria& criteria);
/// `pdayrvp` and `pdeptfixt`: the order lines of the period, owners, parts, vehicle and department, by order,
/// with the part's present name and unit (`goodname`, `unit`; blank for a part not on file). With department
/// totals, one row per department name in order of the names, and `nTotQty`, `nTotAmt`.
Listed orderLinesOfPeriod(const Reader& reader, const RepairPeriodCriteria& criteria);
/// `pdayquotrv`: the estimates of the period, owners and vehicle, by date.
Listed estimatesOfPeriod(const Reader& reader, const RepairPeriodCriteria& criteria);

/// `prvprofit`: the lines of one order, or else of the period and owners; of the vehicle; by order.
Listed profitLines(const Reader& reader, const RepairPeriodCriteria& criteria);
/// `pdayrvs`: the lines of the period, owners, parts, mechanics (`salespeople`) and vehicle, by mechanic and
/// order, with the part's name and present unit.
Listed staffLines(const Reader& reader, const RepairPeriodCriteria& criteria);
/// `psoutot`: one row of lines per mechanic of the period, in order of the codes: `saleprice` is the parts
/// amount, and it, `wkprice`, `gamount` and `discrate` are summed.
Listed staffTotals(const Reader& reader, const RepairPeriodCriteria& criteria);
/// `pcarfixc`: one row of orders per plate of the period, owners and salespeople, with parts, discounts,
/// labour and amount summed.
Listed vehicleCosts(const Reader& reader, const RepairPeriodCriteria& criteria);

/// A month of the year by month: the orders' sums, their count and the month's numeral.
struct MonthRow : Table {
    using Table::Table;
    Code monthno{this, "monthno", 4};
    Number qty{this, "qty", 10};
    Number psamount{this, "psamount", 14, 4};
    Number pdamount{this, "pdamount", 14, 4};
    Number pwamount{this, "pwamount", 14, 4};
    Number amtcost{this, "amtcost", 14, 4};
    Number amount{this, "amount", 14, 3};
};
extern const MonthRow monthRow;

/// `pwyear`: twelve rows, January first, over the orders of the year, owners and salespeople. Refuses a
/// blank year ("S 年度不可為空白").
Listed yearByMonth(const Reader& reader, const RepairPeriodCriteria& criteria);

} // namespace workshop
