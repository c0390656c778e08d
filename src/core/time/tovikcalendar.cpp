/*
 * Converts between Unix seconds, local dates and month numbers. dateFromTs() and
 * midnightFromDate() are the two bridges; the functions that step by days or months go over to a
 * QDate, move there and come back. That keeps them right on days of 23 or 25 hours, where adding
 * 86400 seconds would miss midnight.
 */
#include "clock.h"
#include "tovik.h"

QDate TOVIK::dateFromTs(qint64 ts)
{
    return QDateTime::fromSecsSinceEpoch(ts).date();
}

qint64 TOVIK::midnightFromDate(const QDate &date)
{
    // startOfDay() gives the first moment that exists on the date, which is later than 00:00 where
    // a clock change skips midnight.
    return date.startOfDay().toSecsSinceEpoch();
}

bool TOVIK::isStorableDay(qint64 midnight)
{
    // The database's date functions end on 19 January 2038. Only a moment within a zone's offset of the turn of that
    // year needs its local date, which a plan selection would otherwise work out for each of its thousands of cells.
    constexpr int lastYear = 2037;
    constexpr qint64 newYear = 2145916800; // 1 January 2038 in UTC
    constexpr qint64 widestOffset = 14 * secondsPerHour;
    // From 14 hours after the UTC new year it is 2038 in all zones.
    if (midnight <= 0 || midnight >= newYear + widestOffset)
        return false;
    // More than 14 hours before the UTC new year no zone has reached 2038, so the date is worked
    // out just for the window between.
    return midnight < newYear - widestOffset || dateFromTs(midnight).year() <= lastYear;
}

QDate TOVIK::firstOfMonth(const QDate &date)
{
    return {date.year(), date.month(), 1};
}

uint TOVIK::secondsFromTimestamp(uint ts)
{
    // This is the clock reading, not the time elapsed since midnight: 08:00 gives 28800 even after
    // a night that lost an hour.
    return QDateTime::fromSecsSinceEpoch(ts).time().msecsSinceStartOfDay() / 1000;
}

uint TOVIK::midnightFromTs(uint ts)
{
    return midnightFromDate(dateFromTs(ts));
}

qint64 TOVIK::currentMidnight()
{
    return midnightFromDate(Clock::today());
}

qint64 TOVIK::nextMidnight(qint64 ts)
{
    return midnightFromDate(dateFromTs(ts).addDays(1));
}

qint64 TOVIK::prevMidnight(qint64 ts)
{
    return midnightFromDate(dateFromTs(ts).addDays(-1));
}

uint TOVIK::firstDayOfMonth(uint ts)
{
    return midnightFromDate(firstOfMonth(dateFromTs(ts)));
}

uint TOVIK::lastDayOfMonth(uint ts)
{
    // The result is the midnight at which the last day begins, not the end of the month.
    return midnightFromDate(firstOfMonth(dateFromTs(ts)).addMonths(1).addDays(-1));
}

int TOVIK::dayOfWeek(uint ts)
{
    return dateFromTs(ts).dayOfWeek();
}

uint TOVIK::monthFromTimestamp(qint64 ts)
{
    return monthFromDate(dateFromTs(ts));
}

uint TOVIK::monthFromDate(const QDate &date)
{
    // The numbers sort by time but cannot be stepped by adding: 202412 + 1 is no month.
    return date.year() * 100 + date.month();
}

QString TOVIK::monthStrFromTimestamp(qint64 ts)
{
    return QString::number(monthFromTimestamp(ts));
}

QString TOVIK::monthString(uint month)
{
    return QString("%1 / %2").arg(month % 100).arg(month / 100);
}

int TOVIK::workingDaysInMonth(quint8 days, quint8 firstWeekday, quint8 holidays)
{
    int count = 0;
    for (int day = 0, weekday = firstWeekday; day < days; ++day, ++weekday) {
        if (weekday > Qt::Sunday)
            weekday = Qt::Monday;
        if (weekday <= Qt::Friday)
            ++count;
    }
    // Holidays are subtracted without a look at their weekday, so the caller must leave out those
    // on a weekend. A month of 31 days from a Friday has 21 working days, and 19 with two
    // holidays.
    return count - holidays;
}

int TOVIK::workingDaysInWeek(quint8 mask)
{
    constexpr quint8 wholeWeek = 0x7F;
    // Bit 7 is masked off as it belongs to no day. A mask of 0x60, Saturday and Sunday, gives 5.
    return daysPerWeek - int(qPopulationCount(quint8(mask & wholeWeek)));
}

QString TOVIK::getDayName(quint8 weekday, bool shortName)
{
    static const QStringList names{"Pondelok", "Utorok", "Streda", "Štvrtok", "Piatok", "Sobota", "Nedeľa"};
    // Numbers outside 1 to 7 fall back to Sunday, so 0 works for it as well as 7.
    const QString name = names.value(weekday - 1, names.last());
    return shortName ? name.left(2).toUpper() : name;
}
