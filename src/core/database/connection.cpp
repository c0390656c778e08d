#include "connection.h"

#include "clock.h"
#include "sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <chrono>

namespace {

/// The shortest timeout that a connection has is a second; a lost connection that is noticed sooner was cut off.
constexpr qint64 timeoutMs = 900;
/// Long enough for the rest of a request, for a thread that serves no requests.
constexpr qint64 lostForMs = 3000;

/// By host and port, the steady milliseconds of the moment when the server was taken for lost.
thread_local QHash<QString, qint64> lostServers;

QString serverOf(const QSqlDatabase &db)
{
    return db.hostName() + ':' + QString::number(db.port());
}

qint64 steadyMilliseconds()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

bool isConnectionFailure(const QSqlError &error)
{
    enum { CannotConnect = 2002, CannotConnectToHost = 2003, ServerGone = 2006, ConnectionLost = 2013 };
    const int code = error.nativeErrorCode().toInt();
    return code == CannotConnect || code == CannotConnectToHost || code == ServerGone || code == ConnectionLost;
}

} // namespace

bool openConnection(QSqlDatabase db)
{
    if (db.isOpen())
        return true;
    if (isServerLost(db))
        return false;
    QElapsedTimer opening;
    opening.start();
    if (!db.open()) {
        noteFailureAfter(db, db.lastError(), opening.elapsed());
        return false;
    }

    // The driver connects with three-byte UTF-8, which cannot carry an emoji.
    const Sql sql(db, "openConnection() - SQL ERROR:");
    sql.exec("SET NAMES utf8mb4");
    if (Clock::isFixed())
        sql.exec("SET timestamp = ?", Clock::seconds());
    return true;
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
    if (db.isOpen() && !Sql(db, Sql::silent).exec("DO 0"))
        db.close();
}

bool isServerLost(const QSqlDatabase &db)
{
    if (lostServers.isEmpty())
        return false;
    const auto lost = lostServers.constFind(serverOf(db));
    if (lost == lostServers.cend())
        return false;
    if (steadyMilliseconds() - *lost < lostForMs)
        return true;
    lostServers.erase(lost);
    return false;
}

void forgetLostServers()
{
    lostServers.clear();
}

void noteFailureAfter(QSqlDatabase db, const QSqlError &error, qint64 waitedMs)
{
    if (waitedMs < timeoutMs || !isConnectionFailure(error))
        return;
    qWarning("The database server %s has not answered for %lld ms, and counts as lost for %lld s",
             qUtf8Printable(serverOf(db)), waitedMs, lostForMs / 1000);
    lostServers.insert(serverOf(db), steadyMilliseconds());
    db.close();
}
