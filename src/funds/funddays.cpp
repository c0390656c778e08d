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

/// Of each person, from the marks of the days before `until`.
std::optional<std::map<uint, Uncalculated>> loadUncalculated(const Sql &sql, const QList<uint> &uids, qint64 until)
{
    SqlResult row =
        sql.exec("SELECT p.uid, p.lastCalc, a.`date`, a.`lock` FROM people p LEFT JOIN atten a ON a.uid = p.uid "
                 "AND a.`date` < ? AND (a.`lock` = 0 AND a.ok = -1 OR a.`lock` != 0 AND a.`date` > p.lastCalc) "
                 "WHERE p.uid IN (?)",
                 until, uids);
    if (!row)
        return std::nullopt;
    std::map<uint, Uncalculated> people;
    while (row.next()) {
        Uncalculated &days = people[row.value(0).toUInt()];
        days.lastCalc = row.value(1).toLongLong();
        if (!row.value(2).isNull())
            (row.value(3).toUInt() ? days.locked : days.marked).insert(row.value(2).toUInt());
    }
    return people;
}

/// What one person's absences put in place of the stored records and moves.
struct Written
{
    std::map<uint, FundDay> days;
    QSet<uint> replacedIds;
    QSet<uint> replacedStarts;
    QSet<uint> measured; ///< the days whose fund the writer or the plan gives
    Uncalculated uncalculated;
    qint64 first = 0; ///< the first day to read
    qint64 until = 0;

    Written(const FundPerson &person, const Uncalculated &uncalculated)
        : uncalculated(uncalculated)
        , first(uncalculated.firstDay())
        , until(person.until)
    {
        for (const FundAbsence &absence : person.absences) {
            const uint day = TOVIK::midnightFromTs(absence.from);
            FundDay &counted = days.try_emplace(day, FundDay{day, 0, absence.fond}).first->second;
            counted.time += absence.duration;
            replacedIds.insert(absence.replaces);
            replacedStarts.insert(absence.from);
            measured.insert(day);
            first = qMin<qint64>(first, day);
        }
    }

    /// The earliest first.
    QVector<FundDay> ordered() const
    {
        QVector<FundDay> list;
        list.reserve(int(days.size()));
        for (const auto &[day, counted] : days)
            list.append(counted);
        return list;
    }
};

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

/// Each person's absences, and the marks of his days before the latest end.
std::optional<std::map<uint, Written>> absencesInPlace(const Sql &sql, const std::map<uint, FundPerson> &people)
{
    QList<uint> uids;
    qint64 until = 0;
    for (const auto &[uid, person] : people) {
        uids.append(uid);
        until = qMax(until, person.until);
    }
    const std::optional<std::map<uint, Uncalculated>> uncalculated = loadUncalculated(sql, uids, until);
    if (!uncalculated)
        return std::nullopt;

    std::map<uint, Written> written;
    for (const auto &[uid, person] : people)
        written.try_emplace(uid, person, uncalculated->count(uid) ? uncalculated->at(uid) : Uncalculated{});
    return written;
}

/// Adds the stored records of the type that the absences leave in place, on the days that the absences touch or that
/// the calculation has still to do. False after a failure.
bool addStoredRecords(const Sql &sql, uint iid, std::map<uint, Written> &written)
{
    QStringList records;
    QStringList moves;
    QVariantList recordValues{iid};
    QVariantList moveValues{iid, FundMoveRecord::Daily};
    for (const auto &[uid, own] : written) {
        records += "d.uid = ? AND d.`from` >= ? AND d.`from` < ?";
        recordValues << uid << own.first << own.until;
        moves += "m.uid = ? AND m.day >= ? AND m.day < ?";
        moveValues << uid << own.first << own.until;
    }

    // A day that the calculation has yet to do loses its stored move also when it has no record any more. Such a move
    // comes as a row without a record id.
    SqlResult row = sql.execWith(
        "SELECT d.uid, d.id, d.`from`, d.duration, p.fond FROM atten_data d "
        "LEFT JOIN plan p ON p.uid = d.uid AND p.day = midnightFromTs(d.`from`) AND p.del = 0 "
        "WHERE d.iid = ? AND d.del = 0 AND (("
            + records.join(") OR (")
            + ")) UNION ALL SELECT m.uid, 0, m.day, 0, NULL FROM funds_move m JOIN funds f ON f.fid = m.fid "
              "WHERE f.iid = ? AND m.type = ? AND m.locked = 0 AND (("
            + moves.join(") OR (") + "))",
        recordValues + moveValues);
    if (!row)
        return false;
    while (row.next()) {
        const uint id = row.value(1).toUInt();
        const uint from = row.value(2).toUInt();
        const uint day = TOVIK::midnightFromTs(from);
        Written &own = written.at(row.value(0).toUInt());
        if ((id && (own.replacedIds.contains(id) || own.replacedStarts.contains(from)))
            || !(own.days.count(day) || own.uncalculated.contains(day)))
            continue;
        FundDay &counted = own.days.try_emplace(day, FundDay{day, 0, 0}).first->second;
        counted.time += row.value(3).toLongLong();
        if (!row.value(4).isNull() && !own.measured.contains(day)) {
            counted.dayFund = row.value(4).toUInt();
            own.measured.insert(day);
        }
    }
    return true;
}

} // namespace

std::optional<std::map<uint, QVector<FundDay>>> countedFundDays(const QSqlDatabase &db, uint iid,
                                                                const std::map<uint, FundPerson> &people)
{
    const Sql sql(db, label);
    std::optional<std::map<uint, Written>> written = absencesInPlace(sql, people);
    if (!written || !addStoredRecords(sql, iid, *written))
        return std::nullopt;

    std::map<uint, QVector<FundDay>> counted;
    for (auto &[uid, own] : *written) {
        if (!fillDayFundsFromShifts(uid, own.days, own.measured))
            return std::nullopt;
        counted[uid] = own.ordered();
    }
    return counted;
}
