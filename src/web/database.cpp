#include "connection.h"
#include "dbhelper.h"
#include "dbmanager.h"
#include "tovikdbsettings.h"
#include "webworker.h"

#include <QSqlError>

namespace {

void copyAccount(const QSqlDatabase &from, QSqlDatabase &to)
{
    to.setHostName(from.hostName());
    to.setPort(from.port());
    to.setDatabaseName(from.databaseName());
    to.setUserName(from.userName());
    to.setPassword(from.password());
}

} // namespace

void WebWorker::setDatabaseManager(DBManager *manager)
{
    trace(1, "WebWorker::setDatabaseManager()");
    dbManager = manager;
    mainDbMode = manager && !manager->isInfoDB();
    if (!mainDbMode)
        return;

    QSqlDatabase attendanceDb = manager->getTovikDB();
    setDatabase(attendanceDb);
    dbClose(); // the server would drop it while it waits for the first request
}

void WebWorker::setDatabase(QSqlDatabase &db)
{
    const QString name =
        threading ? QString("ORVEL.WEB.%1").arg(quintptr(this), 0, 16) : QString("ORVEL.%1.WEB").arg(db.databaseName());
    trace(1, "WebWorker::setDatabase(%s): %s", qUtf8Printable(db.databaseName()), qUtf8Printable(name));

    dbClose();
    if (db.databaseName() != database.databaseName())
        terminalId = 0;

    releaseDatabase();
    database = mainDbMode && threading ? QSqlDatabase() : QSqlDatabase::database(name, false);
    if (!database.isValid()) {
        database = QSqlDatabase::cloneDatabase(db, name);
        dbCloned = true;
    } else if (!threading) {
        dbCloned = false; // a threaded worker reuses its own clone, which it still has to hand back
    }
    copyAccount(db, database);

    dbOpen();
    settings->setDB(database);
    loadGlobalEmail();
}

/// Takes the worker's connection from everything that holds a copy of its handle.
void WebWorker::releaseDatabase()
{
    settings->setDB({});
    if (DBHelper::database.connectionName() == database.connectionName())
        DBHelper::database = {};
}

void WebWorker::dbOpen()
{
    // Several workers can share a thread, and with it this handle.
    DBHelper::database = database;
    if (database.isOpen())
        return;
    if (openConnection(database)) {
        dbOpened = true;
        return;
    }
    const QString error = database.lastError().text();
    setMessage(fillHtml(tr("Nepodarilo sa pripojiť k databáze!<br /><br /><b>ERROR:</b> %1"), error), Message::Error);
    qWarning("WebWorker::dbOpen() - %s", qUtf8Printable(error));
}

void WebWorker::dbClose()
{
    if (database.isOpen())
        database.close();
}

void WebWorker::loadGlobalEmail()
{
    globalEmail = database.isOpen() ? settings->variableGet("globalEmail", defaultEmail).toString() : defaultEmail;
}

/// Connects to the database of the tenant schemaToken, which must be the schema that the request names: checked on
/// every request, since the rows of the info database may change at any time.
DBManager::TenantConnection::State WebWorker::switchToTenant(const QString &schema)
{
    DBManager::TenantConnection tenant = dbManager->connectTenant(schemaToken, schema);
    const QString name = tenant.db.connectionName();
    const bool connected = tenant.state == DBManager::TenantConnection::Connected;
    if (connected) {
        mainDbMode = false; // set when the info database was out of reach at the worker's start
        setDatabase(tenant.db);
    }
    tenant.db.close();
    tenant.db = {};
    if (!name.isEmpty())
        dbManager->addUnusedConnection(name);

    if (!connected)
        return tenant.state;
    if (!database.isValid()) {
        qWarning("Database %s (connection: %s ) is INVALID!", qUtf8Printable(database.databaseName()),
                 qUtf8Printable(database.connectionName()));
    }
    if (database.databaseName() != schema) {
        qCritical("WebWorker - the connection %s leads to %s, not to the tenant's %s, and is not used",
                  qUtf8Printable(database.connectionName()), qUtf8Printable(database.databaseName()),
                  qUtf8Printable(schema));
        dbClose();
        return DBManager::TenantConnection::Unknown;
    }
    return database.isOpen() ? DBManager::TenantConnection::Connected : DBManager::TenantConnection::Failed;
}
