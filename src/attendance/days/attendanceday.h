#pragma once

#include <QVariant>

#include <array>

class IAttendanceSummaryModel;
class QSqlQuery;

/// One row of the month table: a person's day as the attendance calculation stored it. Times are in seconds.
class AttendanceDay
{
public:
    enum Column {
        Dom,
        Dow,
        Entry,
        Leave,
        Total,
        Work,
        Shift,
        Night,
        Vouchers,
        Lunch,
        Diff,
        Saldo,
        Wta,
        SaldoPaid,
        SaldoCancelled,
        Day, ///< the local midnight
        Ok,
        HolidayId,
        HolidayName,
        Lock,
        Inters,
        Bonus,
        Note,
        Id,
        FreeDay,
        Fund,
        Manual,
        Checked,
        StandbyBegin,
        StandbyEnd, ///< beyond 24 hours when the standby runs past midnight
        Flags,
        StandbyWorked,
        ManualValues,
        WtaDeducted,
        ColumnCount
    };

    /// The bits of Ok. A value below 0 means that the day awaits calculation, and 0 that it is unfinished.
    enum OkBit { CheckRecommended = 0x2, OutsideSums = 0x20 | 0x40 };
    /// The bits of Flags.
    enum Flag { Planned = 0x1, Warning = 0x40 };
    /// The bits of ManualValues: which values were set by hand.
    enum ManualValue { ManualSaldo = 0x1, ManualPaid = 0x2, ManualCancelled = 0x4, ManualWta = 0x8 };

    /// The weekday mask of the usual days off.
    static constexpr uchar saturdayAndSunday = 0x60;

    /// Takes the current row of a query that selects the columns in their order.
    explicit AttendanceDay(const QSqlQuery &query);
    AttendanceDay(const IAttendanceSummaryModel &model, int row);

    static const char *fieldName(Column column);

    const QVariant &value(Column column) const { return values[column]; }
    /// NULL counts as 0.
    int operator[](Column column) const { return values[column].toInt(); }

    uint midnight() const { return values[Day].toUInt(); }
    bool isHoliday() const { return (*this)[HolidayId] != 0; }
    int standby() const { return (*this)[StandbyEnd] - (*this)[StandbyBegin]; }
    /// Whether a weekday mask (bit 0 is Monday) has this day's bit.
    bool fallsOn(uchar weekdays) const;

private:
    std::array<QVariant, ColumnCount> values;
};
