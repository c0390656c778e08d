/*
 * Adds up a person's month in one pass over the model's rows, then derives the values that need
 * finished totals. Plain columns go straight into the keyed sums, while funds and holidays also
 * feed a tally of days. After the loop the tally yields the average, weekly and holiday funds, and
 * the month's saldo comes last because it draws on them. The options are read during the
 * calculation, so a change to one shows after the next run.
 */
#include "attendancesummary.h"

#include "iattendancesummarymodel.h"
#include "tovik.h"

namespace {

using Column = AttendanceDay::Column;
using Key = AttendanceSumsKeys;

/// The sums that add up one column over all days.
constexpr std::pair<Key, Column> plainSums[] = {
    {Key::monthFund, Column::Fund},
    {Key::work, Column::Work},
    {Key::lunchBreakSum, Column::Lunch},
    {Key::vouchers, Column::Vouchers},
    {Key::night, Column::Night},
    {Key::saldo_p, Column::SaldoPaid},
    {Key::saldo_c, Column::SaldoCancelled},
    {Key::wore, Column::StandbyWorked},
    {Key::bonus, Column::Bonus},
    {Key::wta, Column::Wta},
};

// Both the flag and the zero fund must hold. addHoliday() relies on this to give no extra fund to
// a holiday that was planned as free.
bool isPlannedOff(const AttendanceDay &day)
{
    return (day[Column::Flags] & AttendanceDay::Planned) && day[Column::Fund] == 0;
}

bool isFree(const AttendanceDay &day)
{
    return isPlannedOff(day) || day[Column::FreeDay];
}

} // namespace

/// The days that are counted on the way to the sums.
struct AttendanceSummary::Tally
{
    int fundDays = 0;
    int holidayDays = 0;
    int extraFundDays = 0; ///< holidays without a fund of their own that add one to the month
};

AttendanceSummary::AttendanceSummary(IAttendanceSummaryModel *model, QObject *parent)
    : QObject(parent)
    , model(model)
{}

void AttendanceSummary::calculateSums()
{
    sums.clear();
    // As uint, -1 is the largest value, so the first counted day's fund replaces it in addFunds();
    // starting from 0 would hold the minimum at 0.
    sum(Key::minDayFund) = -1;
    Tally tally;
    int lastSaldo = 0;
    const qint64 today = TOVIK::currentMidnight();

    for (int row = 0, rows = model->getRowCount(); row < rows; ++row) {
        const AttendanceDay day(*model, row);
        // A day that awaits calculation (-1) has these bits too, so its stale values stay out.
        if (day[Column::Ok] & AttendanceDay::OutsideSums)
            continue;

        addPlainValues(day);
        addFunds(day, tally);
        if (day.isHoliday())
            addHoliday(day, tally);
        // A free day without a total leaves an earlier day's saldo standing. Today and later days
        // move lastSaldo but not curSaldo.
        if (!isFree(day) || day[Column::Total] != 0) {
            lastSaldo = day[Column::Saldo];
            if (day.midnight() < today)
                sum(Key::curSaldo) = lastSaldo;
        }
    }

    finishFunds(tally);
    sum(Key::saldo) = monthSaldo(lastSaldo);
}

void AttendanceSummary::addPlainValues(const AttendanceDay &day)
{
    for (const auto &[key, column] : plainSums)
        sum(key) += day[column];
    sum(Key::readiness) += day.standby();
    // Days of +600 and -900 give wta -300, wta_p 600 and wta_m 900: the minus side is kept as a
    // positive amount.
    sum(day[Column::Wta] > 0 ? Key::wta_p : Key::wta_m) += qAbs(day[Column::Wta]);

    if (!isFree(day)) {
        sum(Key::workdays) += day[Column::Work];
        ++sum(Key::workdaysCount);
    }
    if (day.fallsOn(freeRefDays))
        sum(Key::weekends) += day[Column::Work];
}

void AttendanceSummary::addFunds(const AttendanceDay &day, Tally &tally)
{
    const uint fund = day[Column::Fund];
    if (fund != 0)
        ++tally.fundDays;
    sum(Key::minDayFund) = int(qMin(fund, uint(getSum(Key::minDayFund))));
    sum(Key::maxDayFund) = int(qMax(fund, uint(getSum(Key::maxDayFund))));

    if (day.fallsOn(freeRefDays))
        return;
    const bool refWorkingDay = !day.isHoliday() || hawd;
    if (refWorkingDay)
        ++sum(Key::workdaysRefCount);
    // With holidayIntoFund on and hawd off, a holiday adds to the reference fund but not to the
    // count of reference working days.
    if (refWorkingDay || holidayIntoFund)
        sum(Key::refMonthFund) += int(refDayFund);
}

void AttendanceSummary::addHoliday(const AttendanceDay &day, Tally &tally)
{
    const bool onWeeklyDayOff = day.fallsOn(freeDays);
    const bool counts = isFree(day) && (!onWeeklyDayOff || holidayInWeekendIntoFund);

    if (isFree(day))
        ++sum(Key::holidaysCount);
    if (counts || holidayBonus)
        sum(Key::holidaysWorked) += day[Column::Work];
    if (!counts)
        return;

    ++tally.holidayDays;
    if (day[Column::Fund] == 0 && !isPlannedOff(day) && (onWeeklyDayOff || holidayIntoFund))
        ++tally.extraFundDays;
}

void AttendanceSummary::finishFunds(const Tally &tally)
{
    // Both lambdas read monthFund when called, so the order below matters. With refDayFund 0, 20
    // fund days of 28800 and one extra day, the extra fund is 576000 / 20 = 28800, monthFund grows
    // to 604800, and the average over 21 days is 28800 again. Testing fundDays is enough to avoid
    // dividing by zero, as the divisor is never below it.
    const auto average = [&](int days) { return tally.fundDays > 0 ? getSum(Key::monthFund) / days : 0; };
    const auto dayFund = [&](int days) { return refDayFund != 0 ? int(refDayFund) : average(days); };

    const int extraFund = tally.extraFundDays * dayFund(tally.fundDays);
    sum(Key::monthFund) += extraFund;

    const int days = tally.fundDays + tally.extraFundDays;
    const int daysInWeek = TOVIK::workingDaysInWeek(freeRefDays);
    sum(Key::avgDayFund) = average(days);
    sum(Key::weekFund) = average(days) * daysInWeek;
    sum(Key::refWeekFund) = int(refDayFund) * daysInWeek;
    sum(Key::holidays) = holidayWithoutFund ? 0 : tally.holidayDays * dayFund(days);
    sum(Key::plan_saldo) = refDayFund != 0 ? getSum(Key::monthFund) - getSum(Key::refMonthFund) : 0;
}

int AttendanceSummary::monthSaldo(int lastSaldo) const
{
    // With 570000 worked, nothing else to add and a month fund of 576000, WorkedMinusFund gives
    // -6000.
    const int worked = int(overalSaldoSum) + getSum(Key::work) + (holidayIntoFund ? getSum(Key::holidays) : 0);
    switch (saldoMode) {
    case LastDayPlusPlan:
        return lastSaldo + getSum(Key::plan_saldo);
    case WorkedMinusFund:
        return worked - getSum(Key::monthFund);
    case WorkedMinusRefFund:
        return worked - getSum(refDayFund != 0 ? Key::refMonthFund : Key::monthFund);
    default:
        return lastSaldo;
    }
}
