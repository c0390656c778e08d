#include "clock.h"
#include "sql.h"
#include "webworker.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

enum Direction { Back = -1, Forward = 1 };

/// The day itself, or the nearest one in a direction that is neither at a weekend nor a holiday.
QDate nearestWorkingDay(QDate day, Direction direction, const std::function<bool(QDate)> &isHoliday)
{
    while (day.isValid() && (day.dayOfWeek() >= Qt::Saturday || isHoliday(day)))
        day = day.addDays(direction);
    return day;
}

} // namespace

bool WebWorker::isHoliday(const QDate &day) const
{
    return Sql(database, Sql::silent)
        .exec("SELECT 1 FROM holidays WHERE DATE(FROM_UNIXTIME(`date`)) = ? LIMIT 1", day.toString(Qt::ISODate))
        .next();
}

bool WebWorker::supplierSkipsFreeDays(int supplierId) const
{
    const QVariant setting =
        Sql(database, Sql::silent).value("SELECT value FROM vars WHERE name = 'catPro_skipFreeDays' LIMIT 1");
    return QJsonDocument::fromJson(setting.toString().toUtf8()).object().value(QString::number(supplierId)).toBool();
}

QDate WebWorker::computeWorkingToday(bool skipFreeDays) const
{
    const QDate today = Clock::today();
    return skipFreeDays ? nearestWorkingDay(today, Forward, [this](QDate day) { return isHoliday(day); }) : today;
}

QDate WebWorker::computePseudoToday(int supplierId) const
{
    return computeWorkingToday(supplierSkipsFreeDays(supplierId));
}

QDate WebWorker::computeDeadlineDate(const QDate &mealDay, int daysAhead, bool skipFreeDays) const
{
    const QDate lastDay = mealDay.addDays(-qint64(daysAhead));
    return skipFreeDays ? nearestWorkingDay(lastDay, Back, [this](QDate day) { return isHoliday(day); }) : lastDay;
}

/// On a free day a skipping supplier takes the person for one on the next working day, at the same time of day.
bool WebWorker::canOrderFood(int supplierId, const QDate &mealDay, int daysAhead, const QTime &deadline) const
{
    const bool skips = supplierSkipsFreeDays(supplierId);
    const QDate today = computeWorkingToday(skips);
    const QDate deadlineDay = computeDeadlineDate(mealDay, daysAhead, skips);
    // A missing day is never met, and a missing time closes the orders as its day begins.
    if (!deadlineDay.isValid() || deadlineDay < today)
        return false;
    return deadlineDay > today || (deadline.isValid() && Clock::now().time() < deadline);
}
