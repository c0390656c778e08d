#pragma once

#include <QSqlDatabase>

class TestDatabase;

/// Another program's lock on tables, as a long repair of the data may hold it, on a connection of its own. Statements
/// of others on those tables wait until it ends.
class TableLock
{
public:
    /// The tables as LOCK TABLES takes them, such as "people WRITE, atten WRITE".
    TableLock(const TestDatabase &db, const QString &tables);
    ~TableLock();
    Q_DISABLE_COPY_MOVE(TableLock)

    /// Waits until so many statements of others wait for the lock.
    static bool waitForWaiting(const TestDatabase &db, int statements);

private:
    QSqlDatabase connection;
};
