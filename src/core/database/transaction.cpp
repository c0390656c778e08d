#include "transaction.h"

#include "dbfailure.h"
#include "sql.h"

namespace {

constexpr char failureLabel[] = "Transaction - SQL ERROR:";

/// The outermost running transaction of each of this thread's connections.
thread_local QHash<QString, Transaction *> running;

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

void Transaction::noteFailure(const QSqlDatabase &db, const DbFailure &failure)
{
    Transaction *transaction = running.value(db.connectionName());
    if (!transaction || transaction->doomed || !failure.endsTransaction())
        return;
    transaction->doomed = true;
    if (failure.closesConnection())
        return; // the server's session went with its transaction, and nothing more runs on the handle
    // After a lock wait the server has rolled back the statement alone, and a new transaction would commit the rest.
    // A caller that tolerates the failure goes on writing: a fresh transaction catches those writes for the rollback.
    Sql(db, Sql::silent).exec("ROLLBACK");
    Sql(db, Sql::silent).exec("START TRANSACTION");
}
