/*
 * Compares the start of a second half with the end of the previous day's shift, taken from the
 * plan or else from the group.
 */
#include "requestfirstday.h"

#include "dbhelper.h"
#include "planstore.h"
#include "requestrecord.h"
#include "tovik.h"

uint firstDayOf(const QSqlDatabase &db, const RequestRecord &rec)
{
    const uint day = TOVIK::midnightFromTs(rec.from);
    if (rec.segment() != Segment::HalfShift || rec.shiftHalf() != RequestRecord::secondHalf)
        return day;

    const uint dayBefore = uint(TOVIK::prevMidnight(day));
    PlanRecord shift = loadPlanDay(db, "firstDayOf() - SQL ERROR:", rec.uid, dayBefore);
    if (!shift.day) {
        DBHelper::database = db;
        const GroupRecord group = DBHelper::loadGroup(rec.uid, true, TOVIK::monthFromTimestamp(dayBefore));
        shift = PlanRecord::fromShift(group.shiftOn(dayBefore, rec.shiftNumber()));
    }
    shift.moveLeavesPastMidnight(dayBefore);
    // A shift from 22:00 to 06:00 leaves 30 hours after its day's midnight; a half from 02:00
    // starts at 26, so the day before is returned.
    const bool stillRunning = shift.shift == rec.shiftNumber() && rec.from < qint64(dayBefore) + shift.fixed_leave;
    return stillRunning ? dayBefore : day;
}
