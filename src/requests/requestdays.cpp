/*
 * Reads and writes the database rows behind a request's days: plans, holidays, and interruptions
 * with their attributes. Days come in two forms: dbLoadPlans keys them by timestamp, whereas
 * dbLoadPlan and dbLoadHolidays return calendar numbers made by timestamp2numDay. The loaders of
 * days return an empty result after a failure as well, so a caller that must know has to watch for
 * it.
 */
#include "requestsrepository.h"

#include "clock.h"
#include "interruptionstore.h"
#include "planstore.h"
#include "sql.h"
#include "tovik.h"

namespace {

// Reducing timestamps to calendar days lets plans and holidays be compared by day; duplicates fall
// together.
QSet<uint> dayNumbers(const RequestsRepository &repository, SqlResult days)
{
    QSet<uint> numbers;
    while (days.next())
        numbers.insert(repository.timestamp2numDay(days.value(0).toLongLong()));
    return numbers;
}

} // namespace

QHash<uint, PlanRecord> RequestsRepository::dbLoadPlans(uint uid, qint64 from, qint64 to) const
{
    SqlResult row = Sql(db, "RequestsRepository::dbLoadPlans() SQl ERROR:")
                        .exec("SELECT * FROM plan WHERE uid = ? AND del = 0 AND day BETWEEN ? AND ?", uid, from, to);
    QHash<uint, PlanRecord> plans;
    while (row.next()) {
        // Unlike in a shift, a leave time of 0 is here one that is not set.
        PlanRecord plan = PlanRecord::fromRow(row);
        // A leave before the entry belongs to the next day: entry 79200 (22:00) and leave 21600
        // (06:00) give 21600 + 86400 = 108000.
        if (plan.fixed_leave && plan.fixed_leave < plan.fixed_entry)
            plan.fixed_leave += getDayLength(plan.day);
        // Has to follow the step above, as it compares with the moved leave: a flexible leave of
        // 25200 lies before 108000 and becomes 111600.
        if (plan.flexi_leave && plan.flexi_leave < qMax(plan.flexi_entry, plan.fixed_leave))
            plan.flexi_leave += getDayLength(plan.day);
        plans.insert(plan.day, plan);
    }
    return plans;
}

QSet<uint> RequestsRepository::dbLoadPlan(qint64 from, qint64 to, uint uid, bool freeDays) const
{
    const Sql sql(db, "RequestsRepository::dbLoadPlan() SQl ERROR:");
    const QString select = "SELECT day FROM plan WHERE uid = ? AND del = 0 AND day BETWEEN ? AND ? AND ";
    // A fund of NULL matches neither condition, so such a day is in neither set.
    return dayNumbers(*this, sql.exec(select + (freeDays ? "fond = 0" : "fond > 0"), uid, from, to));
}

QSet<uint> RequestsRepository::dbLoadHolidays(qint64 from, qint64 to, int uid) const
{
    const Sql sql(db, "RequestsRepository::dbLoadHolidays() SQl ERROR:");
    // Holidays are found through the person's group; without a group the joins yield no row.
    const QString select =
        "SELECT h.`date` FROM people p JOIN `groups` g ON g.gid = p.gid "
        "JOIN holidays h ON h.rid = g.rid WHERE p.uid = ? AND h.freeDay AND h.`date` BETWEEN ? AND ?";
    return dayNumbers(*this, sql.exec(select, uid, from, to));
}

bool RequestsRepository::dbSaveADR(QVariantMap &data)
{
    constexpr char label[] = "RequestsRepository::dbSaveADR() SQl ERROR:";
    const auto record = InterruptionRecord::fromMap(data);
    const uint storedId = data.value("id").toUInt();
    if (debugLevel >= 2)
        qDebug("RequestsRepository::dbSaveADR(id: %u, iid: %u, from: %u, durat: %u, uid: %u, man: %u, del: %u)",
               storedId, record.iid, record.from, record.duration, record.uid, data.value("man").toUInt(),
               data.value("del").toUInt());
    if (storedId)
        return updateInterruption(db, label, data);

    if (!data.contains("created"))
        data["created"] = Clock::seconds();
    // A failure and a refused insert both end as 0 here, so the caller needs its own SqlWatch to
    // tell them apart.
    const uint id = insertInterruption(db, label, record).value_or(0);
    // With the id in the map, saving the same map again updates the record.
    if (id)
        data["id"] = id;
    return id != 0;
}

bool RequestsRepository::dbAddPlan(uint uid, uint day, const PlanRecord &plan)
{
    if (debugLevel >= 2)
        qDebug("RequestsRepository::dbAddPlan(uid: %u, day: %u, plan: '%s')", uid, day,
               qUtf8Printable(plan.toString()));
    return savePlanDay(db, "RequestsRepository::dbAddPlan() - SQL ERROR:", uid, day, plan) > 0;
}

bool RequestsRepository::dbGetInterAttributes(uint iid, quint8 &mode, bool &weekend)
{
    if (debugLevel >= 2)
        qDebug("RequestsRepository::dbGetInterAttributes(%u)", iid);
    const QVariantMap row = Sql(db, "RequestsRepository::dbGetInterAttributes() - SQL ERROR:")
                                .row("SELECT durat, weekend FROM inters WHERE iid = ? LIMIT 1", iid);
    // The outputs keep their values when the interruption is unknown or the query failed.
    if (row.isEmpty())
        return false;
    mode = quint8(row["durat"].toUInt());
    weekend = row["weekend"].toInt() != 0;
    return true;
}

int RequestsRepository::date2numDay(const QDate &date) const
{
    // 15 March 2024 gives 20240000 + 300 + 15 = 20240315, so numbers sort like dates. An invalid
    // date gives 0, which reasonToSkip checks for.
    return date.year() * 10000 + date.month() * 100 + date.day();
}

uint RequestsRepository::timestamp2numDay(qint64 ts) const
{
    return uint(date2numDay(TOVIK::dateFromTs(ts)));
}

int RequestsRepository::getDayLength(uint day) const
{
    // `day` must be a midnight. The result is usually 86400, but 82800 or 90000 when the clocks
    // change by an hour.
    return int(TOVIK::nextMidnight(day) - day);
}
