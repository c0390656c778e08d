#include "fundcheck.h"

#include "attendays.h"
#include "dbhelper.h"
#include "funddays.h"
#include "fundsrepository.h"
#include "fundtime.h"
#include "sql.h"
#include "tovik.h"

#include <QScopeGuard>

#include <algorithm>
#include <optional>

namespace {

constexpr char label[] = "checkNegativeFund() - SQL ERROR:";

std::map<uint, QVector<FundAbsence>> byPerson(const QVector<FundAbsence> &absences)
{
    std::map<uint, QVector<FundAbsence>> people;
    for (const FundAbsence &absence : absences)
        people[absence.uid].append(absence);
    return people;
}

qint64 newYear(int year)
{
    return TOVIK::midnightFromDate({year, FundTime::January, 1});
}

/// The days up to the end of a year as the repository takes them: the earliest first.
QVariantList itemsUntil(uint uid, uint iid, const QVector<FundDay> &days, int year)
{
    QVariantList items;
    for (const FundDay &day : days) {
        if (day.day >= newYear(year + 1))
            break;
        items.append(QVariantMap{{"uid", uid},
                                 {"iid", iid},
                                 {"from", day.day},
                                 {"duration", boundedAmount(day.time)},
                                 {"fond", boundedAmount(day.dayFund)}});
    }
    return items;
}

/// The year of each person's last record of the type or move of its fund, where he has one. Nothing after a failure.
std::optional<std::map<uint, int>> lastYearsWritten(const QSqlDatabase &db, uint iid, const QList<uint> &uids)
{
    SqlResult row = Sql(db, label).exec(
        "SELECT uid, MAX(`from`) FROM atten_data WHERE uid IN (?) AND iid = ? AND del = 0 GROUP BY uid "
        "UNION ALL SELECT m.uid, MAX(m.day) FROM funds_move m JOIN funds f ON f.fid = m.fid "
        "WHERE m.uid IN (?) AND f.iid = ? GROUP BY m.uid",
        uids, iid, uids, iid);
    if (!row)
        return std::nullopt;
    std::map<uint, int> years;
    while (row.next()) {
        const int year = TOVIK::dateFromTs(row.value(1).toUInt()).year();
        int &last = years.try_emplace(row.value(0).toUInt(), year).first->second;
        last = qMax(last, year);
    }
    return years;
}

/// The years whose ends a person's balance is tested at.
struct Years
{
    int first = 0;
    int last = 0;
};

/// From that of the first absence to that of `end`. A year of a yearly fund does not lend to the next, so an absence
/// across the turn of a year must fit both. Any other fund lends what is left to the later years, so it must also hold
/// at the end of each year that has absences or moves already.
std::optional<std::map<uint, Years>> yearsToTest(FundsRepository &repository, uint iid,
                                                 const std::map<uint, QVector<FundAbsence>> &people, qint64 end)
{
    QList<uint> uids;
    for (const auto &person : people)
        uids.append(person.first);
    std::optional<std::map<uint, int>> written;
    if (!repository.annulsYearly(iid) && !(written = lastYearsWritten(repository.connection(), iid, uids)))
        return std::nullopt;

    std::map<uint, Years> years;
    for (const auto &[uid, absences] : people) {
        uint firstDay = absences.first().from;
        for (const FundAbsence &absence : absences)
            firstDay = qMin(firstDay, absence.from);
        Years &own = years[uid];
        own.first = TOVIK::dateFromTs(firstDay).year();
        own.last = qMax(own.first, TOVIK::dateFromTs(end).year());
        if (written && written->count(uid))
            own.last = qMax(own.last, written->at(uid));
    }
    return years;
}

/// The lowest balance at the end of the years.
std::optional<int> lowestBalance(FundsRepository &repository, uint iid, uint uid, const QVector<FundDay> &days,
                                 const Years &years)
{
    std::optional<int> lowest;
    for (int year = years.first; year <= years.last; ++year) {
        int balance = 0;
        if (!repository.getFundStatus4AttenData(itemsUntil(uid, iid, days, year),
                                                FundTime::monthOf(year, FundTime::December), balance))
            return std::nullopt;
        lowest = qMin(balance, lowest.value_or(balance));
    }
    return lowest;
}

/// What the balances are computed from: the years to test and the counted days of each person.
struct Counted
{
    std::map<uint, Years> years;
    std::map<uint, QVector<FundDay>> days;
};

std::optional<Counted> countDays(FundsRepository &repository, uint iid,
                                 const std::map<uint, QVector<FundAbsence>> &people, qint64 end)
{
    std::optional<std::map<uint, Years>> years = yearsToTest(repository, iid, people, end);
    if (!years)
        return std::nullopt;
    std::map<uint, FundPerson> counted;
    for (const auto &[uid, own] : people)
        counted[uid] = {own, newYear(years->at(uid).last + 1)};
    std::optional<std::map<uint, QVector<FundDay>>> days = countedFundDays(repository.connection(), iid, counted);
    if (!days)
        return std::nullopt;
    return Counted{std::move(*years), std::move(*days)};
}

/// Each person's lowest balance at the end of the years to test; nothing for one whose balance cannot be computed.
std::map<uint, std::optional<int>> lowestBalances(FundsRepository &repository, uint iid,
                                                  const std::map<uint, QVector<FundAbsence>> &people,
                                                  const std::optional<Counted> &counted)
{
    std::map<uint, std::optional<int>> balances;
    for (const auto &person : people) {
        const uint uid = person.first;
        balances[uid] =
            counted ? lowestBalance(repository, iid, uid, counted->days.at(uid), counted->years.at(uid)) : std::nullopt;
    }
    return balances;
}

} // namespace

FundAbsence FundAbsence::fromMap(const QVariantMap &record)
{
    const uint fond = record["plansDay"].toBool() ? record["fond"].toUInt() : 0;
    return {record["uid"].toUInt(), record["from"].toUInt(), record["duration"].toUInt(), fond};
}

bool isFundProtected(const QSqlDatabase &db, uint iid)
{
    DBHelper::database = db;
    return DBHelper::getNoNegaive4Inter(iid);
}

FundCheck checkNegativeFund(const QSqlDatabase &db, uint iid, QVector<FundAbsence> absences, qint64 end,
                            uchar debugLevel)
{
    FundCheck check;
    if (!isFundProtected(db, iid))
        return check;
    if (absences.isEmpty()) {
        check.outcome = FundCheck::NoAbsences;
        return check;
    }

    const auto people = byPerson(absences);
    QList<uint> uids;
    for (const auto &person : people)
        uids.append(person.first);
    if (!holdPeople(db, uids)) {
        check.outcome = FundCheck::Failed;
        check.refusedPeople = int(people.size());
        return check;
    }

    // Declared first, so that the repository has let go of the clone by the time it is closed and removed.
    const auto removeClone = qScopeGuard([&db] { QSqlDatabase::removeDatabase(FundsRepository::cloneName(db)); });
    FundsRepository repository(false);
    repository.setDebugLevel(debugLevel);
    repository.setDatabase(db, true);
    repository.init();

    const std::optional<Counted> counted = countDays(repository, iid, people, end);
    for (const auto &[uid, balance] : lowestBalances(repository, iid, people, counted)) {
        if (!balance) {
            check.outcome = FundCheck::Failed;
            ++check.refusedPeople;
            continue;
        }
        check.balances.emplace(uid, *balance);
        if (*balance < 0) {
            check.outcome = std::max(check.outcome, FundCheck::Negative);
            ++check.refusedPeople;
        }
    }
    return check;
}
