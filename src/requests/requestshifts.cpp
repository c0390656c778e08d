#include "attencalchelper.h"
#include "dbhelper.h"
#include "requestrecord.h"
#include "tovik.h"
#include "webworker.h"

/// One half of the all-day absence of the day's plan or, without one, of the shift under that key in the group of the
/// day's month. Without a key, the group's reference fund alone can give it a length.
bool WebWorker::calculateHalfDayInterrupt(uint personUid, const QDate &day, const QString &shiftKey, uint half,
                                          uint iid, uint &from, uint &to, quint8 &shift)
{
    trace(1, "WebWorker::calculateHalfDayInterrupt()");
    const uint dayStart = uint(TOVIK::midnightFromDate(day));
    DBHelper::database = database;
    const GroupRecord group = DBHelper::loadGroup(personUid, true, TOVIK::monthFromDate(day));
    PlanRecord plan = dbLoadPlan(personUid, dayStart);
    if (plan.id) {
        plan.moveLeavesPastMidnight(dayStart);
    } else {
        const ShiftRecord chosen = group.chosenShiftOn(dayStart, shiftKey);
        if (!shiftKey.isEmpty() && !chosen.shift)
            return false;
        plan = PlanRecord::forAbsence(chosen, dayStart);
    }

    const auto whole = ACHelper::allDaySpan(plan, dbGetInterAttrDurat(iid), group.allDayReference(),
                                            ACHelper::AtFixedEntry::FixedWindowOnly);
    const uint length = whole.duration / 2;
    from = dayStart + whole.begin + (half >= RequestRecord::secondHalf ? length : 0);
    to = from + length;
    shift = plan.shift;
    return true;
}

/// The all-day absence of a shift of the person's group, the first unless a key is given. It reads no plan.
bool WebWorker::calculateAllDayInter(uint personUid, uint day, uint iid, uint &from, uint &duration,
                                     const QString &shiftKey, PlanRecord *plan, ShiftRecord *shiftRecord)
{
    DBHelper::database = database;
    const GroupRecord group = DBHelper::loadGroup(personUid, true, TOVIK::monthFromTimestamp(day));
    const ShiftRecord shift = shiftKey.isEmpty() ? group.shiftOn(day, 1) : group.shiftMap.value(shiftKey);
    const PlanRecord measure = PlanRecord::forAbsence(shift, day);
    const auto span = ACHelper::allDaySpan(measure, dbGetInterAttrDurat(iid), group.allDayReference(),
                                           ACHelper::AtFixedEntry::AllButReferenceFund);
    if (!span.duration) {
        qCritical("WebWorker::calculateAllDayInter() - No duration!");
        return false;
    }
    from = day + span.begin;
    duration = span.duration;
    if (plan)
        *plan = measure;
    if (shiftRecord)
        *shiftRecord = shift;
    return true;
}
