#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <optional>

/// A tenant's row of table `schemas`.
struct DBSchemeRecord
{
    QString name; ///< of its database
    QString user;
    QString pass; ///< decoded
    QString token;

    bool isComplete() const { return !name.isEmpty() && !user.isEmpty() && !pass.isEmpty(); }
};

/// Hands out database connections: the attendance database and, where an info database lists tenants, one connection
/// for each tenant and thread. The host owns and configures it; any thread may call it. A failure gives an empty
/// result.
///
/// No connection is opened while the mutex is held, so a server that does not answer holds up only the thread that
/// waits for it. Each thread keeps a connection to the info database. While it is sound, every caller opens its own at
/// once; after an attempt to open it or a statement on it has failed, one caller tries it every few seconds, and the
/// operations of the others fail at once meanwhile, until an attempt succeeds.
class DBManager
{
public:
    DBManager();
    DBManager(const QSqlDatabase &infoDB, const QSqlDatabase &tovikDB);
    /// Removes the tenant connections that are left.
    ~DBManager();
    Q_DISABLE_COPY_MOVE(DBManager)

    quint8 debugLevel = 0;

    void init();
    void setTovikDB(const QSqlDatabase &db);
    void setInfoDB(const QSqlDatabase &db);
    /// Whether the info database is closed after each operation on it.
    void setCloseInfoDB(bool close);
    /// Switching it off empties the queue.
    void setUnusedConnectionsEnabled(bool enabled);

    /// The master handles belong to the host's thread; other threads clone them.
    QSqlDatabase getTovikDB() const;
    QSqlDatabase getInfoDB() const;
    /// Whether the info database could be opened. After a failure, a call tries again once it is time to.
    bool isInfoDB();

    /// The calling thread's connection to a tenant; the attendance database for an empty token. An unknown tenant, and
    /// one whose first opening fails, gets the default connection: the caller must check what it was given.
    QSqlDatabase getDatabase(const QString &token);
    /// Empty unless an active tenant has that database, also when the info database could not answer.
    QString getTokenBySchemaName(const QString &name);

    /// An active tenant as the info database lists it.
    struct Tenant
    {
        QString token; ///< empty for none
        QString schema;
    };
    /// The active tenant that has the database of that name, in any letter case; nothing when the info database could
    /// not answer, which says nothing of the tenant.
    std::optional<Tenant> findTenantBySchemaName(const QString &name);

    /// What a request of a tenant is served on.
    struct TenantConnection
    {
        enum State {
            Connected, ///< to the tenant's own database
            Unknown,   ///< no active tenant has the token, or several have it, or it names another schema
            Failed,    ///< the info database or the tenant's could not answer, or the tenant's lacks what is needed
        };
        State state = Failed;
        QSqlDatabase db; ///< open while Connected
    };
    /// The calling thread's connection to the database of the one active tenant that has the token, read anew from the
    /// info database for each call, and only when that database is the schema named.
    TenantConnection connectTenant(const QString &token, const QString &schema);
    /// The record as getDatabase() last loaded it.
    DBSchemeRecord getDbConnRecord(const QString &token) const;
    /// Whether the calling thread has a connection to the tenant: any at all, or one that this manager added.
    bool isDatabase(const QString &token) const;
    bool isConnection(const QString &token) const;

    /// It does not open a closed info database.
    uint tokensCount(bool active);
    /// The active tenants that are due, those that have waited longest first.
    QStringList loadTokens4Maintenance(quint16 limit);
    QStringList loadTokens4Recalculate(quint16 limit);
    QStringList loadTokens(uint limit, uint offset);
    /// Stamp a tenant's round with the server's time; maintenance at most once a second.
    bool setMaintenance(const QString &token);
    bool setRecalculated(const QString &token);

    /// Closes and removes the calling thread's connection to the info database; a thread that ends calls it.
    void removeThreadInfoConnection();

    /// Queues a closed connection for removeUnusedConnections().
    void addUnusedConnection(const QString &name);
    void removeUnusedConnections();

private:
    class InfoConnection;

    static QString getConnectionNameFromToken(const QString &token);
    static void setAccount(QSqlDatabase &db, const DBSchemeRecord &scheme);
    static void warnNotOpen(const QSqlDatabase &db, const QString &token);
    bool checkOpenDB(const QSqlDatabase &db);
    /// Opens the info database, unless it is in an outage and another caller is trying it, or an attempt has failed in
    /// the last seconds, or its server counts as lost on this thread: a server that takes connections and never
    /// answers, or a table that waits for another session's lock, would otherwise hold up every caller. Gives whether
    /// it may be used, and nothing when it did not try.
    std::optional<bool> attemptInfoDB(QSqlDatabase &db);
    /// Tries to open it, and begins or ends the outage, saying so in the log once. In an outage, the table of tenants
    /// must answer too, since a statement that waits for another session's lock of it would hold up every caller.
    bool noteInfoAttempt(QSqlDatabase &db, qint64 start, bool inOutage);

    /// A statement on the info database has failed: unless an outage is under way, the next caller tries it as in one,
    /// so that the statements of those that follow do not each wait as long as this one.
    void noteInfoFailure(const QSqlDatabase &db);
    /// Whether the tenant's open database has what the plugin needs. What it lacks is logged once.
    bool isFitForUse(const QString &token, const QSqlDatabase &db);

    // These take the mutex.
    bool hasInfoDB() const;
    std::optional<QSqlDatabase> registeredConnection(const QString &name);
    /// The active row of a tenant; an empty one when there is none, or when several share the token, which is logged
    /// once. Nothing when the info database could not answer.
    std::optional<DBSchemeRecord> loadScheme(const QString &token);
    QSqlDatabase addTenantConnection(const QString &name, const DBSchemeRecord &scheme);
    QStringList selectTokens(const char *label, const QString &statement, const QVariantList &values);

    // These expect the mutex to be held.
    /// The calling thread's clone of the info database, made on its first use.
    QSqlDatabase threadInfoConnection();
    bool connectionIsActive(const QString &name) const;
    bool isMasterConnection(const QString &name) const;
    void removeConnection(const QString &name);

    QHash<QString, DBSchemeRecord> schemeCache;
    QSqlDatabase infoDB;
    QSqlDatabase tovikDB;
    /// The tenant connections, and each thread's info connection, by name. Qt's registry shows a connection to its own
    /// thread only.
    QHash<QString, QSqlDatabase> openedConnections;
    QVector<QString> unusedConnections;
    bool closeInfoDB = false;
    std::atomic<bool> infoDBOpen{false};
    std::atomic<qint64> infoRetryAt{0}; ///< Clock milliseconds of the next attempt in an outage; 0 while it is sound
    QMutex infoAttempt;                 ///< held by the caller that tries the info database in an outage
    QString tovikConnName;
    QString infoConnName;
    mutable QMutex mutex;
    QHash<QString, qint64> maintenanceStamps; ///< in milliseconds, by token
    QSet<QString> sharedTokens;               ///< logged as shared by several active tenants
    QSet<QString> fitSchemas;                 ///< tenants' databases that have what the plugin needs
    QSet<QString> unfitSchemas;               ///< logged as lacking it
    bool unusedConnectionsEnabled = true;
};
