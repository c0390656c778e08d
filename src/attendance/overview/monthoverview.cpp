/*
 * Gathers what the page and the card show of one month, and words parts of it as label and value
 * pairs. The constructor does all the loading, in a fixed order: the days, the stored sums, the
 * interruptions and the funds. The other methods only compute from these members, so they run no
 * queries of their own. The loaders return no status here, so a caller that must tell a failure
 * from an empty month has to watch the statements.
 */
#include "monthoverview.h"

#include "attenmonthloader.h"
#include "daytable.h"
#include "tovik.h"
#include "webworker.h"

#include <QScopedValueRollback>

MonthOverview::MonthOverview(const QSqlDatabase &db, uint uid, const QVariantMap &person, const QDate &firstDay,
                             uint sumsMonth)
{
    // The days come first because the interruptions below take over their range. It ends at the
    // midnight that begins the next month, so for February it runs up to the start of 1 March.
    loadDays(days, db, uid, person, TOVIK::midnightFromDate(firstDay), TOVIK::midnightFromDate(firstDay.addMonths(1)));

    // Several workers can share a thread, so the loader has this connection for this one call.
    const QScopedValueRollback<QSqlDatabase> loaderConnection(AttenMonthLoader::database, db);
    attenSums = AttenMonthLoader::load(uid, sumsMonth);

    inters.from = days.from;
    inters.to = days.to;
    inters.uid = uid;
    inters.setDB(db);
    inters.refresh();

    funds.uid = uid;
    funds.month = TOVIK::monthFromDate(firstDay);
    funds.setDB(db);
    funds.refresh();
}

QString MonthOverview::time(const char *key) const
{
    return hoursAndMinutes(sum(key));
}

QString MonthOverview::workingDaysText() const
{
    const auto own = quint8(sum("workdaysCount"));
    const auto reference = quint8(sum("workdaysRefCount"));
    return own == reference ? QString::number(own) : QString("%1 (%2)").arg(own).arg(reference);
}

int MonthOverview::carriedSaldo() const
{
    // Without days there is nothing to calculate back from, and front() on an empty list is
    // undefined.
    if (days.days().empty())
        return 0;
    const AttendanceDay &first = days.days().front();
    // Takes the first day's own change back out of the saldo after that day: a Saldo of 5400 with
    // a Diff of 1800 means that 3600 was carried over.
    return first[AttendanceDay::Saldo] - first[AttendanceDay::Diff];
}

QList<MonthOverview::Line> MonthOverview::workLines() const
{
    return {
        {WebWorker::tr("Pracovné dni"), time("workdays")},
        {WebWorker::tr("Nočná"), time("night")},
        {WebWorker::tr("Soboty"), time("freeDay_6")},
        {WebWorker::tr("Nedele"), time("freeDay_7")},
        {WebWorker::tr("Sviatky"), time("holidays")},
        {WebWorker::tr("Odpracované sviatky"), time("holidaysWorked")},
        {WebWorker::tr("Obed"), time("lunchBreakSum")},
    };
}

QList<MonthOverview::Line> MonthOverview::interLines() const
{
    // data() without a role gives the display text, so the durations arrive already formatted by
    // InterSumModel::data().
    QList<Line> lines;
    for (int row = 0; row < inters.rowCount(); ++row) {
        lines.append({inters.index(row, InterSumModel::Name).data().toString(),
                      inters.index(row, InterSumModel::Duration).data().toString()});
    }
    return lines;
}

QList<MonthOverview::Line> MonthOverview::standbyLines() const
{
    // The time not worked is not stored but derived: a readiness of 36000 with 7200 worked leaves
    // 28800.
    return {
        {WebWorker::tr("Odpracovaná"), time("wore")},
        {WebWorker::tr("Neodpracovaná"), hoursAndMinutes(sum("readiness") - sum("wore"))},
        {WebWorker::tr("Spolu"), time("readiness")},
    };
}

QString personalNumber(const QVariantMap &person)
{
    // Shorter numbers are padded and longer ones are not cut: "42" becomes "0042", "12345" stays,
    // and a missing pid gives "0000".
    constexpr int width = 4;
    return person.value("pid").toString().rightJustified(width, '0');
}
