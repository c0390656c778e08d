#include "databases.h"

#include "connection.h"
#include "startuperror.h"

#include <QSqlError>

namespace {

constexpr auto removalInterval = std::chrono::seconds(5);
/// New requests wait while the removal waits for those under way, so it soon gives up until its next turn.
constexpr int removalPatienceMs = 50;

/// Registers a connection and tries it once. It stays closed, since an open one would not outlive a database restart.
QSqlDatabase addConnection(const DatabaseConfig &config, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
    db.setHostName(config.host);
    db.setPort(config.port);
    db.setDatabaseName(config.dbName);
    db.setUserName(config.user);
    db.setPassword(config.pass);
    db.setConnectOptions("MYSQL_OPT_CONNECT_TIMEOUT=5");
    if (!openConnection(db)) {
        throw StartupError(QString("cannot open the database %1 on %2:%3: %4")
                               .arg(config.dbName, config.host, QString::number(config.port), db.lastError().text()));
    }
    db.close();
    return db;
}

} // namespace

Databases::Databases(const Config &config)
{
    dbManager.debugLevel = config.debugLevel;
    if (config.db)
        dbManager.setTovikDB(addConnection(*config.db, QSqlDatabase::defaultConnection));
    if (config.infoDb) {
        dbManager.setCloseInfoDB(true);
        dbManager.setInfoDB(addConnection(*config.infoDb, "ORVEL.InfoDB"));
        if (!dbManager.isInfoDB())
            throw StartupError("cannot open the database " + config.infoDb->dbName);
    }

    removalTimer.callOnTimeout([this] { removeUnusedConnections(); });
    removalTimer.start(removalInterval);
}

void Databases::removeUnusedConnections()
{
    if (!lock.tryLockForWrite(removalPatienceMs))
        return;
    dbManager.removeUnusedConnections();
    lock.unlock();
}
