/*
 * Each call adds one day to the running totals; nothing here resets them, so another person needs
 * a new object.
 */
#include "plansums.h"

namespace {

bool isTrue(const std::optional<bool> &flag)
{
    return flag.value_or(false);
}

bool isFalse(const std::optional<bool> &flag)
{
    return flag.has_value() && !*flag;
}

} // namespace

void PlanSums::add(const Day &day, const Group &group)
{
    const bool summed = day.ok <= lastSummedState;
    fund += day.fund;
    locks += day.lock;
    if (summed)
        plan += day.planFund.value_or(0);
    // A missing planned fund stands for 1 here, so an unplanned day that is not free counts, while
    // one planned with 0 does not.
    if (!day.freeDay && day.planFund.value_or(1) != 0 && summed)
        ++days;

    const bool plansHolidays = isTrue(group.holidaysAreWorkdays) || isTrue(group.holiday);
    if (summed ? day.holiday && day.freeDay && !plansHolidays : day.dayOfWeek < Qt::Saturday)
        ++offDays;
    if (day.fund != 0 && day.diff == 0 && day.work == 0)
        ++noDiffDays;
    if (day.freeDay && day.holiday && day.planFund.value_or(0) == 0 && day.fund == 0 && isTrue(group.holiday)
        && isFalse(group.holidaysAreWorkdays))
        ++numHolidays;
}
