#pragma once

#include <QString>

class SqlResult;
struct ShiftRecord;

/// A person's planned day: a row of table `plan`. Times are seconds after the day's midnight. A leave on the next day
/// is either below its entry or beyond the length of the day; both forms are stored.
struct PlanRecord
{
    uint id = 0;
    uint uid = 0;
    uint day = 0; ///< 0 stands for a day without a plan
    uint flexi_entry = 0;
    uint flexi_leave = 0;
    uint fixed_entry = 0;
    uint fixed_leave = 0;
    uint fond = 0; ///< the day fund; 0 is a planned day off
    bool locked = false;
    quint8 shift = 0;
    uint cycitid = 0;
    uint break_len = 0;
    uint break_auto = 0;

    static PlanRecord fromRow(const SqlResult &row);
    /// The shift's number, day fund and four times as they are. The empty shift gives a day off.
    static PlanRecord fromShift(const ShiftRecord &shift);
    /// The plan by which an absence is measured when a shift stands in for the day's plan: fromShift() with the leave
    /// times past midnight, and numbered 1 when the shift is the empty one.
    static PlanRecord forAbsence(const ShiftRecord &shift, uint day);

    /// Adds the length of that day to each leave time that is below its entry time.
    void moveLeavesPastMidnight(uint midnight);

    /// One line for traces.
    QString toString() const;
};
