/*
 * Works out the length and the start of an all-day interruption from a day's plan, in seconds of
 * the day.
 */
#include "attencalchelper.h"

namespace {

constexpr qint64 noon = 43200;

/// 0 without one.
uint fixedWindow(const PlanRecord &plan)
{
    // The comparison also keeps the unsigned subtraction from wrapping around.
    return plan.fixed_leave > plan.fixed_entry ? plan.fixed_leave - plan.fixed_entry : 0;
}

} // namespace

uint ACHelper::calculateDurationOfAllDayInter(const PlanRecord &plan, quint8 mode, uint def)
{
    if (mode == DayFund)
        return plan.fond;
    // Without a fixed window this mode falls through to the default, and then to the fund.
    if (mode == FixedWindow && fixedWindow(plan))
        return fixedWindow(plan);
    return def ? def : plan.fond;
}

int ACHelper::calculateBeginOfAllDayInter(const PlanRecord &plan, int duration)
{
    const uint window = fixedWindow(plan);
    // For a window from 28800 to 57600, a duration of 14400 is centred on 43200 and begins at
    // 36000. A duration of 36000 exceeds the window and begins at its entry, 28800.
    const qint64 centre = window ? qint64(plan.fixed_entry) + qMax(window, uint(duration)) / 2 : noon;
    return qMax(0, int(centre - duration / 2));
}

ACHelper::Span ACHelper::allDaySpan(const PlanRecord &plan, quint8 mode, uint def, AtFixedEntry rule)
{
    const uint duration = calculateDurationOfAllDayInter(plan, mode, def);
    const bool atFixedEntry = rule == AtFixedEntry::FixedWindowOnly ? mode == FixedWindow : mode != ReferenceFund;
    return {atFixedEntry ? plan.fixed_entry : uint(calculateBeginOfAllDayInter(plan, int(duration))), duration};
}
