/*
 * Turns a request into attendance records, either as a preview or for good. loadCalendar first
 * reads what decides about the days, absencesOf then walks through them, lets reasonToSkip drop
 * some and measures the rest, and both ways use these same steps. When saving, writeAbsences holds
 * the person before the calendar is read and commits only if no absence failed or met a taken
 * start.
 */
#include "requestsrepository.h"

#include "attencalchelper.h"
#include "attendays.h"
#include "dbhelper.h"
#include "requestfirstday.h"
#include "sql.h"
#include "tovik.h"
#include "transaction.h"

namespace {

/// What decides on which days of a request the person is absent, and for how long.
struct Calendar
{
    // Both are midnights, and the last day still belongs to the request.
    uint firstDay = 0;
    uint lastDay = 0;
    QHash<uint, GroupRecord> groups; ///< the person's in each month of the request
    quint8 mode = 0;
    // When set, it overrules all the checks in reasonToSkip.
    bool takenOnDaysOff = false;
    QHash<uint, PlanRecord> plans;
    // These two sets hold day numbers such as 20240315, while `plans` is keyed by the day's
    // midnight. A lookup with the wrong form finds nothing and raises no error.
    QSet<uint> plannedDaysOff;
    QSet<uint> holidays;

    GroupRecord groupOn(uint day) const { return groups.value(TOVIK::monthFromTimestamp(day)); }
};

/// The person's group in each month from the first day's to the last day's.
QHash<uint, GroupRecord> groupsOfMonths(uint uid, uint firstDay, uint lastDay)
{
    QHash<uint, GroupRecord> groups;
    const QDate last = TOVIK::dateFromTs(lastDay);
    for (QDate month = TOVIK::dateFromTs(firstDay); month <= last; month = month.addMonths(1)) {
        // Going back to the first keeps a month from being lost. From 31 January to 1 March the
        // steps are 1 January, 1 February and 1 March; stepping from the 31st would give 28
        // February and then 28 March, past the end, and March would have no group.
        month.setDate(month.year(), month.month(), 1);
        groups.insert(TOVIK::monthFromDate(month), DBHelper::loadGroup(uid, true, TOVIK::monthFromDate(month)));
    }
    return groups;
}

struct Absence
{
    uint day = 0;
    uint from = 0;
    uint duration = 0;
    PlanRecord plan; ///< by which it was measured
};

/// Nothing after a failure: an unread holiday must not cost a day of leave, nor an unread shift make the leave free.
std::optional<Calendar> loadCalendar(RequestsRepository &repository, const QSqlDatabase &db, const RequestRecord &rec)
{
    // Has to exist before the first query. The loaders return empty sets after a failure, which
    // look just like a person without plans or holidays, so only the watch can tell.
    const SqlWatch watch;
    Calendar calendar;
    if (!repository.dbGetInterAttributes(rec.iid, calendar.mode, calendar.takenOnDaysOff))
        return std::nullopt;
    const uint first = calendar.firstDay = firstDayOf(db, rec);
    const uint last = calendar.lastDay = TOVIK::midnightFromTs(rec.to);
    DBHelper::database = db;
    calendar.groups = groupsOfMonths(rec.uid, first, last);
    calendar.plannedDaysOff = repository.dbLoadPlan(first, last, rec.uid, true);
    calendar.plans = repository.dbLoadPlans(rec.uid, first, last);
    calendar.holidays = repository.dbLoadHolidays(first, last, int(rec.uid));
    return watch.sawFailure() ? std::nullopt : std::optional(calendar);
}

/// Why the day gets no absence; null when it gets one.
const char *reasonToSkip(const Calendar &calendar, uint day, uint dayNumber)
{
    // Comes first because a plan with a fund beats the rest: a Saturday or a holiday planned as a
    // shift is a day of leave.
    if (calendar.takenOnDaysOff || calendar.plans.value(day).fond)
        return nullptr;
    if (!dayNumber)
        return "invalid";
    // Bit 0 is Monday, and a set bit marks a day off. Saturday is 1 << 5 = 32 and Sunday 64, so 96
    // means a free weekend.
    if (calendar.groupOn(day).days & (1 << (TOVIK::dayOfWeek(day) - Qt::Monday)))
        return "weekend day";
    if (calendar.plannedDaysOff.contains(dayNumber))
        return "planed free day";
    return calendar.holidays.contains(dayNumber) ? "holiday" : nullptr;
}

/// The absence of a request that carries its own times.
Absence partOfDay(const RequestRecord &rec, const Calendar &calendar, uint day)
{
    Absence absence{day, rec.from, rec.to - rec.from, calendar.plans.value(day)};
    // Half a shift is measured by the shift that the request names, even if the day has another
    // plan. The number is set on the plan so that plansTheDay can see it.
    if (rec.segment() == Segment::HalfShift) {
        absence.plan = PlanRecord::fromShift(calendar.groupOn(day).shiftOn(day, rec.shiftNumber()));
        absence.plan.shift = rec.shiftNumber();
    }
    return absence;
}

QVector<Absence> absencesOf(RequestsRepository &repository, const RequestRecord &rec, const Calendar &calendar)
{
    QVector<Absence> absences;
    // Steps by midnights and not by 86400 seconds, as a day on which the clocks change has 23 or
    // 25 hours.
    for (qint64 midnight = calendar.firstDay; midnight <= calendar.lastDay; midnight = TOVIK::nextMidnight(midnight)) {
        const uint day = uint(midnight);
        if (const char *reason = reasonToSkip(calendar, day, repository.timestamp2numDay(day))) {
            qDebug("RequestsRepository::makeAttenDataFromRequest(uid: %u, rid: %u) - day %s is %s - skipped", rec.uid,
                   rec.rid, qUtf8Printable(TOVIK::dateFromTs(day).toString()), reason);
            continue;
        }
        // Half of a night shift touches two days, but is one absence.
        if (rec.segment() > Segment::WholeDays)
            return {partOfDay(rec, calendar, day)};

        // The plan goes in as the day's own, possibly empty, and comes out as the one used for
        // measuring. A day without a duration is left out.
        Absence absence{day, 0, 0, calendar.plans.value(day)};
        if (repository.calculateAllDayInter(day, absence.from, absence.duration, calendar.groupOn(day), calendar.mode,
                                            {}, &absence.plan))
            absences.append(absence);
    }
    return absences;
}

/// Whether the absence stores the plan that it was measured by as the day's plan: a day without one gets it.
bool plansTheDay(const Calendar &calendar, const Absence &absence)
{
    // An existing plan is kept even when its fund is 0, because `plans` holds those days too. A
    // plan without a shift number is not stored.
    return absence.plan.shift && !calendar.plans.contains(absence.day);
}

QVariantMap toMap(const RequestRecord &rec, const Absence &absence)
{
    // There is no "id" among the keys, which makes dbSaveADR insert a record instead of updating
    // one.
    return {{"iid", rec.iid},
            {"uid", rec.uid},
            {"del", 0},
            {"man", 1},
            {"request", rec.rid},
            {"from", absence.from},
            {"duration", absence.duration}};
}

/// Stops at a failure and at a start that another record has taken, which the request would otherwise take over.
RequestsRepository::AbsencesWritten saveAbsences(RequestsRepository &repository, const RequestRecord &rec,
                                                 const Calendar &calendar)
{
    RequestsRepository::AbsencesWritten written;
    for (const Absence &absence : absencesOf(repository, rec, calendar)) {
        // Not const, since saving adds the id and the creation time to it.
        QVariantMap data = toMap(rec, absence);
        // A fresh watch for each record separates the two reasons for a refusal: with an SQL
        // failure `failed` is set, without one the start counts as taken and the day is reported.
        if (const SqlWatch watch; !repository.dbSaveADR(data)) {
            qWarning("RequestsRepository::makeAttenDataFromRequest() - ADR not created!");
            written.failed = watch.sawFailure();
            written.takenDay = written.failed ? 0 : absence.day;
            return written;
        }
        ++written.count;
        // A plan that cannot be saved is only logged; its absence still counts.
        if (plansTheDay(calendar, absence) && !repository.dbAddPlan(rec.uid, absence.day, absence.plan))
            qWarning("RequestsRepository::makeAttenDataFromRequest() - plan '%s' not created!",
                     qUtf8Printable(absence.plan.toString()));
    }
    return written;
}

} // namespace

bool RequestsRepository::makeAttenDataFromRequest(const RequestRecord &rec, bool save, QVariantList *list)
{
    if (debugLevel)
        qDebug("RequestsRepository::makeAttenDataFromRequest(uid: %u, rid: %u)", rec.uid, rec.rid);
    // When saving, the list stays untouched, and a request without a single day of absence gives
    // false.
    if (save) {
        const AbsencesWritten written = writeAbsences(rec);
        return !written.failed && !written.takenDay && written.count > 0;
    }

    const std::optional<Calendar> calendar = loadCalendar(*this, db, rec);
    const QVector<Absence> absences = calendar ? absencesOf(*this, rec, *calendar) : QVector<Absence>();
    for (const Absence &absence : absences) {
        QVariantMap item = toMap(rec, absence);
        item["fond"] = absence.plan.fond;
        item["plansDay"] = plansTheDay(*calendar, absence);
        if (list)
            list->append(item);
    }
    return !absences.isEmpty();
}

RequestsRepository::AbsencesWritten RequestsRepository::writeAbsences(const RequestRecord &rec)
{
    Transaction transaction(db);
    // The order matters: without a transaction nobody is held, and without the hold nothing is
    // read.
    const std::optional<Calendar> calendar =
        transaction && holdPeople(db, {rec.uid}) ? loadCalendar(*this, db, rec) : std::nullopt;
    if (!calendar)
        return {true};
    const AbsencesWritten written = saveAbsences(*this, rec, *calendar);
    // Nothing was kept, so the count is not passed on. A taken day gives {false, day}; a failed
    // save or commit gives {true, 0}.
    if (written.failed || written.takenDay || !transaction.commit())
        return {!written.takenDay, written.takenDay};
    return written;
}

bool RequestsRepository::calculateAllDayInter(uint day, uint &begin, uint &duration, const GroupRecord &group,
                                              quint8 mode, const QString &shiftKey, PlanRecord *plan,
                                              ShiftRecord *shift)
{
    // A plan with a fund is used as it is. Otherwise a shift stands in: the one under shiftKey, or
    // the group's shift 1 when the key is empty. `shift` is filled only in this second case.
    PlanRecord measure = plan ? *plan : PlanRecord();
    if (!measure.fond) {
        const ShiftRecord standIn = shiftKey.isEmpty() ? group.shiftOn(day, 1) : group.shiftMap.value(shiftKey);
        if (shift)
            *shift = standIn;
        measure = PlanRecord::forAbsence(standIn, day);
    }

    const auto span =
        ACHelper::allDaySpan(measure, mode, group.allDayReference(), ACHelper::AtFixedEntry::FixedWindowOnly);
    // On this way out none of the begin, the duration and the plan has been touched.
    if (!span.duration) {
        qCritical("RequestsRepository::calculateAllDayInter() - No duration!");
        return false;
    }
    // The span counts seconds from midnight: a begin of 21600 means 06:00 on a day without a clock
    // change.
    begin = day + span.begin;
    duration = span.duration;
    if (plan)
        *plan = measure;
    return true;
}
