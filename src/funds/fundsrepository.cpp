// FundsRepository: its connection and caches, and the funds themselves.

#include "fundsrepository.h"

#include "connection.h"
#include "idlist.h"

#include <QDebug>
#include <QSqlError>

#include <cstdarg>

FundsRepository::FundsRepository(bool initNow, QObject *parent)
    : QObject(parent)
{
    // A virtual call in a constructor does not reach an override in a subclass; the qualified name
    // makes that plain.
    if (initNow)
        FundsRepository::init();
}

QString FundsRepository::cloneName(const QSqlDatabase &source)
{
    return QString("%1.FundsRepository").arg(source.connectionName());
}

void FundsRepository::setUseMutex(bool use)
{
    useMutex = use;
}

void FundsRepository::setDebugLevel(const uchar &level)
{
    debugLevel = level;
}

// The level is tested before the text is formatted, but the caller's arguments, such as a
// toString(), are evaluated at any level.
void FundsRepository::trace(int level, const char *format, ...) const
{
    if (debugLevel < level)
        return;
    va_list arguments;
    va_start(arguments, format);
    qDebug().noquote() << QString::vasprintf(format, arguments);
    va_end(arguments);
}

void FundsRepository::setDatabase(const QSqlDatabase &source, bool clone)
{
    trace(1, "FundsRepository::setDatabase()");
    // Copies of a QSqlDatabase share one connection, so without a clone this closes it for its
    // other users too. A source equal to the current connection is closed here and opened again
    // below.
    if (db.isValid() && db.isOpen())
        db.close();

    db = source; // lets go of an earlier clone before a new one takes its name
    if (clone)
        db = QSqlDatabase::cloneDatabase(source, cloneName(source));
    if (!openConnection(db))
        qCritical("FundsRepository::setDatabase() - ERROR: %s", qUtf8Printable(db.lastError().text()));
}

void FundsRepository::init()
{
    trace(2, "FundsRepository::init()");
    loadFunds(fundMap, QString());

    // The lock is taken only now because loadFunds() locks the same non-recursive mutex itself.
    // Both lookups are rebuilt from fundMap, so after a failed load, which leaves the map empty,
    // they are empty as well.
    const QMutexLocker locker(mutexInUse());
    iidFidMap.clear();
    annulFids.clear();
    for (const FundRecord &fund : qAsConst(fundMap)) {
        iidFidMap.insert(fund.iid, fund.fid);
        if (fund.annulYearly)
            annulFids.insert(fund.fid);
    }
}

bool FundsRepository::loadFunds(QMap<uint, FundRecord> &funds, const QString &excludedIids)
{
    trace(2, "FundsRepository::loadFunds(excludedIids: %s)", qUtf8Printable(excludedIids));
    constexpr char label[] = "FundsRepository::loadFunds:";
    const QList<uint> excluded = idsFromText(excludedIids);
    // Without excluded types there is nothing to put into NOT IN, so the statement goes without
    // the condition.
    SqlResult row = excluded.isEmpty() ? execGuarded(label, "SELECT * FROM funds")
                                       : execGuarded(label, "SELECT * FROM funds WHERE iid NOT IN (?)", excluded);
    funds.clear();
    while (row.next()) {
        const FundRecord fund = FundRecord::fromRow(row);
        funds.insert(fund.fid, fund);
    }
    // A failed query and an empty table give the same answer, and in both cases the former content
    // of the map is gone.
    return !funds.isEmpty();
}

FundRecord FundsRepository::getFund(uint fid)
{
    trace(2, "FundsRepository::getFund(fid: %u)", fid);
    SqlResult row = execGuarded("FundsRepository::getFund:", "SELECT * FROM funds WHERE fid = ?", fid);
    return row.next() ? FundRecord::fromRow(row) : FundRecord();
}

uint FundsRepository::addFund(const FundRecord &fund)
{
    trace(2, "FundsRepository::addFund(%s)", qUtf8Printable(fund.toString()));
    // LAST_INSERT_ID(fid) has the server report the id also of a row that stays as it is.
    const SqlResult result =
        execGuarded(Sql::silent,
                    "INSERT INTO funds (unit, iid, type, annulYearly, info, noNegative) VALUES (?, ?, ?, ?, ?, ?) "
                    "ON DUPLICATE KEY UPDATE fid = LAST_INSERT_ID(fid), unit = VALUES(unit), type = VALUES(type), "
                    "annulYearly = VALUES(annulYearly), info = VALUES(info), noNegative = VALUES(noNegative)",
                    fund.unit, fund.iid, fund.type, fund.annulYearly, fund.info, fund.noNegative);
    // The statement runs silently so that the failure can be graded here: a duplicate key is a
    // warning and returns 0, anything else is critical and returns addFundFailed. As that is the
    // largest uint, a nonzero result alone does not prove success.
    if (!result) {
        const QString error = result.query().lastError().text();
        const bool clashes = error.contains("duplicate", Qt::CaseInsensitive);
        (clashes ? qWarning() : qCritical()).noquote() << "FundsRepository::addFund:" << error;
        return clashes ? 0 : addFundFailed;
    }

    // Only iidFidMap learns of the fund here; its settings reach fundMap and annulFids with the
    // next init().
    const uint fid = result.insertId();
    if (fid != 0)
        iidFidMap.insert(fund.iid, fid);
    return fid;
}

bool FundsRepository::updateFund(const FundRecord &fund)
{
    trace(2, "FundsRepository::updateFund(%s)", qUtf8Printable(fund.toString()));
    const SqlResult result = execGuarded(
        "FundsRepository::updateFund:",
        "UPDATE funds SET unit = ?, iid = ?, type = ?, annulYearly = ?, info = ?, noNegative = ? WHERE fid = ?",
        fund.unit, fund.iid, fund.type, fund.annulYearly, fund.info, fund.noNegative, fund.fid);
    if (!result.changedRows())
        return false;
    iidFidMap.insert(fund.iid, fund.fid);
    return true;
}

bool FundsRepository::deleteFund(uint fid)
{
    trace(2, "FundsRepository::deleteFund(fid: %u)", fid);
    // The lookup changes only once the row is gone, so a failed delete leaves the type mapped to
    // its fund.
    if (!execGuarded("FundsRepository::deleteFund:", "DELETE FROM funds WHERE fid = ?", fid).changedRows())
        return false;
    // A fund that has changed its interruption type is known under the former one too.
    for (const uint iid : iidFidMap.keys(fid))
        iidFidMap.remove(iid);
    return true;
}

bool FundsRepository::deleteFundData(uint fid)
{
    trace(1, "FundsRepository::deleteFundData(fid: %u)", fid);
    const bool movesDeleted(
        execGuarded("FundsRepository::deleteFundData [funds_move]:", "DELETE FROM funds_move WHERE fid = ?", fid));
    const bool statusesDeleted(
        execGuarded("FundsRepository::deleteFundData [funds_status]:", "DELETE FROM funds_status WHERE fid = ?", fid));
    // deleteFund() stands first in the condition so that it runs even when one of the deletes
    // above has failed. Those two count as done without any rows to remove, while the fund itself
    // must have existed. The signal is emitted after a failure too, with false.
    const bool deleted = deleteFund(fid) && movesDeleted && statusesDeleted;
    emit deleteFundDataDone(fid, deleted);
    return deleted;
}
