/*
 * Takes table locks on a cloned connection, which keeps them until the destructor unlocks, and
 * counts the waiting statements in the server's process list.
 */
#include "tablelock.h"

#include "sql.h"
#include "testdatabase.h"

#include <QTest>

namespace {

constexpr char connectionName[] = "tablelock";
constexpr int patienceMs = 30000;

} // namespace

TableLock::TableLock(const TestDatabase &db, const QString &tables)
    : connection(QSqlDatabase::cloneDatabase(db.connection(), connectionName))
{
    connection.open();
    Sql(connection, "TableLock:").exec("LOCK TABLES " + tables);
}

TableLock::~TableLock()
{
    Sql(connection, "TableLock:").exec("UNLOCK TABLES");
    connection.close();
    connection = {};
    QSqlDatabase::removeDatabase(connectionName);
}

bool TableLock::waitForWaiting(const TestDatabase &db, int statements)
{
    // The pattern meets states such as "Waiting for table metadata lock". DATABASE() keeps
    // statements in other databases of the same server out of the count.
    const QString waiting = "SELECT COUNT(*) FROM information_schema.processlist WHERE db = DATABASE() "
                            "AND state LIKE 'Waiting for table%lock'";
    return QTest::qWaitFor([&] { return db.value(waiting).toInt() >= statements; }, patienceMs);
}
