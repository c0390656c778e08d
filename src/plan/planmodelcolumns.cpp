// The day columns and the headers of PlanModel.

#include "planmodel.h"
#include "sql.h"
#include "tovik.h"

#include <QLocale>

void PlanModel::loadHolidays(uint from, uint to)
{
    // Cleared before the query, so a failed load cannot leave holidays of an earlier period
    // behind.
    holidayNames.clear();
    SqlResult holiday =
        Sql(db, "PlanModel::loadHolidays():")
            .exec("SELECT `date`, name, localName FROM holidays WHERE `date` >= ? AND `date` < ?", from, to);
    while (holiday.next()) {
        const QString name = holiday.value("name").toString();
        const QString localName = holiday.value("localName").toString();
        // The key must equal the day's midnight exactly, because calculateDays() finds holidays by
        // that number.
        holidayNames[holiday.value("date").toUInt()] =
            localName.isEmpty() ? name : QString("%1 (%2)").arg(name, localName);
    }
}

/// Builds the columns of so many days, counts the period's kinds of day, and returns the days' midnights.
QList<uint> PlanModel::calculateDays(const QDate &firstDay, qint64 count)
{
    dayColumns.clear();
    dayHeaders.clear();
    dayToolTips.clear();
    workdaysCount = holidaysCount = weekdayHolidaysCount = 0;

    const QLocale locale = QLocale::system();
    QList<uint> midnights;
    for (qint64 i = 0; i < count; ++i) {
        const QDate date = firstDay.addDays(i);
        const uint midnight = uint(TOVIK::midnightFromDate(date));
        // Relies on loadHolidays() having covered the same days; otherwise holidays would be
        // counted as workdays.
        const bool holiday = holidayNames.contains(midnight);
        const QString longDate = locale.toString(date, "dddd d. M. yyyy");

        midnights.append(midnight);
        // If the fifth shown day is a Wednesday, the item is "3 day5": the weekday as value and a
        // name counted from 1.
        dayColumns.append(QString("%1 day%2").arg(date.dayOfWeek()).arg(i + 1));
        dayHeaders.append(locale.toString(date, viewMode == DVMode_COMPACT ? "d.\nddd" : "ddd d. M."));
        dayToolTips.append(holiday ? QString("%1 - %2").arg(longDate, holidayNames.value(midnight)) : longDate);

        // Days shown before or after the period get a column and a header but stay out of the
        // counts, which feed the reference fund.
        if (midnight < dateFrom || midnight >= dateTo)
            continue;
        if (holiday)
            ++holidaysCount;
        // A holiday on a Wednesday raises both holiday counts, one on a Saturday only
        // holidaysCount. A month with 23 weekdays, one of them a holiday, has 22 workdays.
        if (date.dayOfWeek() <= Qt::Friday)
            ++(holiday ? weekdayHolidaysCount : workdaysCount);
    }
    return midnights;
}

void PlanModel::setHeader()
{
    // setHeaderData() refuses a column the query does not have, so headers must be set after the
    // rows are loaded.
    const auto set = [this](int column, const QString &title, const QString &toolTip = {}) {
        setHeaderData(column, Qt::Horizontal, title);
        if (!toolTip.isEmpty())
            setHeaderData(column, Qt::Horizontal, toolTip, Qt::ToolTipRole);
    };

    set(PM_COL_PID, tr("ID"));
    set(PM_COL_PERSON, tr("Zamestnanec"));
    set(PM_COL_BRANCH, tr("Stredisko"));
    set(PM_COL_GRP, tr("Skupina"));
    set(PM_COL_SECTIONS, tr("Sekcie"),
        tr("Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na "
           "stredisku"));
    set(PM_COL_TYPE, tr("Typ PP"), tr("Typ pracovného pomeru"));
    set(PM_COL_RFUND, tr("R. fond"),
        tr("Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)"));
    set(PM_COL_FOND, tr("Fond"), tr("Súčet denných fondov v mesiaci"));
    set(PM_COL_PLAN, tr("Plán"), tr("Súčet plánovaných denných fondov v mesiaci"));
    set(PM_COL_DIFF, tr("Rozdiel"), tr("Rozdiel plánu a fondu"));

    for (int i = 0; i < fundShortcuts.size(); ++i)
        set(firstFundCol + i, fundShortcuts[i], fundToolTips[i]);
    // Positions in the lists match the columns, starting where the funds end.
    for (int i = 0; i < dayHeaders.size(); ++i)
        set(firstDayCol + i, dayHeaders[i], dayToolTips[i]);
}

void PlanModel::setViewMode(PlanModel::DaysViewMode viewMode)
{
    beginResetModel();
    this->viewMode = viewMode;
    // Only the header format depends on the mode, so no query runs and the known holidays are
    // reused. Before the first refresh the dates are invalid, daysTo() gives 0 and no day is
    // built.
    calculateDays(firstShownDay, firstShownDay.daysTo(endShownDay));
    setHeader();
    endResetModel();
}
