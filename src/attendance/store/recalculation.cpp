#include "attendays.h"
#include "recordflags.h"
#include "sql.h"
#include "tovik.h"
#include "webworker.h"

int WebWorker::dbSetAttenToUncalculated(uint personUid, uint day)
{
    trace(2, "WebWorker::dbSetAttenToUncalculated(uid: %u, day: %u)", personUid, day);
    return markUncalculated(database, "WebWorker::dbSetAttenToUncalculated() SQl ERROR:", personUid, day);
}

/// Unlike the single mark, it lets `lastCalc` point into the future, and leaves one that is at the changed day itself.
bool WebWorker::setLastCalcMulti(const QMap<uint, uint> &firstDays)
{
    trace(1, "WebWorker::setLastCalcMulti(%u)", uint(firstDays.size()));
    const QList<uint> uids = firstDays.keys();
    const QList<uint> days = firstDays.values();
    const uint earliest = days.isEmpty() ? 0 : *std::min_element(days.begin(), days.end());

    // ELT(FIELD(uid, uids), days) is the day of the row's person. The earliest day only narrows the search.
    const bool marked(Sql(database, "WebWorker::setLastCalcMulti() [atten.ok] SQL Error:")
                          .exec("UPDATE atten SET ok = -1 "
                                "WHERE uid IN (?) AND `date` >= ? AND `lock` = 0 AND `date` >= ELT(FIELD(uid, ?), ?)",
                                uids, earliest, uids, days));
    // The server has no midnight before 1970.
    const bool moved(Sql(database, "WebWorker::setLastCalcMulti() [people.lastCalc] SQL Error:")
                         .exec("UPDATE people SET lastCalc = IFNULL(midnightFromTs(ELT(FIELD(uid, ?), ?) - ?), 0) "
                               "WHERE uid IN (?) AND lastCalc > ELT(FIELD(uid, ?), ?)",
                               uids, days, TOVIK::secondsPerDay, uids, uids, days));
    if (marked || moved)
        announceRecord("~setLastCalcMulti", 0, RecordChanged);
    return marked && moved;
}
