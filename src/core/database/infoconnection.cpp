#include "infoconnection.h"

#include "clock.h"
#include "connection.h"

#include <QDebug>
#include <QSqlError>

namespace {

// Each attempt holds up the request that makes it, so a server that does not answer must not be waited for long. It
// comes after the master's own options, which would otherwise win.
constexpr char connectTimeout[] = ";MYSQL_OPT_CONNECT_TIMEOUT=3";
/// From the beginning of a failed attempt to the next one.
constexpr qint64 infoRetryMs = 3000;

} // namespace

DBManager::InfoConnection::InfoConnection(DBManager &manager, Opening opening)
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
    closeIfLost(db);
    const std::optional<bool> opened = db.isOpen() ? true : manager.attemptInfoDB(db);
    if (opened && isMaster)
        manager.infoDBOpen = *opened;
}

DBManager::InfoConnection::~InfoConnection()
{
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
    // While it is sound, each caller connects at once, and waits for its own connection only.
    const qint64 start = Clock::milliseconds();
    if (infoRetryAt == 0)
        return noteInfoAttempt(db, start);

    if (start < infoRetryAt || !infoAttempt.tryLock())
        return std::nullopt;
    // The attempt that went before may have ended the outage, or failed once more, meanwhile.
    std::optional<bool> opened;
    if (const qint64 now = Clock::milliseconds(), retryAt = infoRetryAt; retryAt == 0 || now >= retryAt)
        opened = noteInfoAttempt(db, now);
    infoAttempt.unlock();
    return opened;
}

bool DBManager::noteInfoAttempt(QSqlDatabase &db, qint64 start)
{
    if (openConnection(db)) {
        if (infoRetryAt.exchange(0) != 0)
            qInfo("DBManager:: the info database %s answers again", qUtf8Printable(db.databaseName()));
        return true;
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
