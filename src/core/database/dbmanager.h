#pragma once

#include <QHash>
#include <QMutex>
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
/// waits for it. After the info database has failed to open, it is tried again only once every few seconds, and its
/// operations fail at once meanwhile.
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
    /// Empty unless an active tenant has that database.
    QString getTokenBySchemaName(const QString &name);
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

    /// Queues a closed connection for removeUnusedConnections().
    void addUnusedConnection(const QString &name);
    void removeUnusedConnections();

private:
    class InfoConnection;

    static QString getConnectionNameFromToken(const QString &token);
    bool checkOpenDB(const QSqlDatabase &db);
    /// Opens the info database, unless another caller is trying it, or an attempt has failed in the last seconds: a
    /// server that takes connections and never answers would otherwise hold up every caller. Gives whether it opened,
    /// and nothing when it did not try.
    std::optional<bool> attemptInfoDB(const QSqlDatabase &db);

    // These take the mutex.
    bool hasInfoDB() const;
    std::optional<QSqlDatabase> registeredConnection(const QString &name);
    DBSchemeRecord loadScheme(const QString &token);
    QSqlDatabase addTenantConnection(const QString &name, const DBSchemeRecord &scheme);
    QStringList selectTokens(const char *label, const QString &statement, const QVariantList &values);

    // These expect the mutex to be held.
    bool connectionIsActive(const QString &name) const;
    bool isMasterConnection(const QString &name) const;
    void removeConnection(const QString &name);

    QHash<QString, DBSchemeRecord> schemeCache;
    QSqlDatabase infoDB;
    QSqlDatabase tovikDB;
    /// The tenant connections by name. Qt's registry shows a connection to its own thread only.
    QHash<QString, QSqlDatabase> openedConnections;
    QVector<QString> unusedConnections;
    bool closeInfoDB = false;
    std::atomic<bool> infoDBOpen{false};
    std::atomic<qint64> infoRetryAt{0};      ///< Clock milliseconds of the next attempt after a failure; 0 without one
    QMutex infoAttempt;                      ///< held by the caller that tries to open the info database
    std::atomic<qint64> infoAttemptSince{0}; ///< steady milliseconds of the beginning of that attempt; 0 without one
    QString tovikConnName;
    QString infoConnName;
    mutable QMutex mutex;
    QHash<QString, qint64> maintenanceStamps; ///< in milliseconds, by token
    bool unusedConnectionsEnabled = true;
};
