/*
 * Reads a person's entrances and interruptions for a span of time into plain records for display.
 * Both loaders take only rows with del = 0 and include the start of the span but not its end, so
 * adjoining days share no record. A failed query gives an empty list just like an empty day, so a
 * caller that must tell them apart has to watch for failures itself.
 */
#include "dayrecords.h"

#include "pseudointers.h"
#include "sql.h"
#include "webworker.h"

QList<DayEntrance> loadDayEntrances(const QSqlDatabase &db, uint uid, qint64 from, qint64 to)
{
    // The left joins keep an entrance whose type, terminal or administrator is gone. Sorting by id
    // as well settles the order of entrances with equal times.
    SqlResult row = Sql(db, Sql::silent)
                        .exec("SELECT d.id, d.date, d.type, i.name, IF(d.tid > 0, t.name, a.login) source "
                              "FROM inters_data d LEFT JOIN inters i ON i.iid = d.iid "
                              "LEFT JOIN term t ON t.tid = d.tid LEFT JOIN admins a ON a.aid = d.aid "
                              "WHERE d.uid = ? AND d.del = 0 AND d.date >= ? AND d.date < ? ORDER BY d.date, d.id",
                              uid, from, to);
    QList<DayEntrance> entrances;
    while (row.next()) {
        const QVariant type = row.value("name");
        const QString direction = row.value("type").toBool() ? WebWorker::tr("príchod") : WebWorker::tr("odchod");
        entrances.append({row.value("id").toUInt(), row.value("date").toLongLong(),
                          type.isNull() ? QString() : type.toString() + ' ' + direction,
                          row.value("source").toString()});
    }
    return entrances;
}

QList<DayInter> loadDayInters(const QSqlDatabase &db, uint uid, qint64 from, qint64 to)
{
    // The start alone decides: an interruption that runs past midnight is listed on the day it
    // begins and not on the next.
    SqlResult row = Sql(db, Sql::silent)
                        .exec("SELECT d.id, d.iid, d.from, d.duration, d.man, d.request, i.name, i.color "
                              "FROM atten_data d LEFT JOIN inters i ON i.iid = d.iid "
                              "WHERE d.uid = ? AND d.del = 0 AND d.from >= ? AND d.from < ? ORDER BY d.from",
                              uid, from, to);
    QList<DayInter> inters;
    while (row.next()) {
        DayInter inter;
        inter.id = row.value("id").toUInt();
        inter.iid = row.value("iid").toUInt();
        inter.from = row.value("from").toLongLong();
        inter.duration = row.value("duration").toInt();

        // Numbers from unrecogInter upwards are named by getPseudoInterName() instead of the
        // joined table, and shown in red.
        const bool pseudo = inter.iid >= unrecogInter;
        inter.name = pseudo ? getPseudoInterName(inter.iid) : row.value("name").toString();
        inter.color = pseudo ? "red" : row.value("color").toString();
        // A request outranks manual entry when a record has both.
        if (row.value("request").toBool())
            inter.mark = WebWorker::tr("Ž");
        else if (row.value("man").toBool())
            inter.mark = "M";
        inters.append(inter);
    }
    return inters;
}
