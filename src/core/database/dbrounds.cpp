// DBManager: the lists and stamps of the host's rounds through the tenants.

#include "clock.h"
#include "infoconnection.h"

#include <QDebug>

namespace {

constexpr int maintenanceIntervalSeconds = 900;
constexpr int maintenanceThrottleMs = 1000;

} // namespace

uint DBManager::tokensCount(bool active)
{
    if (debugLevel >= 1)
        qDebug("DBManager::tokensCount(%s)", active ? "TRUE" : "FALSE");
    if (!getInfoDB().isValid())
        return 0;
    // LeaveClosed goes by the state of the host's handle: while that is open, another thread's own
    // clone is still opened for the count.
    const InfoConnection info(*this, InfoConnection::LeaveClosed);
    return info.sql("DBManager::tokensCount() - ERROR:")
        .value("SELECT COUNT(*) FROM `schemas` WHERE status = ?", active)
        .toUInt();
}

// The statement must select the token as its first column, and the values fill its placeholders in
// order. An empty list may mean that no tenant matches or that the info database could not be
// used.
QStringList DBManager::selectTokens(const char *label, const QString &statement, const QVariantList &values)
{
    const InfoConnection info(*this);
    if (!info)
        return {};
    QStringList tokens;
    for (SqlResult row = info.sql(label).execWith(statement, values); row.next();)
        tokens.append(row.value(0).toString());
    return tokens;
}

QStringList DBManager::loadTokens4Maintenance(quint16 limit)
{
    if (debugLevel >= 1)
        qDebug() << "DBManager::loadTokens4Maintenance(" << limit << ")";
    // A tenant stamped at second 1000 is due from second 1901. MySQL sorts NULL first, so tenants
    // without a stamp lead, and sid settles ties. Listing stamps nothing: a tenant stays due until
    // setMaintenance() is called for it.
    return selectTokens("DBManager:: NOT load schemas for maintenance from infoDB!\nERROR:",
                        "SELECT token FROM `schemas` WHERE status = 1 "
                        "AND (maintenance IS NULL OR maintenance + ? < UNIX_TIMESTAMP()) "
                        "ORDER BY maintenance, sid LIMIT ?",
                        {maintenanceIntervalSeconds, limit});
}

QStringList DBManager::loadTokens4Recalculate(quint16 limit)
{
    if (debugLevel >= 1)
        qDebug() << "DBManager::loadTokens4Recalculate(" << limit << ")";
    // No interval applies here; the stamps alone make the round. With a limit of 2 and stamps
    // NULL, 100 and 200, the first two are listed, and once setRecalculated() has stamped them,
    // the third leads.
    return selectTokens("DBManager:: NOT load schemas for recalculate from infoDB!\nERROR:",
                        "SELECT token FROM `schemas` WHERE status = 1 ORDER BY recalc, sid LIMIT ?", {limit});
}

QStringList DBManager::loadTokens(uint limit, uint offset)
{
    if (debugLevel >= 1)
        qDebug("DBManager::loadTokens(limit: %u, offset: %u)", limit, offset);
    // MySQL takes the offset before the count in this form, hence the swapped values: limit 10 and
    // offset 20 give the 21st to the 30th token. The fixed order keeps pages from overlapping
    // while the table is unchanged.
    return selectTokens("DBManager::loadTokens NOT load schemas from infoDB!\nERROR:",
                        "SELECT token FROM `schemas` WHERE status = 1 ORDER BY token, sid LIMIT ?, ?", {offset, limit});
}

bool DBManager::setMaintenance(const QString &token)
{
    {
        const QMutexLocker lock(&mutex);
        // After a stamp at 5000 ms, calls up to 6000 ms return true without touching the database,
        // and one at 6001 ms writes again.
        if (Clock::milliseconds() <= maintenanceStamps.value(token) + maintenanceThrottleMs)
            return true;
    }
    const InfoConnection info(*this);
    if (!info)
        return false;
    const QByteArray label = "DBManager:: cannot set maintenance for token " + token.toUtf8() + " !\nERROR:";
    const bool stamped =
        info.sql(label.constData())
            .exec("UPDATE `schemas` SET maintenance = UNIX_TIMESTAMP() WHERE status = 1 AND token = ?", token)
            .changedRows();
    const QMutexLocker lock(&mutex);
    // The throttle counts from the end of the statement. When the info database could not be used,
    // the method has returned before this, so the next call tries at once.
    maintenanceStamps.insert(token, Clock::milliseconds());
    return stamped;
}

bool DBManager::setRecalculated(const QString &token)
{
    const InfoConnection info(*this);
    if (!info)
        return false;
    const QByteArray label = "DBManager:: cannot set recalc of " + token.toUtf8() + " !\nERROR:";
    return info.sql(label.constData())
        .exec("UPDATE `schemas` SET recalc = UNIX_TIMESTAMP() WHERE status = 1 AND token = ?", token)
        .changedRows();
}
