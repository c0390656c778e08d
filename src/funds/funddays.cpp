#include "funddays.h"

#include "dbhelper.h"
#include "fundrecords.h"
#include "grouprecord.h"
#include "sql.h"
#include "tovik.h"

#include <map>

namespace {

constexpr char label[] = "countedFundDays() - SQL ERROR:";

/// Which days the attendance calculation has still to do. It skips locked days, whatever their marks.
struct Uncalculated
{
    qint64 lastCalc = 0; ///< the last day done, unless marked since
    QSet<uint> marked;
    QSet<uint> locked;

    bool contains(uint day) const { return (day > lastCalc || marked.contains(day)) && !locked.contains(day); }
    qint64 firstDay() const
    {
        qint64 first = lastCalc + 1;
        for (const uint day : marked)
            first = qMin<qint64>(first, day);
        return first;
    }
};

std::optional<Uncalculated> loadUncalculated(const Sql &sql, uint uid, qint64 until)
{
    SqlResult row =
        sql.exec("SELECT p.lastCalc, a.`date`, a.`lock` FROM people p LEFT JOIN atten a ON a.uid = p.uid "
                 "AND a.`date` < ? AND (a.`lock` = 0 AND a.ok = -1 OR a.`lock` != 0 AND a.`date` > p.lastCalc) "
                 "WHERE p.uid = ?",
                 until, uid);
    if (!row)
        return std::nullopt;
    Uncalculated days;
    while (row.next()) {
        days.lastCalc = row.value(0).toLongLong();
        if (!row.value(1).isNull())
            (row.value(2).toUInt() ? days.locked : days.marked).insert(row.value(1).toUInt());
    }
    return days;
}

/// That of the group's first shift, as the writers measure a day without a plan. A day without time needs none. False
/// after a failure.
bool fillDayFundsFromShifts(uint uid, std::map<uint, FundDay> &days, const QSet<uint> &measured)
{
    const SqlWatch watch;
    std::optional<GroupRecord> group;
    for (auto &[day, counted] : days) {
        if (measured.contains(day) || counted.time == 0)
            continue;
        if (!group)
            group = DBHelper::loadGroup(uid, true);
        counted.dayFund = group->shiftOn(day, 1).fond;
    }
    return !watch.sawFailure();
}

} // namespace

std::optional<QVector<FundDay>> countedFundDays(const QSqlDatabase &db, uint iid, uint uid,
                                                const QVector<FundAbsence> &absences, qint64 until)
{
    const Sql sql(db, label);
    const std::optional<Uncalculated> uncalculated = loadUncalculated(sql, uid, until);
    if (!uncalculated)
        return std::nullopt;

    std::map<uint, FundDay> days;
    QSet<uint> replacedIds;
    QSet<uint> replacedStarts;
    QSet<uint> measured; ///< the days whose fund the writer or the plan gives
    qint64 first = uncalculated->firstDay();
    for (const FundAbsence &absence : absences) {
        const uint day = TOVIK::midnightFromTs(absence.from);
        FundDay &counted = days.try_emplace(day, FundDay{day, 0, absence.fond}).first->second;
        counted.time += absence.duration;
        replacedIds.insert(absence.replaces);
        replacedStarts.insert(absence.from);
        measured.insert(day);
        first = qMin<qint64>(first, day);
    }

    // A day that the calculation has yet to do loses its stored move also when it has no record any more. Such a move
    // comes as a row without a record id.
    SqlResult row =
        sql.exec("SELECT d.id, d.`from`, d.duration, p.fond FROM atten_data d "
                 "LEFT JOIN plan p ON p.uid = d.uid AND p.day = midnightFromTs(d.`from`) AND p.del = 0 "
                 "WHERE d.uid = ? AND d.iid = ? AND d.del = 0 AND d.`from` >= ? AND d.`from` < ? "
                 "UNION ALL SELECT 0, m.day, 0, NULL FROM funds_move m JOIN funds f ON f.fid = m.fid "
                 "WHERE f.iid = ? AND m.uid = ? AND m.type = ? AND m.locked = 0 AND m.day >= ? AND m.day < ?",
                 uid, iid, first, until, iid, uid, FundMoveRecord::Daily, first, until);
    if (!row)
        return std::nullopt;
    while (row.next()) {
        const uint id = row.value(0).toUInt();
        const uint from = row.value(1).toUInt();
        const uint day = TOVIK::midnightFromTs(from);
        if ((id && (replacedIds.contains(id) || replacedStarts.contains(from)))
            || !(days.count(day) || uncalculated->contains(day)))
            continue;
        days.try_emplace(day, FundDay{day, 0, 0}).first->second.time += row.value(2).toLongLong();
        if (!row.value(3).isNull() && !measured.contains(day)) {
            days[day].dayFund = row.value(3).toUInt();
            measured.insert(day);
        }
    }
    if (!fillDayFundsFromShifts(uid, days, measured))
        return std::nullopt;

    QVector<FundDay> ordered;
    ordered.reserve(int(days.size()));
    for (const auto &[day, counted] : days)
        ordered.append(counted);
    return ordered;
}
