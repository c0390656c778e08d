// Writing an all-day interruption on the selected cells.

#include "attencalchelper.h"
#include "attendays.h"
#include "dbhelper.h"
#include "fundcheck.h"
#include "httprequest.h"
#include "interruptionstore.h"
#include "planselection.h"
#include "planstore.h"
#include "sql.h"
#include "tovik.h"
#include "transaction.h"
#include "webworker.h"

#include <QDebug>

#include <limits>

/// What one all-day interruption on many cells comes to.
struct AllDayWrite
{
    QList<PlanRecord> newPlans;
    QVector<InterruptionRecord> records;
    QVector<FundAbsence> absences; ///< the same, as the fund sees them
    qint64 latestEnd = 0;
    QMap<uint, uint> firstDays;

    /// `plannedFund` is that of the plan that the write stores for the day, 0 where it stores none.
    void add(const SelectedDay &cell, uint iid, const ACHelper::Span &span, uint plannedFund)
    {
        const uint from = cell.day + span.begin;
        records.append({cell.uid, iid, from, span.duration});
        absences.append({cell.uid, from, span.duration, plannedFund});
        latestEnd = qMax(latestEnd, qint64(from) + span.duration);
        firstDays[cell.uid] = qMin(cell.day, firstDays.value(cell.uid, cell.day));
    }
};

namespace {

/// The result of a write whose refusal the user has been told.
constexpr int refused = -1;

constexpr char sqlError[] = "WebWorker::dbMakeAllDayEntrance() - SQL ERROR:";

/// Takes out the people whose branch admits an absence only through a request. False after a failure.
bool removeRequestOnlyPeople(const QSqlDatabase &db, PlanSelection &selection)
{
    SqlResult row =
        Sql(db, sqlError)
            .exec("SELECT p.uid FROM people p JOIN branches b ON b.bid = p.bid WHERE b.onlyRequest AND p.uid IN (?)",
                  selection.people());
    QSet<uint> uids;
    while (row.next())
        uids.insert(row.value(0).toUInt());
    selection.removeIf([&uids](const SelectedDay &cell) { return uids.contains(cell.uid); });
    return bool(row);
}

/// Measures each day by its plan, or by the shift where it has none. A day that holds an interruption is left alone.
AllDayWrite prepareWrite(const QSqlDatabase &db, const PlanSelection &selection, const InterruptAttributes &type,
                         const GroupRecord &group, quint8 shiftNumber)
{
    const auto taken = selection.loadRecordIds(
        db,
        "WebWorker::dbMakeAllDayEntrance() - Count of interruptions not determine, SQL ERROR:", "del = 0 AND iid > 1");
    const auto plans = selection.loadPlans(db, sqlError);
    // A night shift's interruption may begin on the following day.
    const auto [first, last] = selection.span();
    const auto locked = loadLockedDays(db, sqlError, selection.people(), first, TOVIK::nextMidnight(last));
    if (!taken || !plans || !locked)
        return {};

    AllDayWrite write;
    for (const SelectedDay &cell : selection) {
        if (const int count = taken->count(cell)) {
            qWarning("WebWorker::dbMakeAllDayEntrance() Day %u contains %d interruptions - skipping!", cell.day, count);
            continue;
        }
        const bool planned = plans->contains(cell);
        const PlanRecord plan = planned ? plans->value(cell) : cell.planFrom(group.shiftOn(cell.day, shiftNumber));
        PlanRecord measure = plan;
        if (!planned)
            measure.moveLeavesPastMidnight(cell.day);
        const ACHelper::Span span = ACHelper::allDaySpan(measure, type.durat, group.allDayReference(),
                                                         ACHelper::AtFixedEntry::AllButReferenceFund);
        if (locked->value(cell.uid).contains(TOVIK::midnightFromTs(cell.day + span.begin)))
            continue;

        // The calculation could not tell which of several shifts was meant.
        const bool plansTheDay = !planned && plan.shift != 0 && group.shifts > 1;
        if (plansTheDay)
            write.newPlans.append(plan);
        // A day whose plan stays as it is counts by it, or by the person's own group, whichever group was chosen.
        if (span.duration != 0)
            write.add(cell, type.iid, span, plansTheDay ? plan.fond : 0);
        else
            qCritical("WebWorker::dbMakeAllDayEntrance() - No duration for day: %u", cell.day);
    }
    return write;
}

/// The records written by hand that the new ones take the place of: a locked one keeps its own.
int replacedCount(const QVector<TakenStart> &taken)
{
    return int(std::count_if(taken.begin(), taken.end(), [](const TakenStart &start) { return !start.locked; }));
}

/// The empty record for a type that does not exist.
InterruptAttributes loadType(uint iid)
{
    QMap<uint, InterruptAttributes> types;
    DBHelper::loadInterruptAttributes(types);
    if (!types.contains(iid))
        qCritical("%s no interruption type %u", sqlError, iid);
    return types.value(iid);
}

} // namespace

bool WebWorker::processPlanEntranceForm(const QVariantMap &post)
{
    if (debugLevel >= 1)
        qDebug() << "processPlanEntranceForm(const QVariantMap &data) - data:\n" << withoutSecrets(post);
    if (!mayUsePlanToolbar()) {
        reportMissingPlanRight();
        return false;
    }

    // The dialog offers shifts 1 to 255, and none (0) where the group's shift select is disabled; a larger number
    // would otherwise be cut to another shift.
    const uint shift = post.value("shift").toUInt();
    const bool isShift = shift <= std::numeric_limits<quint8>::max();
    if (!isShift)
        qWarning("processPlanEntranceForm() - %u is no shift", shift);
    const int changed = isShift ? dbMakeAllDayInter(post.value("gid").toUInt(), post.value("iid").toUInt(),
                                                    quint8(shift), post.value("days").toString())
                                : 0;
    reportPlanWrite(changed, tr("Prerušenie bolo naplánované"), tr("Naplánovanie prerušenia zlyhalo!"));
    return false;
}

int WebWorker::dbMakeAllDayInter(uint gid, uint iid, quint8 shift, const QString &days)
{
    trace(1, "WebWorker::dbMakeAllDayEntrance(gid: %u, iid: %u, shift: %u)", gid, iid, shift);
    if (gid == 0 || iid == 0) {
        qCritical(gid == 0 ? "WebWorker::dbMakeAllDayEntrance() - NO group ID!"
                           : "WebWorker::dbMakeAllDayEntrance() - NO interrupt ID!");
        return 0;
    }
    constexpr char operation[] = "WebWorker::dbMakeAllDayEntrance()";
    PlanSelection selection = selectedDays(days, operation);
    if (selection.isEmpty())
        return 0;
    DBHelper::database = database;
    const SqlWatch watch;
    const InterruptAttributes type = loadType(iid);
    const GroupRecord group = DBHelper::loadGroup(gid);
    if (type.iid == 0 || watch.sawFailure())
        return 0;

    // Held until the records are committed, the people's days are measured and checked as the others left them.
    Transaction transaction(database);
    if (!transaction || !holdWritableDays(selection, operation))
        return 0;
    const int selected = selection.size();
    if (type.request != 0 && !curAdmin.isSupervisor() && !removeRequestOnlyPeople(database, selection))
        return 0;
    const bool needsRequests = selection.size() < selected;
    if (needsRequests) {
        setMessage(tr("Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!"), Message::Error);
    }
    const AllDayWrite write = prepareWrite(database, selection, type, group, shift);
    if (write.records.isEmpty())
        return needsRequests ? refused : 0;
    const auto taken = loadTakenStarts(database, sqlError, write.records);
    if (!taken)
        return 0;
    if (!fundsAllow(iid, write))
        return refused;
    const int changed = dbSaveAllDayInter(write);
    if (!transaction.commit())
        return 0;
    if (const int replaced = replacedCount(*taken); changed > 0 && replaced > 0)
        setMessage(tr("Počet nahradených prerušení: %1").arg(replaced), Message::Info);
    return changed;
}

bool WebWorker::fundsAllow(uint iid, const AllDayWrite &write)
{
    const FundCheck check = checkNegativeFund(database, iid, write.absences, write.latestEnd, debugLevel);
    if (debugLevel >= 1) {
        for (const auto &[person, balance] : check.balances)
            qInfo("Fund Status value for uid %u: %i", person, balance);
    }
    if (!check.passed()) {
        setMessage(tr("Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný (počet zamestnancov u "
                      "ktorých by sa fond dostal do záporných čísel: %1)!")
                       .arg(check.refusedPeople),
                   Message::Error);
    }
    return check.passed();
}

/// The new plan rows are there for the records' sake: the records can do without them, but not the other way round.
int WebWorker::dbSaveAllDayInter(const AllDayWrite &write)
{
    Transaction transaction(database);
    if (!transaction)
        return 0;
    savePlanDays(database, "WebWorker::dbMakeAllDayEntrance() Save plan failed:", write.newPlans.toVector());
    const int changed =
        saveInterruptions(database, "WebWorker::dbMakeAllDayEntrance() SQL Error on write:", write.records);
    if (changed <= 0)
        return 0;
    setLastCalcMulti(write.firstDays);
    return transaction.commit() ? changed : 0;
}
