#include "transaction.h"

#include "sql.h"

#include <QSqlError>

namespace {

constexpr char failureLabel[] = "Transaction - SQL ERROR:";

/// The outermost running transaction of each of this thread's connections.
thread_local QHash<QString, Transaction *> running;

bool endsTransaction(const QSqlError &error)
{
    enum { Deadlock = 1213, ConnectionKilled = 1927, ServerGone = 2006, ConnectionLost = 2013 };
    const int code = error.nativeErrorCode().toInt();
    return code == Deadlock || code == ConnectionKilled || code == ServerGone || code == ConnectionLost;
}

} // namespace

Transaction::Transaction(const QSqlDatabase &db)
    : db(db)
    , outermost(running.value(db.connectionName(), this))
{
    if (outermost != this)
        return;
    running.insert(db.connectionName(), this);
    doomed = !Sql(db, failureLabel).exec("START TRANSACTION");
}

Transaction::~Transaction()
{
    if (!finished)
        finish(false);
}

bool Transaction::commit()
{
    Q_ASSERT(!finished);
    if (!finish(true))
        return false;
    for (const auto &action : actions)
        action();
    return true;
}

bool Transaction::finish(bool keep)
{
    finished = true;
    outermost->doomed |= !keep;
    if (outermost != this)
        return !outermost->doomed;

    running.remove(db.connectionName());
    if (!doomed && Sql(db, failureLabel).exec("COMMIT"))
        return true;
    Sql(db, Sql::silent).exec("ROLLBACK");
    return false;
}

void Transaction::afterCommit(const QSqlDatabase &db, std::function<void()> action)
{
    if (Transaction *transaction = running.value(db.connectionName()))
        transaction->actions.push_back(std::move(action));
    else
        action();
}

void Transaction::noteFailure(const QSqlDatabase &db, const QSqlError &error)
{
    Transaction *transaction = running.value(db.connectionName());
    if (!transaction || transaction->doomed || !endsTransaction(error))
        return;
    // A caller that tolerates the failure goes on writing. A fresh transaction catches those writes for the rollback.
    transaction->doomed = true;
    Sql(db, Sql::silent).exec("START TRANSACTION");
}
