/*
 * Locks the rows that a condition selects in a transaction on a cloned connection, and holds them
 * until the destructor rolls it back.
 */
#include "rowlock.h"

#include "sql.h"
#include "testdatabase.h"

namespace {

constexpr char connectionName[] = "rowlock";
constexpr char label[] = "RowLock:";

} // namespace

RowLock::RowLock(const TestDatabase &db, const QString &table, const QString &condition)
    : connection(QSqlDatabase::cloneDatabase(db.connection(), connectionName))
{
    connection.open();
    const Sql sql(connection, label);
    id = sql.value("SELECT CONNECTION_ID()").toUInt();
    sql.exec("START TRANSACTION");
    sql.exec(QString("SELECT COUNT(*) FROM `%1` WHERE %2 FOR UPDATE").arg(table, condition));
}

RowLock::~RowLock()
{
    Sql(connection, label).exec("ROLLBACK");
    connection.close();
    // The member must let go first, as Qt warns when a connection is removed while a handle still
    // uses it.
    connection = {};
    QSqlDatabase::removeDatabase(connectionName);
}
