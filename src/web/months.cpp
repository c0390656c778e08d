/*
 * Keeps the list of months that the attendance pages offer, and renders the form that chooses
 * among them. generateMonths() fills the list, newest month first, and brings curMonthIdx into its
 * range; chosenMonth() and the form then read both. The index is a position in this list, so it
 * means another month when the number of future months changes.
 */
#include "attendays.h"
#include "clock.h"
#include "combomodelpeople.h"
#include "sql.h"
#include "tovik.h"
#include "tovikdbsettings.h"
#include "webworker.h"

namespace {

/// Keeps a mistyped setting from making the list endless.
constexpr uint mostFutureMonths = 600;

} // namespace

uint WebWorker::dbFindFirstMonth() const
{
    trace(2, "WebWorker::dbFindFirstMonth()");
    return firstAttendanceDay(database);
}

bool WebWorker::generateMonths()
{
    trace(2, "WebWorker::generateMonths()");
    const SqlWatch watch;
    const QDate firstDate = TOVIK::dateFromTs(dbFindFirstMonth());
    // Asked before the setting is read, so that the result speaks of the query for the first day.
    const bool firstDayRead = !watch.sawFailure();
    attenPlusMonths = qMin(settings->variableGet("attenPlusMonths", 0).toUInt(), mostFutureMonths);
    const QDate current = TOVIK::firstOfMonth(Clock::today());
    const QDate lastDate = current.addMonths(int(attenPlusMonths));
    if (debugLevel > 1) {
        trace(2, "WebWorker firstDate: %s", qUtf8Printable(firstDate.toString()));
        trace(2, "WebWorker lastDate: %s", qUtf8Printable(lastDate.toString()));
    }

    const QDate firstMonth = TOVIK::firstOfMonth(firstDate);
    // When the first attendance day lies beyond the last month offered, the list would be empty;
    // it then starts at the current month.
    const QDate earliest = firstMonth <= lastDate ? firstMonth : current;
    months.clear();
    // With two future months in May 2024, index 0 is "07 / 2024" and index 2 is "05 / 2024", so
    // the number of future months is also the index of the current one.
    for (QDate date = lastDate; date >= earliest; date = date.addMonths(-1))
        months.append(QString::asprintf("%02d / %d", date.month(), date.year()));

    // The current month, or where the days begin after it, the month nearest to it.
    if (curMonthIdx < 0 || curMonthIdx >= months.size())
        curMonthIdx = qMin(int(attenPlusMonths), months.size() - 1);
    return firstDayRead;
}

QDate WebWorker::chosenMonth() const
{
    const QString entry = months.value(curMonthIdx);
    if (entry.isEmpty())
        return TOVIK::firstOfMonth(Clock::today());
    // Relies on the format written by generateMonths(): "05 / 2024" gives the year 2024 from its
    // last four characters and the month 5 from its first two.
    return {entry.rightRef(4).toInt(), entry.leftRef(2).toInt(), 1};
}

Markup WebWorker::htmlMonthOptions() const
{
    Markup options;
    for (int i = 0; i < months.size(); ++i)
        options += htmlOption(i, months[i], i == curMonthIdx);
    return options;
}

/// An administrator also chooses among his people who have attendance days from "from" to before "to".
Markup WebWorker::htmlMonthForm(uint from, uint to) const
{
    Markup personCell;
    if (loginData.isAdmin) {
        // The range has to be set before the refresh. An empty range leaves the model with the
        // people it already holds.
        if (from < to) {
            peopleModel->from = from;
            peopleModel->to = to;
            peopleModel->refresh(false);
        }
        personCell = fillHtml(R"(<div class="col-sm-6"><select class="form-control" name="personUid" id="personSel")"
                              " title=\"%1\">\n%2</select></div>\n",
                              tr("Zamestnanec"), htmlOptions(*peopleModel, "uid", uid));
    }

    return fillHtml(
        R"(<form id="monthform" name="month" method="post" action="%1/tovik/attendance/read"><div class="row">
%2<div class="col-sm-3"><select class="form-control" name="monthIdx" id="monthSel" title="%3">
%4</select></div>
<div class="col-sm-3"><button type="submit" id="monthBut" name="apply" class="btn btn-sm btn-info">%5</button></div>
</div></form>
)",
        urlPrefix, personCell, tr("Mesiac"), htmlMonthOptions(), tr("Potvrdiť"));
}
