#include "requestformvalues.h"

#include <QDateTime>

RequestFormValues RequestFormValues::fromMap(const QVariantMap &map)
{
    const auto time = [&map](const char *key) {
        const QString text = map[key].toString();
        return text.isEmpty() ? "00:00" : text;
    };
    return {RequestRecord::fromVariantHash(QVariant(map).toHash()), map["dateFrom"].toString(),
            map["dateTo"].toString(), time("timeFrom"), time("timeTo")};
}

QVariantMap RequestFormValues::mapOf(const QVariantHash &stored)
{
    const QDateTime from = QDateTime::fromSecsSinceEpoch(stored["from"].toUInt());
    const QDateTime to = QDateTime::fromSecsSinceEpoch(stored["to"].toUInt());
    QVariantMap map = QVariant(stored).toMap();
    map["dateFrom"] = from.toString(dateFormat);
    map["dateTo"] = to.toString(dateFormat);
    map["timeFrom"] = from.toString(timeFormat);
    map["timeTo"] = to.toString(timeFormat);
    return map;
}
