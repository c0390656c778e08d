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
    QSet<uint> planned; ///< the days whose plan the write stores, and so their fund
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
            FundDay &counted = days.try_emplace(day, FundDay{day, 0, 0}).first->second;
            counted.time += absence.duration;
            if (absence.fond) {
                counted.dayFund = absence.fond;
                planned.insert(day);
            }
            replacedIds.insert(absence.replaces);
            replacedStarts.insert(absence.from);
            first = qMin<qint64>(first, day);
        }
    }

    /// The days that have time and still need a fund to become days by.
    QVariantList unmeasured() const
    {
        QVariantList list;
        for (const auto &[day, counted] : days) {
            if (counted.time != 0 && !planned.contains(day))
                list.append(day);
        }
        return list;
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

/// The funds of the stored plans of the days, where they have one; 0 is a planned day off. Nothing after a failure.
std::optional<QHash<QPair<uint, uint>, uint>> loadPlannedFunds(const Sql &sql, const std::map<uint, Written> &written)
{
    QStringList people;
    QVariantList values;
    for (const auto &[uid, own] : written) {
        if (const QVariantList days = own.unmeasured(); !days.isEmpty()) {
            people += "uid = ? AND day IN (?)";
            values << uid << QVariant(days);
        }
    }
    QHash<QPair<uint, uint>, uint> funds;
    if (people.isEmpty())
        return funds;
    SqlResult row =
        sql.execWith("SELECT uid, day, fond FROM plan WHERE del = 0 AND ((" + people.join(") OR (") + "))", values);
    if (!row)
        return std::nullopt;
    while (row.next())
        funds.insert({row.value(0).toUInt(), row.value(1).toUInt()}, row.value(2).toUInt());
    return funds;
}

/// Gives every day that has time the fund by which it becomes days, by one rule for the absences to be written and the
/// stored records alike: the plan that the write stores for the day; else the day's stored plan, whose fund of 0 is a
/// day off; else, on a day without a plan, the first shift that the group of the day's month has on it. A day for
/// which none of them has a fund keeps 0, and draws nothing. False after a failure.
bool measureDays(const Sql &sql, std::map<uint, Written> &written)
{
    const SqlWatch watch;
    const std::optional<QHash<QPair<uint, uint>, uint>> planned = loadPlannedFunds(sql, written);
    if (!planned)
        return false;
    std::map<uint, std::map<uint, QVector<FundDay *>>> withoutPlan; // by month, then by person
    for (auto &[uid, own] : written) {
        for (const QVariant &day : own.unmeasured()) {
            FundDay &counted = own.days.at(day.toUInt());
            if (const auto plan = planned->constFind({uid, counted.day}); plan != planned->cend())
                counted.dayFund = *plan;
            else
                withoutPlan[TOVIK::monthFromTimestamp(counted.day)][uid].append(&counted);
        }
    }
    for (const auto &[month, people] : withoutPlan) {
        QList<uint> uids;
        for (const auto &person : people)
            uids.append(person.first);
        const QHash<uint, GroupRecord> groups = DBHelper::loadGroupsOfPeople(uids, month);
        for (const auto &[uid, days] : people) {
            for (FundDay *counted : days)
                counted->dayFund = groups.value(uid).shiftOn(counted->day, 1).fond;
        }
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
    SqlResult row =
        sql.execWith("SELECT d.uid, d.id, d.`from`, d.duration FROM atten_data d WHERE d.iid = ? AND d.del = 0 AND (("
                         + records.join(") OR (")
                         + ")) UNION ALL SELECT m.uid, 0, m.day, 0 FROM funds_move m JOIN funds f ON f.fid = m.fid "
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
    }
    return true;
}

} // namespace

std::optional<std::map<uint, QVector<FundDay>>> countedFundDays(const QSqlDatabase &db, uint iid,
                                                                const std::map<uint, FundPerson> &people)
{
    const Sql sql(db, label);
    std::optional<std::map<uint, Written>> written = absencesInPlace(sql, people);
    if (!written || !addStoredRecords(sql, iid, *written) || !measureDays(sql, *written))
        return std::nullopt;

    std::map<uint, QVector<FundDay>> counted;
    for (const auto &[uid, own] : *written)
        counted[uid] = own.ordered();
    return counted;
}
