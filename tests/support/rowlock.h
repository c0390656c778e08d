#pragma once

#include <QSqlDatabase>

class TestDatabase;

/// Another program's transaction that holds rows of a table (SELECT ... FOR UPDATE) on a connection of its own, until
/// it ends. Writes of others to those rows wait meanwhile, as long as their server lets them.
class RowLock
{
public:
    /// The condition selects the rows, such as "uid = 7".
    RowLock(const TestDatabase &db, const QString &table, const QString &condition);
    /// Rolls back, and so lets go.
    ~RowLock();
    Q_DISABLE_COPY_MOVE(RowLock)

    /// Its connection's id on the server, to be told from the others.
    uint connectionId() const { return id; }

private:
    QSqlDatabase connection;
    uint id = 0;
};
