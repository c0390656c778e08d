// The settings of the group in a person's own row, whatever the monthly group plan says.

#include "attendanceday.h"
#include "sql.h"
#include "webworker.h"

namespace {

// The shared query behind the three methods below. Each passes its own Sql object, so that an
// error is logged under the name of the method that was called.
QVariantHash loadGroupData(const Sql &sql, uint uid)
{
    // The reference fund counts only while its switch is 1: a refFundValue of 144000 gives 144000
    // then, and 0 with any other switch value, NULL included.
    SqlResult group = sql.exec("SELECT IF(refFund = 1, refFundValue, 0) rfnd, days, noHolidays, holidayBonus "
                               "FROM `groups` WHERE gid = (SELECT gid FROM people WHERE uid = ? LIMIT 1)",
                               uid);
    // An unknown person, a missing group and a failed query all end here. The empty hash leaves it
    // to the caller's value() to supply a default.
    if (!group.next())
        return {};
    return {{"refFund", group.value("rfnd").toUInt()},
            {"freeDays", group.value("days").toUInt()},
            {"noHolidays", group.value("noHolidays").toBool()},
            {"holidayBonus", group.value("holidayBonus").toBool()}};
}

} // namespace

QVariantHash WebWorker::dbGetGroupData(uint personUid) const
{
    trace(1, "WebWorker::dbGetGroupData(%u)", personUid);
    return loadGroupData(Sql(database, "WebWorker::dbGetGroupData() SQl ERROR:"), personUid);
}

// Gives 0 both without a group and with the fund switched off.
uint WebWorker::dbGetRefFund(uint personUid) const
{
    trace(1, "WebWorker::dbGetRefFund(%u)", personUid);
    return loadGroupData(Sql(database, "WebWorker::dbGetRefFund() SQl ERROR:"), personUid).value("refFund").toUInt();
}

// The default applies only when no group was loaded. A group whose days are stored as 0 has the
// key, so it keeps its 0.
uint WebWorker::dbGetFreeDays(uint personUid) const
{
    trace(1, "WebWorker::dbGetFreeDays(%u)", personUid);
    return loadGroupData(Sql(database, "WebWorker::dbGetFreeDays() SQl ERROR:"), personUid)
        .value("freeDays", AttendanceDay::saturdayAndSunday)
        .toUInt();
}
