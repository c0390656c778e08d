/*
 * Builds and runs the statements that write interruption records to `atten_data`. The lock is
 * tested inside the SQL itself, so no separate read is needed that another writer could overtake.
 * The saving functions share newRow() and upsertStatement(), whose column orders must agree. All
 * results rest on the affected rows, where 0 means that nothing was changed.
 */
#include "interruptionstore.h"

#include "assignments.h"
#include "sql.h"

namespace {

/// Takes rows of newRow(), with the request added when it is asked for.
QString upsertStatement(bool withRequest)
{
    QStringList replaced{"iid", "duration", "man"};
    if (withRequest)
        replaced.append("request");
    QStringList updates;
    // Gives "duration = IF(`lock` != 0, duration, VALUES(duration))": a locked row is set to its
    // own values and counts as unchanged.
    for (const QString &column : qAsConst(replaced))
        updates.append(QString("%1 = IF(`lock` != 0, %1, VALUES(%1))").arg(column));
    return QString("INSERT INTO atten_data (uid, `from`, del, %1) VALUES ? ON DUPLICATE KEY UPDATE %2")
        .arg(replaced.join(", "), updates.join(", "));
}

QVariantList newRow(const InterruptionRecord &record)
{
    constexpr bool deleted = false;
    constexpr bool manual = true;
    // The order must match the column lists of upsertStatement() and insertInterruption(), both of
    // which put `request` last.
    return {record.uid, record.from, deleted, record.iid, record.duration, manual};
}

} // namespace

InterruptionRecord InterruptionRecord::fromMap(const QVariantMap &map)
{
    // A missing key gives 0.
    const auto number = [&map](const char *key) { return map.value(key).toUInt(); };
    return {number("uid"), number("iid"), number("from"), number("duration"), number("request")};
}

std::optional<uint> saveInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record)
{
    QVariantList row = newRow(record);
    if (record.request)
        row.append(record.request);
    // The row is wrapped in a vector because only a list within a list gets the parentheses that
    // "VALUES ?" needs.
    const SqlResult result = Sql(db, label).exec(upsertStatement(record.request != 0), QVector<QVariantList>{row});
    if (!result)
        return std::nullopt;
    return result.changedRows() ? result.insertId() : 0;
}

std::optional<uint> insertInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record)
{
    QVariantList row = newRow(record);
    // Unlike saveInterruption(), this names the column even without a request and writes NULL to
    // it.
    row.append(record.request ? QVariant(record.request) : QVariant());
    // Updating the key to itself changes nothing, so a taken start affects no row.
    const SqlResult result =
        Sql(db, label).exec("INSERT INTO atten_data (uid, `from`, del, iid, duration, man, request) VALUES ? "
                            "ON DUPLICATE KEY UPDATE id = id",
                            QVector<QVariantList>{row});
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
    // One new, one changed and one equal record give 1 + 2 + 0 = 3. Without records no statement
    // runs and the result is 0.
    return Sql(db, label).execForRows(upsertStatement(false), rows);
}

bool updateInterruption(const QSqlDatabase &db, const char *label, const QVariantMap &columns,
                        std::optional<uint> owner)
{
    const Assignments set(columns, {"uid", "iid", "from", "duration", "man", "del", "request"});
    // Without an assignment the statement would have an empty SET clause.
    if (set.values.isEmpty())
        return false;
    QString statement = "UPDATE atten_data SET " + set.text + " WHERE `lock` = 0 AND id = ?";
    // The values follow the placeholders: first the assignments, then the id, then the owner.
    QVariantList values = set.values + QVariantList{columns.value("id").toUInt()};
    if (owner) {
        statement += " AND uid = ?";
        values.append(*owner);
    }
    // False has several causes: a locked record, another owner, an unknown id, equal values or a
    // failed statement.
    return Sql(db, label).execWith(statement, values).changedRows();
}
