#include "infoconnection.h"

#include "clock.h"
#include "connection.h"

#include <chrono>

namespace {

// Each attempt holds up the request that makes it, so a server that does not answer must not be waited for long. They
// come after the master's own options, which would otherwise win.
constexpr char infoTimeouts[] = ";MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=10";
/// From the beginning of a failed attempt to the next one.
constexpr qint64 infoRetryMs = 3000;
/// A sound server lets a connection in within milliseconds, so an attempt that takes longer is not waited for.
constexpr int attemptPatienceMs = 200;

qint64 steadyMilliseconds()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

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
    const bool shouldOpen = opening == OpenIfClosed || db.isOpen();
    if (db.isValid() && !belongsToThisThread(db)) {
        cloneName = getConnectionNameFromToken(db.connectionName());
        db = QSqlDatabase::cloneDatabase(db, cloneName);
        db.setConnectOptions(db.connectOptions() + infoTimeouts);
    }
    if (!shouldOpen)
        return;
    closeIfLost(db);
    const std::optional<bool> opened = db.isOpen() ? true : manager.attemptInfoDB(db);
    if (opened && isMaster)
        manager.infoDBOpen = *opened;
}

DBManager::InfoConnection::~InfoConnection()
{
    if (!cloneName.isEmpty()) {
        db = {};
        QSqlDatabase::removeDatabase(cloneName);
    } else if (closeAfterwards) {
        db.close();
    }
}

std::optional<bool> DBManager::attemptInfoDB(const QSqlDatabase &db)
{
    if (Clock::milliseconds() < infoRetryAt)
        return std::nullopt;
    const qint64 since = infoAttemptSince;
    if (since != 0 && steadyMilliseconds() - since >= attemptPatienceMs)
        return std::nullopt;
    if (!infoAttempt.tryLock(attemptPatienceMs))
        return std::nullopt;

    // The attempt that went before may have failed meanwhile.
    std::optional<bool> opened;
    if (const qint64 start = Clock::milliseconds(); start >= infoRetryAt) {
        infoAttemptSince = steadyMilliseconds();
        opened = checkOpenDB(db);
        infoAttemptSince = 0;
        infoRetryAt = *opened ? 0 : start + infoRetryMs;
    }
    infoAttempt.unlock();
    return opened;
}
