/*
 * Brings the month's work plan from the database into a grid of people, funds and days. refresh()
 * drives it: it settles the period, then loads holidays, day columns, funds, rows, sections, cells
 * and balances inside one model reset. The order matters, because later loads use what earlier
 * ones leave in the members, such as the fund count that decides where the day columns start.
 * Setters store a value for the next refresh(), while setPlanGid() and releaseCells() act on what
 * is already loaded.
 */
#include "planmodel.h"

#include "daystyle.h"
#include "fundtime.h"
#include "sql.h"
#include "tovik.h"

#include <QScopedValueRollback>

PlanModel::PlanModel(QObject *parent)
    : QSqlQueryModel(parent)
    , colors{
          {"free", {tr("voľný deň"), DayColor::dayOff}},
          {"holiday", {tr("Sviatok"), DayColor::holiday}},
          {"orange", {tr("nenaplánovaný deň"), DayColor::checkRecommended}},
          {"red", {tr("neukončený deň"), DayColor::unfinished}},
          {"unactive", {tr("neprepočítaný deň"), DayColor::uncalculated}},
          {"gray", {tr("mimo pracovný pomer"), "gray"}},
          {"error", {tr("Chyba v plánovaní"), Qt::red}},
          {"regstate", {tr("mimoevidenčný stav"), Qt::darkMagenta}},
      }
    , finalizedIcon(QPixmap::fromImage(dayLockImages().value(DayLock::Finalised)))
{}

void PlanModel::setPlanGid(const uint &gid)
{
    if (gid == planGid)
        return;
    // Nothing is loaded again: personData() compares with planGid when a view asks for the font,
    // and the reset makes views ask.
    beginResetModel();
    planGid = gid;
    endResetModel();
}

void PlanModel::refresh()
{
    if (refreshing) {
        qWarning("PlanModel::refresh() - skipping (refresh in progress)");
        return;
    }
    const QScopedValueRollback<bool> guard(refreshing, true);
    // One reset spans all loads, so that nobody sees new rows beside old cells.
    beginResetModel();

    // Read before settlePeriod(), which fills in a zero month and would make this true on the
    // first refresh as well.
    const bool byMonth = month != 0;
    today = uint(TOVIK::currentMidnight());
    settlePeriod();
    const uint shownTo = uint(TOVIK::midnightFromDate(endShownDay));
    // Must precede calculateDays(), which looks up each midnight in holidayNames.
    loadHolidays(uint(TOVIK::midnightFromDate(firstShownDay)), shownTo);
    const QList<uint> shownDays = calculateDays(firstShownDay, firstShownDay.daysTo(endShownDay));

    loadRows(byMonth, loadFunds());
    loadSections();
    loadCells(byMonth, shownDays + DayBounds{shownTo});
    loadFundStatuses();

    setHeader();
    // QSqlQueryModel counts nested resets, so the one inside invalidatePlanCheck() merges into
    // this one.
    if (planCheckRecreation != 0 || planCheckMinPause != 0)
        invalidatePlanCheck();
    endResetModel();
}

void PlanModel::releaseCells(int row)
{
    if (row >= 0 && row < cells.size())
        cells[row] = {};
}

void PlanModel::settlePeriod()
{
    if (month == 0) {
        month = TOVIK::monthFromTimestamp(dateFrom);
    } else {
        const QDate first = FundTime::firstDayOf(month);
        // 202405 gives 1 May up to, but excluding, 1 June. A period starting on 10 May therefore
        // grows to the whole month at the second refresh.
        dateFrom = uint(TOVIK::midnightFromDate(first));
        dateTo = uint(TOVIK::midnightFromDate(first.addMonths(1)));
    }
    firstShownDay = TOVIK::dateFromTs(dateFrom).addDays(-showDaysBefore);
    endShownDay = TOVIK::dateFromTs(dateTo).addDays(showDaysAfter);
}

/// Returns the items of the fund columns for the row query. The value of such a column is its fund's id.
QString PlanModel::loadFunds()
{
    fundShortcuts.clear();
    fundToolTips.clear();
    fundUnits.clear();
    fundNoNegative.clear();

    const QString yearEnd = QDate(FundTime::firstDayOf(month).year(), FundTime::December, 31).toString("dd. MM. yyyy");
    QString items;
    SqlResult fund = Sql(db, "PlanModel::refresh() [funds]:")
                         .exec("SELECT f.fid, i.name, i.shortcut, f.unit, f.noNegative FROM funds f "
                               "LEFT JOIN inters i ON i.iid = f.iid WHERE f.info");
    while (fund.next()) {
        const uint fid = fund.value("fid").toUInt();
        const quint8 unit = quint8(fund.value("unit").toUInt());
        // Fund 7 becomes "7 AS fid_7,", a constant that fundData() reads back to identify the
        // column's fund.
        items += QString("%1 AS fid_%1,").arg(fid);
        fundUnits[fid] = unit;
        fundNoNegative[fid] = fund.value("noNegative").toBool();
        fundShortcuts.append(fund.value("shortcut").toString());
        fundToolTips.append(
            tr("Zostatok fondu %1 k %2 [%3]").arg(fund.value("name").toString(), yearEnd, getFundUnit(unit)));
    }
    firstDayCol = firstFundCol + getFundCols();
    return items;
}

void PlanModel::loadFundStatuses()
{
    fundStatuses.clear();
    // Without funds or people the IN list or its result would serve nothing; missing balances read
    // as 0.
    if (fundUnits.isEmpty() || uidRows.isEmpty())
        return;

    const uint statusMonth = FundTime::monthOf(FundTime::firstDayOf(month).year(), FundTime::December);
    // Takes the newest record up to December: with records for March and June, June's value
    // counts.
    SqlResult status = Sql(db, "PlanModel::refresh() [fund status data]:")
                           .exec("SELECT s.uid, s.fid, s.value FROM funds_status s "
                                 "JOIN (SELECT uid, fid, MAX(month) month FROM funds_status "
                                 "WHERE uid IN (?) AND month <= ? GROUP BY uid, fid) latest USING (uid, fid, month)",
                                 uidRows.uniqueKeys(), statusMonth);
    while (status.next())
        fundStatuses[status.value("uid").toUInt()][status.value("fid").toUInt()] = status.value("value").toInt();
}
