/*
 * Gives the calling thread its own way to the info database and spaces out the attempts to open it
 * after a failure. The constructor copies the manager's state under its mutex, clones a connection
 * of another thread, and opens it if mayTryInfoDB() lets it. noteInfoDBOpening() then sets
 * infoRetryAt, which all threads share.
 */
#include "infoconnection.h"

#include "clock.h"
#include "connection.h"

#include <limits>

namespace {

// Each attempt holds up the request that makes it, so a server that does not answer must not be waited for long.
constexpr char infoTimeouts[] = "MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=10;";
/// After a failed opening, the time in which nobody tries again.
constexpr qint64 infoRetryMs = 3000;
constexpr qint64 attemptUnderWay = std::numeric_limits<qint64>::max();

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
    // Must be read before the cloning, since a clone starts out closed.
    const bool shouldOpen = opening == OpenIfClosed || db.isOpen();
    if (db.isValid() && !belongsToThisThread(db)) {
        cloneName = getConnectionNameFromToken(db.connectionName());
        db = QSqlDatabase::cloneDatabase(db, cloneName);
        db.setConnectOptions(infoTimeouts + db.connectOptions());
    }
    if (!shouldOpen)
        return;
    closeIfLost(db);
    if (!db.isOpen() && !manager.mayTryInfoDB())
        return;
    const bool opened = manager.checkOpenDB(db);
    // Has to follow each attempt that was let through: until then infoRetryAt may hold
    // attemptUnderWay, which turns all others away.
    manager.noteInfoDBOpening(opened);
    if (isMaster)
        manager.infoDBOpen = opened;
}

DBManager::InfoConnection::~InfoConnection()
{
    if (!cloneName.isEmpty()) {
        // Qt wants no handle left on a connection that is removed, so this one is dropped first.
        db = {};
        QSqlDatabase::removeDatabase(cloneName);
    } else if (closeAfterwards) {
        db.close();
    }
}

bool DBManager::mayTryInfoDB()
{
    qint64 retryAt = infoRetryAt;
    if (retryAt == 0)
        return true;
    // Of several threads that see the same expired time, only one wins the exchange and tries; the
    // others get false.
    return Clock::milliseconds() >= retryAt && infoRetryAt.compare_exchange_strong(retryAt, attemptUnderWay);
}

void DBManager::noteInfoDBOpening(bool opened)
{
    infoRetryAt = opened ? 0 : Clock::milliseconds() + infoRetryMs;
}
