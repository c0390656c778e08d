#pragma once

#include <QMap>
#include <QString>

class SqlResult;

/// One shift of a group: a row of table `shifts`. Times are seconds after midnight; a leave below its entry lies on the
/// next day.
struct ShiftRecord
{
    uint sid = 0;
    quint8 shift = 0; ///< its number, from 1
    uint gid = 0;
    uint fond = 0; ///< the day fund: the time to be worked
    uint flexi_entry = 0;
    uint flexi_leave = 0;
    uint fixed_entry = 0;
    uint fixed_leave = 0;
    quint8 dow = 0; ///< the ISO weekday, 0 for every day
    uint break_len = 0;
    uint break_begin = 0;
    uint break_end = 0;
    uint break_auto = 0;
    bool calculate_meal_unit = false;

    static ShiftRecord fromRow(const SqlResult &row);

    /// Its key in the shift map of its group.
    QString key() const;
};

/// A work-time group: a row of table `groups`, with its shifts.
struct GroupRecord
{
    uint gid = 0; ///< 0 when no group was found
    QString name;
    quint8 type = 0;   ///< not 0: the shifts vary by weekday
    quint8 shifts = 0; ///< their number
    bool flexi = false;
    uint lunch_len = 0;
    uint lunchBegin = 0;
    uint lunchEnd = 0;
    uint voucher_val = 0;
    quint8 vouchers = 0;
    uint voucher2_val = 0;
    quint8 vouchers2 = 0;
    quint8 week = 0;
    quint8 month = 0;
    quint8 quarter = 0;
    quint8 annulYearly = 0;
    bool fixedLunch = false;
    bool lunch = false;
    uint lunch_val = 0;
    bool lunch2 = false;
    uint lunch2_val = 0;
    bool holiday = false;
    bool holiday_over = false;
    quint8 night = 0;
    bool night1 = false;
    uint night_begin = 0;
    uint night_end = 0;
    bool wtnd = false;
    bool breakLimit = false;
    quint8 days = 0x60; ///< the days off, bit 0 is Monday
    bool nightBreak = false;
    uint round_entry = 0;
    uint round_leave = 0;
    uint round_work = 0;
    bool annulDaily = false;
    bool refFund = false; ///< the group has a reference day fund
    int refFundValue = 0;
    bool refFundAllDay = false; ///< all-day absences last as long as the reference fund
    int checkLess = 0;
    int checkGreat = 0;
    int checkUnrecog = 0;
    bool noHolidays = false;
    int disOverLess = 0;
    int disOverGreat = 0;
    uint entrancePenalty = 0;
    bool autoCalc = false;
    int adjust_entry = 0;
    int adjust_leave = 0;
    bool HAWD = false;
    bool DVOW = false;
    bool worked = false;
    QMap<QString, ShiftRecord> shiftMap; ///< by shift key, see TOVIK::shiftKeyFromNum()
    quint8 annual = 0;
    quint8 annual_rest = 0;
    bool bonus = false;
    uint bonusBegin = 0;
    uint bonusEnd = 0;
    quint16 break2 = 0;
    bool wta = false;
    int wta_limit = 0;
    quint8 wta_limitAct = 0;
    quint8 disOverLessType = 0;
    quint8 bonusBreak = 0;
    bool holidayBonus = false;
    bool holidayIncrease = false;
    bool irregularTime = false;
    bool hwFund = false;
    quint8 disOverLessInterval = 0;
    quint8 disOverLessRest = 0;
    uint rid = 0; ///< the region whose holidays apply
    bool freeday_meal = false;

    /// Leaves the shift map empty.
    static GroupRecord fromRow(const SqlResult &row);

    /// The shift of that number on a day; all 0 when the group has none.
    ShiftRecord shiftOn(uint day, quint8 number) const;
    /// The shift that a form has chosen by its key, if it is one of those in use on the day's weekday; all 0 when not.
    ShiftRecord chosenShiftOn(uint day, const QString &key) const;
    /// The shifts in use on an ISO weekday, in the order of their keys.
    QList<ShiftRecord> shiftsOfWeekday(int weekday) const;
    /// The shifts in use on any weekday, in the order of their keys.
    QList<ShiftRecord> shiftsInUse() const;
    /// The length that the group gives to all-day absences; 0 when it leaves that to the plan.
    uint allDayReference() const;
};
