#include "assignments.h"
#include "clock.h"
#include "direction.h"
#include "recordflags.h"
#include "sql.h"
#include "webworker.h"

namespace {

QStringList writableColumns()
{
    return {"uid", "iid", "type", "date",     "created",   "description",
            "tid", "del", "aid",  "latitude", "longitude", "photo"};
}

SqlResult updateEntrance(const Sql &sql, uint id, const QVariantMap &entrance)
{
    const Assignments set(entrance, writableColumns());
    const QString assignments = set.values.isEmpty() ? "id = id" : set.text;
    return sql.execWith("UPDATE inters_data SET " + assignments + " WHERE id = ?", set.values + QVariantList{id});
}

/// Where the installation's table has a unique key, a row that is in the way takes the map's values.
SqlResult insertEntrance(const Sql &sql, QVariantMap &entrance)
{
    QString updates = "id = id";
    for (const QString &column : writableColumns()) {
        if (entrance.contains(column))
            updates += QString(", `%1` = VALUES(`%1`)").arg(column);
    }
    if (!entrance.contains("created"))
        entrance["created"] = Clock::seconds();

    const auto number = [&entrance](const char *key) { return entrance.value(key).toUInt(); };
    return sql.exec("INSERT INTO inters_data "
                    "(uid, iid, type, `date`, created, description, tid, del, aid, latitude, longitude, photo) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?) ON DUPLICATE KEY UPDATE "
                        + updates,
                    number("uid"), number("iid"), number("type"), number("date"), number("created"),
                    entrance.value("description"), number("tid"), number("aid"), entrance.value("latitude"),
                    entrance.value("longitude"), entrance.value("photo"));
}

} // namespace

/// Adds an entrance and puts its "id" into the map, or changes the one with the map's "id". The keys are column names.
bool WebWorker::dbSaveEntrance(QVariantMap &entrance)
{
    const auto number = [&entrance](const char *key) { return entrance.value(key).toUInt(); };
    const uint id = number("id");
    trace(2, "WebWorker::dbSaveEntrance(id: %u, iid: %u, type: %u, date: %u, uid: %u, tid: %u, aid: %u)", id,
          number("iid"), number("type"), number("date"), number("uid"), number("tid"), number("aid"));

    const Sql sql(database, "WebWorker::dbSaveEntrance() SQl ERROR:");
    const SqlResult result = id ? updateEntrance(sql, id, entrance) : insertEntrance(sql, entrance);
    if (!result)
        return false;
    const bool saved = id ? result.changedRows() : result.insertId() != 0;
    if (saved && !id)
        entrance["id"] = result.insertId();

    const bool hasPhoto = !entrance.value("photo").toByteArray().isEmpty();
    announceRecord("inters_data", number("id"), hasPhoto ? RecordChanged | RecordHasPhoto : RecordChanged);
    return saved;
}

/// The undeleted entrance of the person in view with the "name" of its type, or an empty map.
QVariantMap WebWorker::dbGetEntrance(uint id) const
{
    trace(2, "WebWorker::dbGetEntrance(%u)", id);
    return Sql(database, "WebWorker::dbGetEntrance() - SQL ERROR:")
        .row("SELECT e.id, e.uid, e.iid, e.`date`, e.type, e.aid, e.tid, i.name, e.latitude, e.longitude, e.photo "
             "FROM inters_data e JOIN inters i ON i.iid = e.iid WHERE e.id = ? AND e.del = 0 AND e.uid = ?",
             id, uid);
}

/// The "date" and "tid" of an undeleted entrance of the person in view, also of one whose type is gone. Empty without
/// one, and when its day is locked.
QVariantMap WebWorker::dbGetDeletableEntrance(uint id) const
{
    const QVariantMap entrance =
        Sql(database, "WebWorker::dbGetDeletableEntrance() - SQL ERROR:")
            .row("SELECT `date`, tid FROM inters_data WHERE id = ? AND del = 0 AND uid = ?", id, uid);
    return !entrance.isEmpty() && dbIsDayOpen(entrance["date"].toUInt()) ? entrance : QVariantMap();
}

/// Deletes anybody's entrance and tells nobody. True when the statement ran.
bool WebWorker::dbDeleteEntrance(uint id, bool realDelete)
{
    trace(2, "WebWorker::dbDeleteEntrance(%u, realDelete: %s)", id, realDelete ? "YES" : "NO");
    const char *statement =
        realDelete ? "DELETE FROM inters_data WHERE id = ?" : "UPDATE inters_data SET del = 1 WHERE id = ?";
    return bool(Sql(database, "WebWorker::dbDeleteEntrance() SQl ERROR:").exec(statement, id));
}

/// Marks an entrance of the person in view as deleted by the acting administrator, and tells the host.
bool WebWorker::dbDelEntrance(uint id)
{
    trace(2, "WebWorker::dbDelEntrance(%u)", id);
    const bool deleted =
        Sql(database, "WebWorker::dbDelEntrance() - SQL ERROR:")
            .exec("UPDATE inters_data SET del = 1, aid = ? WHERE id = ? AND uid = ? AND del = 0", curAdmin.aid, id, uid)
            .changedRows();
    if (deleted)
        announceRecord("inters_data", id, RecordChanged);
    return deleted;
}

/// Empty for a value that is neither direction.
QString WebWorker::directionWord(uint type)
{
    if (type == Arrival)
        return tr("príchod");
    return type == Departure ? tr("odchod") : QString();
}

/// "Práca príchod 3. 2. 2021 7:30"
QString WebWorker::getEntranceTitle(const QVariantMap &entrance) const
{
    if (entrance.isEmpty())
        return {};
    return QString("%1 %2 %3")
        .arg(entrance["name"].toString(), directionWord(entrance["type"].toUInt()),
             QDateTime::fromSecsSinceEpoch(entrance["date"].toUInt()).toString("d. M. yyyy h:mm"));
}
