#include "databases.h"

#include "connection.h"
#include "requirements.h"
#include "sql.h"
#include "startuperror.h"

#include <QDateTime>
#include <QSqlError>

namespace {

constexpr auto removalInterval = std::chrono::seconds(5);
/// New requests wait while the removal waits for those under way, so it soon gives up until its next turn.
constexpr int removalPatienceMs = 50;
/// A zone that changes its clocks and one that does not may agree on half of the year.
constexpr qint64 halfYearSeconds = 183 * 24 * 3600;

QString utcOffset(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QString("UTC%1%2:%3")
        .arg(seconds < 0 ? '-' : '+')
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

/// Both the database and the server turn times into days, and they must agree on every day.
void requireSameTimeZone(const QSqlDatabase &db, const DatabaseConfig &config)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const qint64 instant : {now, now + halfYearSeconds}) {
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(instant, Qt::UTC);
        const int serverOffset = QDateTime::fromSecsSinceEpoch(instant).offsetFromUtc();
        const QVariant dbOffset = Sql(db, "requireSameTimeZone() - SQL ERROR:")
                                      .value("SELECT TIMESTAMPDIFF(SECOND, ?, FROM_UNIXTIME(?))",
                                             utc.toString("yyyy-MM-dd hh:mm:ss"), instant);
        if (dbOffset.isValid() && dbOffset.toInt() == serverOffset)
            continue;
        throw StartupError(QString("the database %1 on %2:%3 is in the time zone %4 on %5, but this server is in %6; "
                                   "both must be in the firm's zone")
                               .arg(config.dbName, config.host, QString::number(config.port),
                                    dbOffset.isValid() ? utcOffset(dbOffset.toInt()) : "unknown",
                                    utc.date().toString(Qt::ISODate), utcOffset(serverOffset)));
    }
}

/// What the plugin needs of a database: the same for every database of its kind.
using Requirement = QString (*)(const QSqlDatabase &db);

/// Registers a connection and tries it once, with what the plugin needs of it. It stays closed until it is used.
QSqlDatabase addConnection(const DatabaseConfig &config, const QString &name, Requirement requirement)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
    db.setHostName(config.host);
    db.setPort(config.port);
    db.setDatabaseName(config.dbName);
    db.setUserName(config.user);
    db.setPassword(config.pass);
    db.setConnectOptions(QString("MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=%1;MYSQL_OPT_WRITE_TIMEOUT=%2")
                             .arg(config.readTimeout)
                             .arg(config.writeTimeout));
    if (!openConnection(db)) {
        throw StartupError(QString("cannot open the database %1 on %2:%3: %4")
                               .arg(config.dbName, config.host, QString::number(config.port), db.lastError().text()));
    }
    requireSameTimeZone(db, config);
    if (const QString lack = requirement(db); !lack.isEmpty())
        throw StartupError(
            QString("the database %1 on %2:%3 %4").arg(config.dbName, config.host, QString::number(config.port), lack));
    db.close();
    return db;
}

} // namespace

Databases::Databases(const Config &config)
{
    dbManager.debugLevel = config.debugLevel;
    if (config.db)
        dbManager.setTovikDB(addConnection(*config.db, QSqlDatabase::defaultConnection, lackOfAttendanceDatabase));
    if (config.infoDb) {
        dbManager.setInfoDB(addConnection(*config.infoDb, "ORVEL.InfoDB", lackOfInfoDatabase));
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
