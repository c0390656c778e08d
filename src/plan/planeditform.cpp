// Planning shifts and days off on the selected cells, and deleting their plan.

#include "attendays.h"
#include "dbhelper.h"
#include "planselection.h"
#include "planstore.h"
#include "sql.h"
#include "transaction.h"
#include "webworker.h"

#include <QJsonDocument>

#include <limits>

namespace {

/// The number of rows deleted, or -1.
int deletePlanRows(const QSqlDatabase &db, const PlanSelection &selection)
{
    // An empty result of loadPlans() is a failure and ends as -1, which the caller tells apart
    // from a selection that simply has no plans.
    const auto plans = selection.loadPlans(db, "WebWorker::dbDeletePlan() Prepare [plan] FAILED - SQL Error:");
    if (!plans)
        return -1;
    QList<uint> ids;
    for (const PlanRecord &plan : *plans)
        ids.append(plan.id);
    return Sql(db, "WebWorker::dbDeletePlan() SQL Error:").exec("DELETE FROM plan WHERE id IN (?)", ids).rowsAffected();
}

/// The same for the interruption records that were written by hand or by an approval.
int deleteManualRecords(const QSqlDatabase &db, const PlanSelection &selection)
{
    const auto ids =
        selection.loadRecordIds(db, "WebWorker::dbDeletePlan() Prepare [atten_data] FAILED - SQL Error:", "man = 1");
    if (!ids)
        return -1;
    // The lock is tested in the DELETE itself, so a locked record among the ids stays and does not
    // count as deleted.
    return Sql(db, "WebWorker::dbDeletePlan() DELETE FROM atten_data FAILED!")
        .exec("DELETE FROM atten_data WHERE id IN (?) AND `lock` = 0", ids->values())
        .rowsAffected();
}

} // namespace

// The user learns the outcome from a message, not from the result, which is false on every path.
bool WebWorker::processPlanEditForm(const QVariantMap &post)
{
    trace(1, "processPlanEditForm()");
    if (!mayEditPlan()) {
        reportMissingPlanRight();
        return false;
    }

    const QString mode = post.value("mode").toString();
    const QString days = post.value("days").toString();
    if (mode == "shift") {
        const uint gid = post.value("gid").toUInt();
        const uint shift = post.value("shift").toUInt();
        trace(2, "processPlanEditForm() mode: '%s', gid: %u, shift: %u, days: %s", qUtf8Printable(mode), gid, shift,
              qUtf8Printable(days));
        // A shift has a number from 1 to 255; 0 would plan a day off.
        const bool isShift = shift != 0 && shift <= std::numeric_limits<quint8>::max();
        if (!isShift)
            qWarning("processPlanEditForm() - %u is no shift", shift);
        // The range check has to precede the cast, which would turn 257 into shift 1. A rejected
        // number counts as 0 changed rows and so brings up the failure message.
        reportPlanWrite(isShift ? dbMakePlanFromShift(gid, quint8(shift), days) : 0, tr("Zmena bola naplánovaná"),
                        tr("Naplánovanie zmeny zlyhalo!"));
        return false;
    }

    trace(2, "processPlanEditForm() mode: '%s', days: %s", qUtf8Printable(mode), qUtf8Printable(days));
    if (mode == "delete") {
        reportPlanWrite(dbDeletePlan(days), tr("Plán bol zmazaný"), tr("Zmazanie plánu zlyhalo!"));
    } else {
        // Any mode other than "shift" and "delete" ends here. Shift 0 stands for the day off, and
        // with it no group is loaded.
        reportPlanWrite(dbMakePlanFromShift(0, 0, days), tr("Plánované voľno bolo zapísané"),
                        tr("Zápis plánovaného voľna zlyhal!"));
    }
    return false;
}

// A negative count stays silent, because dbMakeAllDayInter() returns it after it has already told
// the user why it refused; a second message would be wrong there.
void WebWorker::reportPlanWrite(int changedRows, const QString &success, const QString &failure)
{
    if (changedRows > 0)
        setMessage(success, Message::Info);
    else if (changedRows == 0)
        setMessage(failure, Message::Warning);
}

// Turns the posted JSON into cells and keeps those of people the login may manage. Missing or
// malformed text gives an empty selection, on which the callers stop before they open a
// transaction.
PlanSelection WebWorker::selectedDays(const QString &days, const char *operation)
{
    if (days.isEmpty()) {
        qCritical("%s - NO days!", operation);
        return {};
    }
    QJsonParseError error;
    PlanSelection selection = PlanSelection::fromJson(QJsonDocument::fromJson(days.toUtf8(), &error), operation);
    if (error.error != QJsonParseError::NoError) {
        qCritical("%s - JSON parse ERROR (at: %u): %s", operation, error.offset, qUtf8Printable(error.errorString()));
        return {};
    }

    uint person = 0;
    bool allowed = false;
    selection.removeIf([&](const SelectedDay &cell) {
        // The right is checked once for a run of cells of the same person, and `allowed` carries
        // the answer to the rest of the run. Cells of persons 7, 7, 9, 7 take three checks, so an
        // unsorted selection costs more checks but gets the same answers.
        if (std::exchange(person, cell.uid) != cell.uid) {
            allowed = checkCurAdminUid(cell.uid, false);
            if (allowed)
                trace(2, "%s - processing uid: %u", operation, cell.uid);
            else
                qWarning("%s - skipping uid %u, whom the login may not manage", operation, cell.uid);
        }
        if (allowed)
            trace(2, "%s - processing day: %u", operation, cell.day);
        return !allowed;
    });
    return selection;
}

// The callers open their transaction first and read the plans and records only afterwards. False
// means a failure or that no cell is left; either way there is nothing to write.
bool WebWorker::holdWritableDays(PlanSelection &selection, const char *operation)
{
    const auto held = holdPeople(database, selection.people());
    if (!held)
        return false;
    for (const uint person : selection.people()) {
        if (!held->contains(person))
            qWarning("%s - skipping uid %u, who does not exist", operation, person);
    }
    selection.removeIf([&held](const SelectedDay &cell) { return !held->contains(cell.uid); });

    // Counted after the missing people are gone, so that the message speaks of locked days alone:
    // of 10 cells with 2 for a missing person and 1 locked, the comparison is 7 with 8.
    const int selected = selection.size();
    if (!selection.removeLockedDays(database, QByteArray(operation) + " - SQL ERROR:"))
        return false;
    if (selection.size() < selected)
        setMessage(tr("Uzamknuté dni zostali bez zmeny."), Message::Warning);
    return !selection.isEmpty();
}

// Writes all selected days or none, and returns the number of changed rows. 0 covers every
// failure, and also a selection of which nothing is left.
int WebWorker::dbMakePlanFromShift(uint gid, quint8 shift, const QString &days)
{
    trace(1, "WebWorker::dbMakePlanFromShift(gid: %u, shift: %u)", gid, shift);
    constexpr char operation[] = "WebWorker::dbMakePlanFromShift()";
    PlanSelection selection = selectedDays(days, operation);
    if (selection.isEmpty())
        return 0;

    // loadGroup() is given no connection, so DBHelper must have it beforehand.
    DBHelper::database = database;
    const SqlWatch watch; // a shift that could not be read would be planned as a day off
    const GroupRecord group = gid != 0 && shift != 0 ? DBHelper::loadGroup(gid) : GroupRecord();
    if (watch.sawFailure())
        return 0;

    Transaction transaction(database);
    if (!transaction || !holdWritableDays(selection, operation))
        return 0;
    QVector<PlanRecord> plans;
    for (const SelectedDay &cell : selection) {
        const ShiftRecord planned = group.shiftOn(cell.day, shift);
        // One day without the wanted shift gives up the whole write, and since nothing is saved
        // until the loop is done, the days before it are not written either. In a group of 3
        // shifts, a result of 0 or 4 is refused. A day off skips the test.
        if (shift != 0 && (planned.shift == 0 || planned.shift > group.shifts)) {
            qWarning("%s - group %u has no shift %u on day %u", operation, gid, shift, cell.day);
            return 0;
        }
        plans.append(cell.planFrom(planned));
    }
    const int changed = savePlanDays(database, "WebWorker::dbMakePlanFromShift() SQL Error:", plans);
    if (changed < 0)
        return 0;
    // A failure here only leaves a warning; the plans are committed all the same.
    if (!setLastCalcMulti(selection.firstDays()))
        qWarning("WebWorker::dbMakePlanFromShift() - setLastCalcMulti return FALSE!");
    return transaction.commit() ? changed : 0;
}

// Removes the plans and the manual interruption records of the days in one transaction, so a
// failure in the second step does not commit the first.
int WebWorker::dbDeletePlan(const QString &days)
{
    trace(1, "WebWorker::dbDeletePlan()");
    constexpr char operation[] = "WebWorker::dbDeletePlan()";
    PlanSelection selection = selectedDays(days, operation);
    if (selection.isEmpty())
        return 0;

    Transaction transaction(database);
    if (!transaction || !holdWritableDays(selection, operation))
        return 0;
    const int plans = deletePlanRows(database, selection);
    if (plans < 0)
        return 0;
    const int records = deleteManualRecords(database, selection);
    // Either kind alone is enough: no plans and 2 records count as 2. Only when both are 0 does it
    // stop here, without a commit, and the form reports a failure.
    if (records < 0 || plans + records == 0)
        return 0;
    if (!setLastCalcMulti(selection.firstDays()))
        qWarning("WebWorker::dbDeletePlan() setLastCalcMulti return FALSE!");
    // The count is returned only once the commit has succeeded, so a success message is never
    // shown for rows that were not stored.
    return transaction.commit() ? plans + records : 0;
}
