/*
 * Keeps a named connection for each tenant and thread and hands it to the thread that asks. The
 * name is made of the token and the thread's id. getDatabase() reuses a kept connection as it is,
 * while connectTenant() first reads the tenant's row anew; both register a connection made from
 * that row when none is kept. The mutex guards the handles, the registry and the sets of what was
 * logged. It is not recursive and InfoConnection takes it, so it must be free wherever one is
 * made. Closed connections are queued by name and removed later, master ones excepted.
 */
#include "dbmanager.h"

#include "connection.h"
#include "infoconnection.h"
#include "requirements.h"

#include <QDebug>
#include <QSqlError>
#include <QThread>

namespace {

constexpr char loadSchemeLabel[] = "DBManager:: NOT load scheme from infoDB!\nERROR:";
// Without a timeout, a request would wait for a server that takes the connection and never answers as long as the
// system lets it. They come after the info database's options, whose read and write timeouts a tenant takes over.
// The driver's own reconnection is left out: it would run the statements after a lost one on a new session, outside
// the transaction that the loss rolled back, and commit half of it. A lost connection is opened anew by the next
// request.
constexpr char tenantOptions[] = ";CLIENT_IGNORE_SPACE=1;MYSQL_OPT_CONNECT_TIMEOUT=3";

void traceHandle(const char *operation, const QSqlDatabase &db)
{
    qDebug("DBManager::%s(host: '%s', port: %i, database: '%s', connection: '%s')", operation,
           qUtf8Printable(db.hostName()), db.port(), qUtf8Printable(db.databaseName()),
           qUtf8Printable(db.connectionName()));
}

} // namespace

DBManager::DBManager()
{
    init();
}

DBManager::DBManager(const QSqlDatabase &infoDB, const QSqlDatabase &tovikDB)
    : infoDB(infoDB)
    , tovikDB(tovikDB)
{
    init();
}

DBManager::~DBManager()
{
    // keys() gives a copy, so removeConnection() may change the hash during the loop. The threads'
    // clones of the info database are in it too. The mutex is not taken, so no other thread may
    // still be using the manager.
    for (const QString &name : openedConnections.keys())
        removeConnection(name);
}

void DBManager::init()
{
    debugLevel = 0;
    closeInfoDB = false;
    infoDBOpen = false;
    // Until setInfoDB() records another name, only a handle of this name counts as the info
    // database in hasInfoDB() and as the master in InfoConnection.
    infoConnName = "ORVEL.InfoDB";
}

void DBManager::setTovikDB(const QSqlDatabase &db)
{
    if (debugLevel >= 1)
        traceHandle("setTovikDB", db);
    const QMutexLocker lock(&mutex);
    tovikDB = db;
    tovikConnName = db.connectionName();
}

void DBManager::setInfoDB(const QSqlDatabase &db)
{
    if (debugLevel >= 1)
        traceHandle("setInfoDB", db);
    {
        // The lock must end with this block, since the InfoConnection below takes the same mutex
        // and would wait for it forever.
        const QMutexLocker lock(&mutex);
        infoDB = db;
        infoConnName = db.connectionName();
    }
    // An outage of the previous database must not delay the first attempt on the new one.
    infoRetryAt = 0;
    // The flag tells whether the database could be used, not whether it is open now: with
    // closeInfoDB set, the temporary closes it again at the end of this statement.
    infoDBOpen = bool(InfoConnection(*this));
}

void DBManager::setCloseInfoDB(bool close)
{
    const QMutexLocker lock(&mutex);
    // InfoConnection reads this when it is made, so an operation under way keeps the former
    // setting.
    closeInfoDB = close;
}

QSqlDatabase DBManager::getTovikDB() const
{
    const QMutexLocker lock(&mutex);
    // The copy refers to the same connection as the member, so opening or closing it affects both.
    return tovikDB;
}

QSqlDatabase DBManager::getInfoDB() const
{
    const QMutexLocker lock(&mutex);
    return infoDB;
}

bool DBManager::isInfoDB()
{
    // A caller that hears "no" asks nothing more of the info database, so nothing else would notice its return.
    if (!infoDBOpen && hasInfoDB()) {
        // Its constructor does the work: it stores the outcome of an attempt on the master in
        // infoDBOpen. If it is not yet time for an attempt, the flag stays as it was.
        const InfoConnection retry(*this);
    }
    const bool open = infoDBOpen;
    if (debugLevel >= 2)
        qDebug("DBManager::isInfoDB(): %s", open ? "TRUE" : "FALSE");
    return open;
}

bool DBManager::hasInfoDB() const
{
    const QMutexLocker lock(&mutex);
    return infoDB.isValid() && infoDB.connectionName() == infoConnName;
}

bool DBManager::checkOpenDB(const QSqlDatabase &db)
{
    if (openConnection(db))
        return true;
    qWarning() << "DBManager:: database" << db.databaseName() << "can NOT open! ERROR:" << db.lastError().text();
    return false;
}

// Tenant connections

QString DBManager::getConnectionNameFromToken(const QString &token)
{
    // Both arguments go in at one pass, so a token that contains "%2" is left as it is. Token
    // "abc" on thread 0x7f10 gives "0x7f10_dbc_abc". The thread is part of the name because Qt
    // lets a connection be used only by the thread that made it.
    return QString("%2_dbc_%1").arg(token, QString::asprintf("%p", QThread::currentThreadId()));
}

QSqlDatabase DBManager::getDatabase(const QString &token)
{
    if (debugLevel >= 2)
        qDebug("DBManager::getDatabase(%s)", qUtf8Printable(token));
    if (token.isEmpty())
        return getTovikDB();

    // The connection is the calling thread's own, so it is opened without the mutex.
    const QString name = getConnectionNameFromToken(token);
    // A kept connection is returned even if it cannot be opened again, and without a look at the
    // info database, so a changed row is noticed by connectTenant() only.
    if (const std::optional<QSqlDatabase> db = registeredConnection(name)) {
        closeIfLost(*db);
        checkOpenDB(*db);
        return *db;
    }

    // An info database that did not answer and a token without a tenant end alike here, as an
    // incomplete record; connectTenant() tells them apart.
    const DBSchemeRecord scheme = loadScheme(token).value_or(DBSchemeRecord());
    if (!scheme.isComplete())
        return defaultConnection();
    // It stays registered even if opening fails, so the next call finds it above and tries it
    // again instead of falling back on the default connection.
    const QSqlDatabase db = addTenantConnection(name, scheme);
    if (openConnection(db))
        return db;
    warnNotOpen(db, token);
    return defaultConnection();
}

DBManager::TenantConnection DBManager::connectTenant(const QString &token, const QString &schema)
{
    if (debugLevel >= 2)
        qDebug("DBManager::connectTenant(%s, %s)", qUtf8Printable(token), qUtf8Printable(schema));
    const std::optional<DBSchemeRecord> scheme = loadScheme(token);
    if (!scheme)
        return {TenantConnection::Failed, {}};
    // The comparison is exact in letter case: for a row named "club_a", the schema "Club_A" is
    // Unknown. findTenantBySchemaName() gives the name as the row spells it. An empty schema skips
    // this check.
    if (!scheme->isComplete() || (!schema.isEmpty() && scheme->name != schema))
        return {TenantConnection::Unknown, {}};

    const QString name = getConnectionNameFromToken(token);
    QSqlDatabase db;
    if (const std::optional<QSqlDatabase> kept = registeredConnection(name)) {
        db = *kept;
        closeIfLost(db);
        // A row of the info database may have been changed since the connection was made.
        if (db.databaseName() != scheme->name || db.userName() != scheme->user || db.password() != scheme->pass) {
            // A new account takes effect only when the connection is opened, so it is closed first
            // and opened again below.
            db.close();
            setAccount(db, *scheme);
        }
    } else {
        db = addTenantConnection(name, *scheme);
    }
    if (!openConnection(db)) {
        warnNotOpen(db, token);
        return {TenantConnection::Failed, db};
    }
    return {isFitForUse(token, db) ? TenantConnection::Connected : TenantConnection::Failed, db};
}

// A schema found fit is not examined again while the manager lives, on whichever thread. An unfit
// one is examined at each call, so it is served as soon as it has what it lacked. The mutex is
// released while the database is queried, so two threads may examine the same schema at once; the
// second lock still lets only one of them log the lack.
bool DBManager::isFitForUse(const QString &token, const QSqlDatabase &db)
{
    const QString schema = db.databaseName();
    {
        const QMutexLocker lock(&mutex);
        if (fitSchemas.contains(schema))
            return true;
    }
    const QString lack = lackOfAttendanceDatabase(db);
    closeIfLost(db);
    if (!db.isOpen())
        return false; // it did not answer, which says nothing of what it has
    const QMutexLocker lock(&mutex);
    if (lack.isEmpty()) {
        fitSchemas.insert(schema);
        unfitSchemas.remove(schema);
        return true;
    }
    if (!unfitSchemas.contains(schema)) {
        unfitSchemas.insert(schema);
        qCritical("DBManager:: the database %s of the tenant %s %s, and is not served", qUtf8Printable(schema),
                  qUtf8Printable(token), qUtf8Printable(lack));
    }
    return false;
}

std::optional<QSqlDatabase> DBManager::registeredConnection(const QString &name)
{
    const QMutexLocker lock(&mutex);
    // A new thread may get the id of one that has ended, but cannot use the connection which that one left.
    if (openedConnections.contains(name) && !belongsToThisThread(openedConnections[name]))
        removeConnection(name);
    if (!QSqlDatabase::contains(name))
        return std::nullopt;
    // Without the false, Qt would open a closed connection here, while the mutex is held.
    return QSqlDatabase::database(name, false);
}

std::optional<DBSchemeRecord> DBManager::loadScheme(const QString &token)
{
    const InfoConnection info(*this);
    if (!info)
        return std::nullopt;
    // Two rows are enough to tell that a token is shared.
    SqlResult rows =
        info.sql(loadSchemeLabel).exec("SELECT * FROM `schemas` WHERE status = 1 AND token = ? LIMIT 2", token);
    if (!rows)
        return std::nullopt;
    QVector<DBSchemeRecord> schemes;
    while (rows.next()) {
        // Read as a C string, the password ends where its padding of zero bytes begins.
        const QString pass = QString::fromUtf8(QByteArray::fromBase64(rows.value("pass").toByteArray()).constData());
        schemes.append(
            {rows.value("name").toString(), rows.value("user").toString(), pass, rows.value("token").toString()});
    }

    const QMutexLocker lock(&mutex);
    // Whichever came first would be served under the address of the other, and take its passwords.
    if (schemes.size() > 1) {
        if (!sharedTokens.contains(token)) {
            sharedTokens.insert(token);
            qCritical("DBManager:: the token %s is shared by the active tenants %s and %s of `schemas`, and serves "
                      "neither",
                      qUtf8Printable(token), qUtf8Printable(schemes[0].name), qUtf8Printable(schemes[1].name));
        }
        return DBSchemeRecord();
    }
    // Once the token has at most one active row again, a later clash is logged anew.
    sharedTokens.remove(token);
    // Without a row, value(0) gives an empty record, which callers take for an unknown tenant. It
    // is not cached, so getDbConnRecord() goes on giving the last complete one.
    const DBSchemeRecord scheme = schemes.value(0);
    if (scheme.isComplete())
        schemeCache.insert(token, scheme);
    return scheme;
}

QSqlDatabase DBManager::addTenantConnection(const QString &name, const DBSchemeRecord &scheme)
{
    const QMutexLocker lock(&mutex);
    // Qt ties the connection to the thread that adds it, so this must run on the thread that will
    // use it. Tenants are reached at the host and port of the info database.
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
    db.setHostName(infoDB.hostName());
    db.setPort(infoDB.port());
    setAccount(db, scheme);
    // Of an option given twice, the later one counts: a connect timeout of 30 among the info
    // database's options becomes 3 for a tenant, while the fallback timeouts give way to those it
    // sets.
    db.setConnectOptions(fallbackTimeouts + infoDB.connectOptions() + tenantOptions);
    openedConnections.insert(name, db);
    return db;
}

void DBManager::setAccount(QSqlDatabase &db, const DBSchemeRecord &scheme)
{
    db.setDatabaseName(scheme.name);
    db.setUserName(scheme.user);
    db.setPassword(scheme.pass);
}

void DBManager::warnNotOpen(const QSqlDatabase &db, const QString &token)
{
    qWarning() << "DBManager:: database" << db.databaseName() << "(token:" << token << ") NOT OPEN!";
    if (db.lastError().isValid())
        qWarning() << "SQL ERROR:" << db.lastError().text();
}

QString DBManager::getTokenBySchemaName(const QString &name)
{
    return findTenantBySchemaName(name).value_or(Tenant()).token;
}

std::optional<DBManager::Tenant> DBManager::findTenantBySchemaName(const QString &name)
{
    if (!getInfoDB().isValid())
        return Tenant(); // an installation without tenants
    const InfoConnection info(*this);
    if (!info)
        return std::nullopt;
    SqlResult row =
        info.sql(loadSchemeLabel).exec("SELECT token, name FROM `schemas` WHERE status = 1 AND name = ? LIMIT 1", name);
    if (!row)
        return std::nullopt;
    return row.next() ? Tenant{row.value(0).toString(), row.value(1).toString()} : Tenant();
}

DBSchemeRecord DBManager::getDbConnRecord(const QString &token) const
{
    const QMutexLocker lock(&mutex);
    return schemeCache.value(token);
}

bool DBManager::isDatabase(const QString &token) const
{
    const QMutexLocker lock(&mutex);
    return QSqlDatabase::contains(getConnectionNameFromToken(token));
}

bool DBManager::isConnection(const QString &token) const
{
    const QMutexLocker lock(&mutex);
    return openedConnections.contains(getConnectionNameFromToken(token));
}

// Unused connections

void DBManager::setUnusedConnectionsEnabled(bool enabled)
{
    const QMutexLocker lock(&mutex);
    if (enabled == unusedConnectionsEnabled)
        return;
    if (debugLevel >= 1)
        qDebug() << "DBManager::setUnusedConnectionsEnabled(" << enabled << ")";
    unusedConnectionsEnabled = enabled;
    if (!enabled)
        unusedConnections.clear();
}

void DBManager::addUnusedConnection(const QString &name)
{
    const QMutexLocker lock(&mutex);
    if (!unusedConnectionsEnabled)
        return;
    if (debugLevel >= 1)
        qDebug() << "DBManager::addUnusedConnection(" << name << ")";
    if (name.isEmpty())
        return;
    if (isMasterConnection(name))
        qWarning() << "DBManager::addUnusedConnection() Master connection" << name
                   << "cannot add to unused connections!";
    else
        unusedConnections.append(name);
}

void DBManager::removeUnusedConnections()
{
    const QMutexLocker lock(&mutex);
    if (!unusedConnectionsEnabled)
        return;
    if (debugLevel >= 2) {
        qDebug() << "DBManager::removeUnusedConnections() - master connections:" << tovikConnName << infoConnName
                 << QSqlDatabase::defaultConnection;
    }
    // The queue is emptied as it is taken, so a connection refused below for being open is not
    // tried again until someone queues it anew.
    for (const QString &name : std::exchange(unusedConnections, {})) {
        if (isMasterConnection(name)) {
            qWarning() << "DBManager::removeUnusedConnections() - cannot remove master connection" << name;
        } else if (connectionIsActive(name)) {
            qWarning() << "DBManager::removeUnusedConnections() - can't remove active connection" << name;
        } else {
            if (debugLevel >= 1)
                qDebug() << "DBManager::removeUnusedConnections() - removing:" << name;
            removeConnection(name);
        }
    }
}

bool DBManager::connectionIsActive(const QString &name) const
{
    // The hash is asked first because it also holds the connections of other threads, which Qt's
    // registry does not show to this one. The false keeps the question from opening a closed
    // connection.
    return (openedConnections.contains(name) ? openedConnections[name] : QSqlDatabase::database(name, false)).isOpen();
}

bool DBManager::isMasterConnection(const QString &name) const
{
    // The threads' clones of the info database bear names of their own and do not count as
    // masters.
    return QStringList{tovikConnName, infoConnName, "ORVEL.TOVIKDB", QSqlDatabase::defaultConnection}.contains(name);
}

void DBManager::removeConnection(const QString &name)
{
    // Our copy of the handle must go first, since Qt expects no handle to a connection to be left
    // when it is removed.
    openedConnections.remove(name);
    QSqlDatabase::removeDatabase(name);
}
