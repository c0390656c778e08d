#include "dbhelper.h"
#include "globalsettings.h"
#include "installation.h"
#include "sql.h"
#include "tovik.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

const QString DBHelper::TOVIKDB_DEFAULT_DB = "tovik";
const QString DBHelper::TOVIKDB_DEFAULT_USER = "tovik";

namespace {

constexpr int defaultDatabasePort = 3366;
constexpr quint16 httpPort = 80;
constexpr quint16 httpsPort = 443;

/// Writes the file first, so that it is there to be protected before it holds a secret.
bool keepFromOthers(QSettings *settings)
{
    settings->sync();
    return QFile::setPermissions(settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

template<typename... Values>
bool clearingStep(const QString &statement, const Values &...values)
{
    const SqlResult result =
        Sql(DBHelper::database, "DBHelper::deleteTestingData() SQl ERROR:").exec(statement, values...);
    if (result)
        qDebug() << "DBHelper::deleteTestingData()" << statement << "- affected rows:" << result.rowsAffected();
    return bool(result);
}

bool clearCalculated(int ts, uint month)
{
    const bool days = clearingStep("DELETE FROM atten WHERE `date` < ?", ts);
    const bool months = clearingStep("DELETE FROM atten_month WHERE month < ?", month);
    return days && months;
}

bool clearPlansAndAbsences(int ts, uint month)
{
    const bool plans = clearingStep("DELETE FROM plan WHERE day < ?", ts);
    const bool records = clearingStep("DELETE FROM atten_data WHERE `from` < ?", ts);
    const bool moves = clearingStep("DELETE FROM funds_move WHERE day < ?", ts);
    const bool balances = clearingStep("DELETE FROM funds_status WHERE month < ?", month);
    return plans && records && moves && balances;
}

bool clearEntrances(int ts)
{
    // An entrance that a unique key keeps from being marked is removed.
    const bool marked = clearingStep("UPDATE IGNORE inters_data SET del = 1 WHERE del != 1 AND `date` < ?", ts);
    const bool removed = clearingStep("DELETE FROM inters_data WHERE NOT del AND `date` < ?", ts);
    return marked && removed;
}

bool restartCalculation(int ts)
{
    const qint64 day = TOVIK::prevMidnight(ts);
    return clearingStep(
        "UPDATE people SET lastCalc = ? "
        "WHERE status = 1 AND lastCalc > ? AND `begin` < ? AND (`end` IS NULL OR `end` = 0 OR `end` > ?)",
        day, day, day, day);
}

bool isHostedByMaker(const QString &host)
{
    const auto holds = [&host](const QString &part) { return !part.isEmpty() && host.contains(part); };
    const Installation &installation = Installation::current();
    if (installation.hostedWebHost.isEmpty())
        return false;
    return (holds(installation.hostedMarker) && holds(installation.hostedMakerName))
           || holds(installation.hostedWebHost);
}

} // namespace

QString DBHelper::TOVIKDB_DEFAULT_PASS()
{
    return Installation::current().defaultDbPassword;
}

void DBHelper::setTOVIKDBConnection(QSqlDatabase *db, QSettings *settings)
{
    db->setHostName(settings->value("DB/host", "localhost").toString());
    db->setPort(settings->value("DB/port", defaultDatabasePort).toInt());
    db->setDatabaseName(settings->value("DB/dbName", TOVIKDB_DEFAULT_DB).toString());
    db->setUserName(settings->value("DB/user", TOVIKDB_DEFAULT_USER).toString());
    db->setPassword(settings->value("DB/pass", TOVIKDB_DEFAULT_PASS()).toString());
}

void DBHelper::saveTOVIKDBConnection(QSettings *settings, const QString &host, quint16 port, const QString &dbName,
                                     const QString &user, const QString &password)
{
    settings->setValue("DB/host", host);
    settings->setValue("DB/port", port);
    settings->setValue("DB/dbName", dbName);
    if (user == TOVIKDB_DEFAULT_USER)
        settings->remove("DB/user");
    else
        settings->setValue("DB/user", user);

    if (password == TOVIKDB_DEFAULT_PASS())
        settings->remove("DB/pass");
    else if (keepFromOthers(settings))
        settings->setValue("DB/pass", password);
    else
        qCritical() << "DBHelper::saveTOVIKDBConnection() - password not saved, cannot protect" << settings->fileName();
}

bool DBHelper::deleteTestingData(int ts)
{
    const uint month = TOVIK::monthFromTimestamp(ts);
    qDebug() << "DBHelper::deleteTestingData(" << ts << ") - month:" << month;
    return clearCalculated(ts, month) && clearPlansAndAbsences(ts, month) && clearEntrances(ts)
           && restartCalculation(ts);
}

QDate DBHelper::getLastHolidayDate(const QString &country)
{
    SqlResult row = Sql(database, "DBHelper::getLastHolidayDate() ERROR:\n")
                        .exec("SELECT MAX(`date`) FROM holidays WHERE country = ?", country);
    return row.next() ? TOVIK::dateFromTs(row.value(0).toLongLong()) : QDate();
}

int DBHelper::importHolidays(const QVariantList &holidays)
{
    qDebug() << "DBHelper::importHolidays():" << holidays;
    if (!Sql(database, "DBHelper::importHolidays() - prepare failed - Error:")
             .exec("SELECT `date`, name, localName, freeDay, country FROM holidays LIMIT 0")) {
        return -1;
    }

    // One by one, so that a holiday that is already there costs no other its place. The source's two names go in
    // crosswise: column `name` takes its "localName".
    const Sql sql(database, "DBHelper::importHolidays() - insert failed - Error:");
    int inserted = 0;
    for (const QVariant &item : holidays) {
        const QVariantMap holiday = item.toMap();
        if (sql.exec("INSERT INTO holidays (`date`, name, localName, freeDay, country) VALUES (?, ?, ?, ?, ?)",
                     holiday["date"], holiday["localName"], holiday["name"], holiday["freeDay"], holiday["country"])) {
            ++inserted;
        }
    }
    return inserted;
}

QUrl DBHelper::getTovikWebUrl()
{
    GlobalSettings::sqlDB = database;
    const QVariantMap server = GlobalSettings::variableGetMultiple(QString("server."));
    const QString host = server["server.host"].toString();
    if (host.isEmpty())
        return {};

    const bool hosted = database.isValid() && isHostedByMaker(host);
    const auto port = quint16(server["server.port"].toUInt());
    const bool standardPort = port == httpPort || port == httpsPort;

    QUrl url;
    url.setScheme(standardPort || hosted || server["server.ssl"].toBool() ? "HTTPS" : "HTTP");
    url.setHost(hosted ? Installation::current().hostedWebHost : host);
    if (port && !standardPort)
        url.setPort(port);
    if (database.databaseName().contains("zir_"))
        url.setPath('/' + database.databaseName().replace('_', '/'));
    return url;
}

QVariantMap DBHelper::loadAttenData(uint id)
{
    return Sql(database, "DBHelper::loadAttenData() ERROR:\n")
        .row("SELECT id, uid, iid, `from`, duration, man, del, request, `lock`, rounded, flags FROM atten_data "
             "WHERE id = ?",
             id);
}
