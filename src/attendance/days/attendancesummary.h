#pragma once

#include "attendanceday.h"

#include <QHash>
#include <QObject>

/// The sums of a month, each named after its key. All are seconds but the vouchers and the counts.
enum class AttendanceSumsKeys {
    monthFund,
    weekFund,
    work,
    workdays,
    vouchers,
    night,
    holidays,
    holidaysWorked,
    weekends,
    minDayFund,
    avgDayFund,
    maxDayFund,
    saldo,
    workdaysCount,
    holidaysCount,
    refMonthFund,
    refWeekFund,
    workdaysRefCount,
    readiness,
    lunchBreakSum,
    wore,
    curSaldo,
    saldo_p,
    saldo_c,
    plan_saldo,
    bonus,
    wta,
    wta_p,
    wta_m
};

/// Computes the sums of a person's month from its day rows. The pages show the stored ones (AttenMonthLoader) instead.
class AttendanceSummary : public QObject
{
    Q_OBJECT

public:
    /// How the month's saldo is formed. Any other value takes the last day's saldo as it is.
    enum SaldoMode { LastDayPlusPlan, WorkedMinusFund, WorkedMinusRefFund };

    /// The model must outlive this object.
    explicit AttendanceSummary(IAttendanceSummaryModel *model, QObject *parent = nullptr);

    bool holidayIntoFund = false;          ///< holidays count into the funds and the worked time
    bool holidayInWeekendIntoFund = false; ///< a holiday on a weekly day off counts as a holiday all the same
    bool holidayWithoutFund = false;       ///< holidays carry no fund
    uint refDayFund = 0;                   ///< the day fund of the reference week; 0 for none

    /// The weekday mask of the days off: the person's, or with ref those of the reference week.
    void setFreeDaysInWeek(uchar mask, bool ref) { (ref ? freeRefDays : freeDays) = mask; }
    uchar getFreeDaysInWeek(bool ref) const { return ref ? freeRefDays : freeDays; }
    /// Work on any holiday counts as a worked holiday.
    void setHolidayBonus(bool on) { holidayBonus = on; }
    /// A holiday on a working day of the reference week counts as a working day of it.
    void setHAWD(bool on) { hawd = on; }
    /// The time of the interruptions that count into the saldo.
    void setOveralSaldoSum(uint seconds) { overalSaldoSum = seconds; }
    void setSaldoMode(uchar mode) { saldoMode = mode; }
    uchar getSaldoMode() const { return saldoMode; }

    /// As of the last calculation, and 0 before the first. Without any day, minDayFund is -1.
    int getSum(AttendanceSumsKeys key) const { return sums.value(int(key)); }

public slots:
    void calculateSums();

private:
    struct Tally;

    int &sum(AttendanceSumsKeys key) { return sums[int(key)]; }
    void addPlainValues(const AttendanceDay &day);
    void addFunds(const AttendanceDay &day, Tally &tally);
    void addHoliday(const AttendanceDay &day, Tally &tally);
    void finishFunds(const Tally &tally);
    int monthSaldo(int lastSaldo) const;

    IAttendanceSummaryModel *model;
    QHash<int, int> sums;
    bool holidayBonus = false;
    bool hawd = false;
    uchar freeDays = AttendanceDay::saturdayAndSunday;
    uchar freeRefDays = AttendanceDay::saturdayAndSunday;
    uint overalSaldoSum = 0;
    uchar saldoMode = LastDayPlusPlan;
};
