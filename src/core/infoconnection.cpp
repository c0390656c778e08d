#include "infoconnection.h"

#include "connection.h"

namespace {

// Every thread waits for the manager's mutex meanwhile, so a server that does not answer must not be waited for long.
constexpr char infoTimeouts[] = "MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=10;";

} // namespace

DBManager::InfoConnection::InfoConnection(DBManager &manager, Opening opening)
    : manager(manager)
    , db(manager.infoDB)
{
    const bool shouldOpen = opening == OpenIfClosed || db.isOpen();
    if (db.isValid() && !belongsToThisThread(db)) {
        cloneName = getConnectionNameFromToken(db.connectionName());
        db = QSqlDatabase::cloneDatabase(db, cloneName);
        db.setConnectOptions(infoTimeouts + db.connectOptions());
    }
    if (!shouldOpen)
        return;
    closeIfLost(db);
    const bool opened = manager.checkOpenDB(db);
    if (!manager.infoConnName.isEmpty() && manager.infoDB.connectionName() == manager.infoConnName)
        manager.infoDBOpen = opened;
}

DBManager::InfoConnection::~InfoConnection()
{
    if (!cloneName.isEmpty()) {
        db = {};
        QSqlDatabase::removeDatabase(cloneName);
    } else if (manager.closeInfoDB) {
        db.close();
    }
}
