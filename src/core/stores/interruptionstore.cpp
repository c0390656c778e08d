/*
 * Moves interruption records between callers and `atten_data`. newRow() builds the values for both
 * INSERT statements, and a clash with a row already there decides what happens next. The two save
 * functions share upsertStatement(), which overwrites an unlocked row, while insertInterruption()
 * leaves a row with the same start as it is. loadTakenStarts() shows which starts are occupied,
 * and updateInterruption() addresses a row by its id instead of its start.
 */
#include "interruptionstore.h"

#include "assignments.h"
#include "sql.h"

namespace {

/// Takes rows of newRow(). The record in the way takes the new one's request too, so that a record written by hand in
/// place of a request's absence is no longer the request's, whose cancellation would delete it.
QString upsertStatement()
{
    // ON DUPLICATE KEY UPDATE takes no WHERE, so the lock is tested column by column. "iid"
    // becomes "iid = IF(`lock` != 0, iid, VALUES(iid))": a locked row gets its own values back and
    // stays unchanged.
    QStringList updates;
    for (const char *column : {"iid", "duration", "man", "request"})
        updates.append(QString("%1 = IF(`lock` != 0, %1, VALUES(%1))").arg(column));
    return "INSERT INTO atten_data (uid, `from`, del, iid, duration, man, request) VALUES ? ON DUPLICATE KEY UPDATE "
           + updates.join(", ");
}

QVariantList newRow(const InterruptionRecord &record)
{
    constexpr bool deleted = false;
    constexpr bool manual = true;
    // Request 0 is stored as NULL; loadTakenStarts() turns it back into 0 with IFNULL.
    const QVariant request = record.request ? QVariant(record.request) : QVariant();
    // The order must match the column lists of both INSERT statements, as the values are bound by
    // position.
    return {record.uid, record.from, deleted, record.iid, record.duration, manual, request};
}

} // namespace

InterruptionRecord InterruptionRecord::fromMap(const QVariantMap &map)
{
    // A missing key or a value that is no number gives 0.
    const auto number = [&map](const char *key) { return map.value(key).toUInt(); };
    // This is the field order of InterruptionRecord, not that of newRow(). All five are uint, so a
    // swap would still compile.
    return {number("uid"), number("iid"), number("from"), number("duration"), number("request")};
}

std::optional<QVector<TakenStart>> loadTakenStarts(const QSqlDatabase &db, const char *label,
                                                   const QVector<InterruptionRecord> &records)
{
    QVector<QVariantList> starts;
    for (const InterruptionRecord &record : records)
        starts.append({record.uid, record.from});
    // No records means no taken starts, which is an empty list and not the nullopt of a failure.
    if (starts.isEmpty())
        return QVector<TakenStart>();
    SqlResult row = Sql(db, label).exec("SELECT id, uid, `from`, IFNULL(request, 0), `lock` != 0 FROM atten_data "
                                        "WHERE del = 0 AND (uid, `from`) IN (?) ORDER BY uid, `from`",
                                        starts);
    if (!row)
        return std::nullopt;
    QVector<TakenStart> taken;
    while (row.next()) {
        // The columns of the SELECT stand in the field order of TakenStart, so the two must change
        // together.
        taken.append({row.value(0).toUInt(), row.value(1).toUInt(), row.value(2).toUInt(), row.value(3).toUInt(),
                      row.value(4).toBool()});
    }
    return taken;
}

std::optional<uint> saveInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record)
{
    const SqlResult result = Sql(db, label).exec(upsertStatement(), QVector<QVariantList>{newRow(record)});
    if (!result)
        return std::nullopt;
    // Without a changed row there is no new id to report, so insertId() is not asked.
    return result.changedRows() ? result.insertId() : 0;
}

std::optional<uint> insertInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record)
{
    // Updating the key to itself changes nothing, so a taken start affects no row.
    const SqlResult result =
        Sql(db, label).exec("INSERT INTO atten_data (uid, `from`, del, iid, duration, man, request) VALUES ? "
                            "ON DUPLICATE KEY UPDATE id = id",
                            QVector<QVariantList>{newRow(record)});
    if (!result)
        return std::nullopt;
    return result.changedRows() ? result.insertId() : 0;
}

int saveInterruptions(const QSqlDatabase &db, const char *label, const QVector<InterruptionRecord> &records)
{
    QVector<QVariantList> rows;
    rows.reserve(records.size());
    for (const InterruptionRecord &record : records)
        rows.append(newRow(record));
    return Sql(db, label).execForRows(upsertStatement(), rows);
}

bool updateInterruption(const QSqlDatabase &db, const char *label, const QVariantMap &columns,
                        std::optional<uint> owner)
{
    const Assignments set(columns, {"uid", "iid", "from", "duration", "man", "del", "request"});
    // Without assignments the text after SET would be empty and the statement invalid.
    if (set.values.isEmpty())
        return false;
    QString statement = "UPDATE atten_data SET " + set.text + " WHERE `lock` = 0 AND id = ?";
    // Values are bound by position: first the assignments, then the id, then the owner if there is
    // one. A map without "id" looks for id 0.
    QVariantList values = set.values + QVariantList{columns.value("id").toUInt()};
    if (owner) {
        statement += " AND uid = ?";
        values.append(*owner);
    }
    // False stands alike for a locked record, an unknown id, another person's record and values
    // that were already there.
    return Sql(db, label).execWith(statement, values).changedRows();
}
