#include "infoconnection.h"

#include "clock.h"
#include "connection.h"
#include "dbfailure.h"

#include <QDebug>
#include <QSqlError>

namespace {

// Each attempt holds up the request that makes it, so a server that does not answer must not be waited for long. It
// comes after the master's own options, which would otherwise win.
constexpr char connectTimeout[] = ";MYSQL_OPT_CONNECT_TIMEOUT=3";
/// From the beginning of a failed attempt to the next one.
constexpr qint64 infoRetryMs = 3000;
/// How long an attempt in an outage waits for a lock of the table of tenants: less than the time between attempts, so
/// that a request that makes one waits no longer than the others wait for their answer.
constexpr int attemptLockWaitSeconds = 2;

/// Whether the table of tenants answers at once. The session keeps its own lock wait timeout otherwise.
bool tableAnswers(const QSqlDatabase &db)
{
    const Sql sql(db, Sql::silent);
    if (!sql.exec("SET @tovikLockWait = @@lock_wait_timeout, lock_wait_timeout = ?", attemptLockWaitSeconds))
        return false;
    const bool answers = bool(sql.exec("SELECT 1 FROM `schemas` LIMIT 0"));
    return sql.exec("SET lock_wait_timeout = @tovikLockWait") && answers;
}

} // namespace

DBManager::InfoConnection::InfoConnection(DBManager &manager, Opening opening)
    : manager(manager)
{
    bool isMaster = false;
    {
        const QMutexLocker lock(&manager.mutex);
        db = manager.infoDB;
        isMaster = !manager.infoConnName.isEmpty() && db.connectionName() == manager.infoConnName;
        closeAfterwards = manager.closeInfoDB;
    }
    // Another thread's clone follows the state of the master.
    const bool shouldOpen = opening == OpenIfClosed || db.isOpen();
    if (db.isValid() && !belongsToThisThread(db)) {
        const QMutexLocker lock(&manager.mutex);
        db = manager.threadInfoConnection();
    }
    if (!shouldOpen && !db.isOpen())
        return;
    const std::optional<bool> admitted = manager.attemptInfoDB(db);
    if (admitted && isMaster)
        manager.infoDBOpen = db.isOpen();
    usable = admitted.value_or(false);
    if (usable)
        statements.emplace();
}

DBManager::InfoConnection::~InfoConnection()
{
    if (statements && statements->sawFailure())
        manager.noteInfoFailure(db);
    if (closeAfterwards)
        db.close();
}

QSqlDatabase DBManager::threadInfoConnection()
{
    const QString name = getConnectionNameFromToken(infoDB.connectionName());
    if (const auto kept = openedConnections.constFind(name); kept != openedConnections.cend()) {
        if (belongsToThisThread(*kept))
            return *kept;
        removeConnection(name); // left by a thread that has ended, whose id this one has got
    }
    QSqlDatabase clone = QSqlDatabase::cloneDatabase(infoDB, name);
    clone.setConnectOptions(fallbackTimeouts + infoDB.connectOptions() + connectTimeout);
    openedConnections.insert(name, clone);
    return clone;
}

void DBManager::removeThreadInfoConnection()
{
    const QMutexLocker lock(&mutex);
    const QString name = getConnectionNameFromToken(infoDB.connectionName());
    if (openedConnections.contains(name) && belongsToThisThread(openedConnections[name]))
        removeConnection(name);
}

std::optional<bool> DBManager::attemptInfoDB(QSqlDatabase &db)
{
    // This thread has let a request wait for the server a moment ago, and those queued behind it are answered at once.
    // They make no attempt, and tell the other threads nothing: those may have found the server again meanwhile.
    if (isLostForRequest(db))
        return std::nullopt;
    // While it is sound, each caller connects at once, and waits for its own connection only.
    const qint64 start = Clock::milliseconds();
    if (infoRetryAt == 0)
        return noteInfoAttempt(db, start, false);

    if (start < infoRetryAt || !infoAttempt.tryLock())
        return std::nullopt;
    // The attempt that went before may have ended the outage, or failed once more, meanwhile.
    std::optional<bool> usable;
    if (const qint64 now = Clock::milliseconds(), retryAt = infoRetryAt; retryAt == 0 || now >= retryAt)
        usable = noteInfoAttempt(db, now, retryAt != 0);
    infoAttempt.unlock();
    return usable;
}

bool DBManager::noteInfoAttempt(QSqlDatabase &db, qint64 start, bool inOutage)
{
    closeIfLost(db);
    if (openConnection(db) && (!inOutage || tableAnswers(db))) {
        if (infoRetryAt.exchange(0) != 0)
            qInfo("DBManager:: the info database %s answers again", qUtf8Printable(db.databaseName()));
        return true;
    }
    if (db.isOpen()) {
        infoRetryAt = start + infoRetryMs; // the outage goes on, and was logged when it began
        return false;
    }
    qint64 sound = 0;
    if (infoRetryAt.compare_exchange_strong(sound, start + infoRetryMs)) {
        qWarning("DBManager:: the info database %s cannot be reached, and is tried again every %lld seconds: %s",
                 qUtf8Printable(db.databaseName()), infoRetryMs / 1000, qUtf8Printable(db.lastError().text()));
    } else {
        infoRetryAt = start + infoRetryMs;
    }
    return false;
}

void DBManager::noteInfoFailure(const QSqlDatabase &db)
{
    // The next caller tries it at once: a failure that has passed, such as a connection that was cut, costs no more
    // than one attempt.
    qint64 sound = 0;
    if (infoRetryAt.compare_exchange_strong(sound, Clock::milliseconds())) {
        qWarning("DBManager:: a statement on the info database %s has failed, and one caller at a time tries it until "
                 "it answers",
                 qUtf8Printable(db.databaseName()));
    }
}
