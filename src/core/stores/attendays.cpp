#include "attendays.h"

#include "sql.h"
#include "tovik.h"

namespace {

qint64 dayOf(qint64 moment)
{
    return TOVIK::midnightFromTs(uint(moment));
}

} // namespace

std::optional<QSet<uint>> holdPeople(const QSqlDatabase &db, const QList<uint> &uids)
{
    SqlResult row = Sql(db, "holdPeople() - SQL ERROR:")
                        .exec("SELECT uid FROM people WHERE uid IN (?) ORDER BY uid FOR UPDATE", uids);
    if (!row)
        return std::nullopt;
    QSet<uint> held;
    while (row.next())
        held.insert(row.value(0).toUInt());
    return held;
}

int countLockedDays(const QSqlDatabase &db, const char *label, uint uid, qint64 from, qint64 to)
{
    const auto locked = loadLockedDays(db, label, {uid}, from, to);
    return locked ? locked->value(uid).size() : -1;
}

bool isDayLocked(const QSqlDatabase &db, const char *label, uint uid, qint64 moment)
{
    return countLockedDays(db, label, uid, moment, moment) != 0;
}

std::optional<QHash<uint, QSet<uint>>> loadLockedDays(const QSqlDatabase &db, const char *label,
                                                      const QList<uint> &uids, qint64 from, qint64 to)
{
    SqlResult row =
        Sql(db, label).exec("SELECT uid, `date` FROM atten WHERE uid IN (?) AND `date` BETWEEN ? AND ? AND `lock` != 0",
                            uids, dayOf(from), to);
    if (!row)
        return std::nullopt;
    QHash<uint, QSet<uint>> days;
    while (row.next())
        days[row.value("uid").toUInt()].insert(row.value("date").toUInt());
    return days;
}

int markUncalculated(const QSqlDatabase &db, const char *label, uint uid, uint day)
{
    if (!uid || !day)
        return 0;
    const Sql sql(db, label);
    const SqlResult marked =
        sql.exec("UPDATE atten SET ok = -1 WHERE uid = ? AND `lock` = 0 AND `date` >= ?", uid, day);
    if (!marked)
        return DaysNotMarked;
    const int count = marked.rowsAffected();

    const qint64 lastCalc = qMax<qint64>(0, TOVIK::prevMidnight(qMin<qint64>(day, TOVIK::currentMidnight())));
    if (!sql.exec("UPDATE people SET lastCalc = ? WHERE uid = ? AND lastCalc > ?", lastCalc, uid, lastCalc))
        return LastCalcNotMoved;
    return count;
}

uint firstAttendanceDay(const QSqlDatabase &db)
{
    const uint day =
        Sql(db, Sql::silent).value("SELECT a.date FROM atten a WHERE a.date > 0 ORDER BY a.date LIMIT 1").toUInt();
    return day != 0 ? day : TOVIK::firstDayOfMonth(uint(TOVIK::currentMidnight()));
}
