#pragma once

#include <QSqlDatabase>

#include <functional>
#include <vector>

class DbFailure;

/// A transaction that rolls back unless it is committed. One that begins inside another on the same connection joins
/// it: only the outermost commit writes, and only when every inner one was committed too.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &db);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// False when it could not begin or can no longer be committed; write nothing more then.
    explicit operator bool() const { return !outermost->doomed; }

    [[nodiscard]] bool commit();

    /// Runs the action once the connection's transaction is committed, and never after a rollback. Outside a
    /// transaction it runs at once.
    static void afterCommit(const QSqlDatabase &db, std::function<void()> action);

    /// Sql reports every failure here, since after some of them the server has rolled back the transaction, or the
    /// statement only, and the rest of it must not be committed.
    static void noteFailure(const QSqlDatabase &db, const DbFailure &failure);

private:
    bool finish(bool keep);

    QSqlDatabase db;
    Transaction *outermost;
    bool finished = false;
    bool doomed = false;
    std::vector<std::function<void()>> actions;
};
