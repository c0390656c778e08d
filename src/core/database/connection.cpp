#include "connection.h"

#include "clock.h"
#include "dbfailure.h"
#include "sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

namespace {

/// Below 0 while nobody has asked for limits.
std::atomic<int> lockWaitLimit{-1};
/// How much sooner than the client the server ends a statement, so that its error comes before the read timeout.
constexpr double statementMarginSeconds = 0.5;

/// In seconds, as the last of the connection's options gives it, which is the one that holds; 0 without one.
int readTimeoutOf(const QSqlDatabase &db)
{
    int seconds = 0;
    for (const QString &option : db.connectOptions().split(';')) {
        if (option.section('=', 0, 0).trimmed() == QLatin1String("MYSQL_OPT_READ_TIMEOUT"))
            seconds = option.section('=', 1).trimmed().toInt();
    }
    return seconds;
}

/// The driver connects with three-byte UTF-8, which cannot carry an emoji.
void prepareSession(const QSqlDatabase &db)
{
    const Sql sql(db, "openConnection() - SQL ERROR:");
    const int lockWait = lockWaitLimit;
    if (lockWait < 0) {
        sql.exec("SET NAMES utf8mb4");
        return;
    }
    const int readTimeout = readTimeoutOf(db);
    const int lockSeconds = readTimeout > 0 ? std::min(lockWait, readTimeout - 1) : lockWait;
    // MySQL lacks max_statement_time, and keeps a statement no shorter than its read timeout. It skips the comment,
    // which only MariaDB carries out, so that no statement fails on every opening there.
    const QString statementLimit =
        readTimeout > 0 ? QString(" /*M!, max_statement_time = %1 */").arg(readTimeout - statementMarginSeconds)
                        : QString();
    sql.exec("SET NAMES utf8mb4, innodb_lock_wait_timeout = ?, lock_wait_timeout = ?" + statementLimit, lockSeconds,
             lockSeconds);
}

} // namespace

void limitStatements(int lockWaitSeconds)
{
    lockWaitLimit = lockWaitSeconds;
}

bool openConnection(QSqlDatabase db)
{
    if (db.isOpen())
        return true;
    if (isLostForRequest(db))
        return false;
    QElapsedTimer opening;
    opening.start();
    if (!db.open()) {
        noteFailure(db, db.lastError(), opening.elapsed());
        return false;
    }

    prepareSession(db);
    if (Clock::isFixed())
        Sql(db, "openConnection() - SQL ERROR:").exec("SET timestamp = ?", Clock::seconds());
    return db.isOpen(); // unless it was lost at once
}

QSqlDatabase defaultConnection()
{
    const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (db.isValid())
        openConnection(db);
    return db;
}

QSqlDatabase initialConnection()
{
    return qApp && qApp->thread() == QThread::currentThread() ? defaultConnection() : QSqlDatabase();
}

bool belongsToThisThread(const QSqlDatabase &db)
{
    return db.driver()->thread() == QThread::currentThread();
}

void closeIfLost(QSqlDatabase db)
{
    if (!db.isOpen())
        return;
    QElapsedTimer probing;
    probing.start();
    QSqlQuery probe(db);
    if (probe.exec("DO 0"))
        return;
    // A connection that the server dropped between requests is no failure of this one; a server that does not answer
    // is.
    if (const QSqlError error = probe.lastError(); DbFailure::of(error, probing.elapsed()).losesServer())
        noteFailure(db, error, probing.elapsed());
    db.close();
}
