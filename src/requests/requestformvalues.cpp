/*
 * Gives the form one shape of input: mapOf() turns a stored request into the same map that a
 * refused post provides, and fromMap() reads either.
 */
#include "requestformvalues.h"

#include "requestfirstday.h"
#include "tovik.h"

#include <QDateTime>

RequestFormValues RequestFormValues::fromMap(const QVariantMap &map)
{
    // A missing or empty time becomes midnight, so a time field has a value.
    const auto time = [&map](const char *key) {
        const QString text = map[key].toString();
        return text.isEmpty() ? "00:00" : text;
    };
    return {RequestRecord::fromVariantHash(QVariant(map).toHash()), map["dateFrom"].toString(),
            map["dateTo"].toString(), time("timeFrom"), time("timeTo")};
}

QVariantMap RequestFormValues::mapOf(const QSqlDatabase &db, const RequestRecord &stored)
{
    const QDateTime from = QDateTime::fromSecsSinceEpoch(stored.from);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(stored.to);
    QVariantMap map = QVariant(stored.toVariantHash()).toMap();
    // The second half of a night shift that starts at 02:00 on 5 March is shown under 4 March,
    // while "timeFrom" stays 02:00.
    map["dateFrom"] = TOVIK::dateFromTs(firstDayOf(db, stored)).toString(dateFormat);
    map["dateTo"] = to.toString(dateFormat);
    map["timeFrom"] = from.toString(timeFormat);
    map["timeTo"] = to.toString(timeFormat);
    return map;
}
