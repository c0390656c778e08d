#include "interruptionstore.h"
#include "pseudointers.h"
#include "recordflags.h"
#include "sql.h"
#include "tovik.h"
#include "webworker.h"

#include <QDebug>
#include <QSqlError>

/// The undeleted record of the person in view, or an empty map. Its length is under "durat".
QVariantMap WebWorker::dbGetADR(uint id) const
{
    trace(2, "WebWorker::dbGetADR(%u)", id);
    QVariantMap record = Sql(database, "WebWorker::dbGetADR() - SQL ERROR:")
                             .row("SELECT d.id, d.iid, d.`from`, d.duration AS durat, d.man, i.name, d.uid, d.`lock` "
                                  "FROM atten_data d LEFT JOIN inters i ON i.iid = d.iid "
                                  "WHERE d.del = 0 AND d.id = ? AND d.uid = ?",
                                  id, uid);
    if (record.isEmpty())
        return record;
    for (const char *flag : {"man", "lock"})
        record[flag] = record[flag].toBool();
    if (const uint iid = record["iid"].toUInt(); iid >= unrecogInter)
        record["name"] = getPseudoInterName(iid);
    return record;
}

/// Adds a record and puts its "id" into the map, or changes the one with the map's "id". False when nothing changed, as
/// when the record, or the one with the same start, is locked. A new record, and a record whose type changes, is the
/// hand's then, and no request's: an edit that keeps the type leaves a request's absence to the request.
bool WebWorker::dbSaveADR(QVariantMap &data)
{
    QVariantMap byHand = data;
    byHand["request"] = QVariant();
    const InterruptionRecord record = InterruptionRecord::fromMap(byHand);
    uint id = data.value("id").toUInt();
    if (id && dbGetADR(id).value("iid").toUInt() == record.iid)
        byHand.remove("request");
    trace(2, "WebWorker::dbSaveADR(id: %u, iid: %u, from: %u, durat: %u, uid: %u, man: %u, del: %u)", id, record.iid,
          record.from, record.duration, record.uid, data.value("man").toUInt(), data.value("del").toUInt());

    const char *label = "WebWorker::dbSaveADR() SQl ERROR:";
    if (!id)
        id = saveInterruption(database, label, record).value_or(0);
    else if (!updateInterruption(database, label, byHand, record.uid))
        return false;
    if (!id)
        return false;
    data["id"] = id;
    announceRecord("atten_data", id, RecordChanged);
    return true;
}

bool WebWorker::dbDelADR(uint id)
{
    trace(2, "WebWorker::dbDelADR(%u)", id);
    const Sql sql(database, Sql::silent);
    SqlResult result = sql.exec("UPDATE atten_data SET del = 1 WHERE `lock` = 0 AND id = ? AND uid = ?", id, uid);
    // The table keeps only one deleted record for each start.
    if (!result && checkDuplicateEntryError(result.query().lastError().text()))
        result = sql.exec("DELETE FROM atten_data WHERE `lock` = 0 AND id = ? AND uid = ?", id, uid);
    if (!result)
        qCritical().noquote() << "WebWorker::dbDelADR() - SQL ERROR:" << result.query().lastError().text();
    if (!result.changedRows())
        return false;
    announceRecord("atten_data", id, RecordChanged);
    return true;
}

bool WebWorker::checkDuplicateEntryError(const QString &errorText) const
{
    return TOVIK::checkDuplicateEntry(errorText);
}

/// "Lekár 3. 2. 2021 22:30-00:30 (02:00)"
QString WebWorker::getADRTitle(const QVariantMap &adr) const
{
    if (adr.isEmpty())
        return {};
    const QDateTime from = QDateTime::fromSecsSinceEpoch(adr["from"].toUInt());
    const qint64 duration = adr["durat"].toLongLong();
    return QString("%1 %2-%3 (%4)")
        .arg(adr["name"].toString(), from.toString("d. M. yyyy hh:mm"), from.addSecs(duration).toString("hh:mm"),
             TOVIK::tsToTimeStringLimit(duration));
}

/// An ACHelper::DurationMode; 0 for an unknown type.
quint8 WebWorker::dbGetInterAttrDurat(uint iid) const
{
    trace(2, "WebWorker::dbGetInterAttrDurat(%u)", iid);
    return quint8(Sql(database, "WebWorker::dbGetInterAttrDurat() - SQL ERROR:")
                      .value("SELECT durat FROM inters WHERE iid = ? LIMIT 1", iid)
                      .toUInt());
}
