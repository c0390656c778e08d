// FundsRepository: the monthly balances.

#include "fundsrepository.h"

#include "clock.h"
#include "fundtime.h"
#include "tovik.h"

#include <QDebug>
#include <QSqlError>

namespace {

/// Each month with moves and its balance. It reads under the names fm and fm2, which lockTables has to list.
constexpr char selectBalances[] =
    "SELECT moved.month, COALESCE(SUM(earlier.total), 0) "
    "FROM (SELECT DISTINCT EXTRACT(YEAR_MONTH FROM FROM_UNIXTIME(fm.day)) month "
    "      FROM funds_move fm WHERE fm.uid = ? AND fm.fid = ?) moved "
    "LEFT JOIN (SELECT EXTRACT(YEAR_MONTH FROM FROM_UNIXTIME(fm2.day)) month, SUM(fm2.value) total "
    "           FROM funds_move fm2 WHERE fm2.uid = ? AND fm2.fid = ? AND fm2.type <> ? GROUP BY 1) earlier "
    "  ON earlier.month <= moved.month AND (? = FALSE OR earlier.month DIV 100 = moved.month DIV 100) "
    "WHERE moved.month >= ? GROUP BY moved.month ORDER BY moved.month";

// MySQL lets a session that holds table locks use only the locked tables, and wants each alias
// locked separately. The plain name funds_move serves pairsToRecalculate(), the aliases serve
// selectBalances. A query on a further table anywhere in the recalculation needs an entry here.
constexpr char lockTables[] =
    "LOCK TABLES funds_status WRITE, funds_move READ, funds_move fm READ,  funds_move fm2 READ";

/// A balance of 0 for each January from the month of one time to the date of another.
QMap<uint, int> emptyJanuaries(qint64 from, qint64 to)
{
    const QDate first = TOVIK::dateFromTs(from);
    // From 15 March 2022 to 10 February 2024 this yields January 2023 and January 2024; a start
    // within January 2022 would add that month too.
    const int firstYear = first.month() == FundTime::January ? first.year() : first.year() + 1;
    const int lastYear = TOVIK::dateFromTs(to).year();
    QMap<uint, int> balances;
    for (int year = firstYear; year <= lastYear; ++year)
        balances.insert(FundTime::monthOf(year, FundTime::January), 0);
    return balances;
}

template<typename... Values>
SqlResult execRecalculation(const QSqlDatabase &db, const char *statement, const Values &...values)
{
    SqlResult result = Sql(db, Sql::silent).exec(statement, values...);
    // A failure is only logged here. The caller gets the failed result and decides whether to go
    // on.
    if (!result) {
        const QSqlError error = result.query().lastError();
        qCritical("FundsRepository::recalculateFundStatuses() - SQL ERROR [%i]: %s\nSQL: '%s'",
                  error.nativeErrorCode().toInt(), qUtf8Printable(error.text()), statement);
    }
    return result;
}

/// The (uid, fid) that a recalculation covers; an id of 0 stands for all that have moves from the day on.
QVector<QVariantList> pairsToRecalculate(const QSqlDatabase &db, uint uid, uint fid, qint64 from)
{
    // A fully named pair is taken without asking for moves, so its stored balances are cleared
    // even when no move is left.
    if (uid != 0 && fid != 0)
        return {{uid, fid}};
    SqlResult row = execRecalculation(
        db, "SELECT DISTINCT uid, fid FROM funds_move WHERE day >= ? AND (? = 0 OR uid = ?) AND (? = 0 OR fid = ?)",
        from, uid, uid, fid, fid);
    QVector<QVariantList> pairs;
    while (row.next())
        pairs.append({row.value(0), row.value(1)});
    return pairs;
}

} // namespace

uint FundsRepository::monthFromDay(qint64 day) const
{
    return TOVIK::monthFromTimestamp(day);
}

int FundsRepository::setFundStatus(const FundStatusRecord &status)
{
    trace(2, "FundsRepository::setFundStatus(%s)", qUtf8Printable(status.toString()));
    const SqlResult result = execGuarded("FundsRepository::setFundStatus - SQL ERROR:",
                                         "INSERT INTO funds_status (month, value, fid, uid) VALUES (?, ?, ?, ?) "
                                         "ON DUPLICATE KEY UPDATE value = VALUES(value)",
                                         status.month, status.value, status.fid, status.uid);
    // The result is either an insert id or a row count, so it is no reliable key of the row.
    return result.insertId() != 0 ? int(result.insertId()) : result.rowsAffected();
}

// Recomputes the balances of one person and fund from the month of `from` on. `to` limits only the
// empty Januaries of a yearly fund, with 0 meaning now; months with moves are renewed however late
// they are. Returns the last month with moves, or 0 when there is none or the query fails.
int FundsRepository::updateFundStatus(uint uid, uint fid, qint64 from, qint64 to)
{
    trace(1, "FundsRepository::updateFundStatus(uid: %u, fid: %u, from: %lli, to: %lli)", uid, fid, from, to);
    const bool yearly = fundMap.value(fid).annulYearly;
    // With +10 in December and +5 in January, a yearly fund has 5 in January and any other fund
    // 15. The yearly restart comes from comparing the years, so annulments are left out of the
    // sum: counting the -10 as well would give -5.
    SqlResult row = execGuarded("FundsRepository::updateFundStatus:", selectBalances, uid, fid, uid, fid,
                                FundMoveRecord::Annulment, yearly, monthFromDay(from));
    if (!row)
        return 0; // the empty Januaries alone would overwrite those that have moves

    QMap<uint, int> balances;
    // The zeros go in first, so that a January with moves replaces its zero in the loop below.
    if (yearly)
        balances = emptyJanuaries(from, to != 0 ? to : Clock::seconds());
    uint lastMonth = 0;
    while (row.next()) {
        lastMonth = row.value(0).toUInt();
        balances.insert(lastMonth, boundedAmount(row.value(1).toLongLong()));
    }
    // Months without moves get no row, apart from those Januaries.
    for (auto balance = balances.cbegin(); balance != balances.cend(); ++balance)
        setFundStatus({0, balance.key(), balance.value(), fid, uid});
    // Taken from the rows read, not from the map: empty Januaries alone still return 0, which
    // recalculateFundStatuses() reads as no moves found.
    return int(lastMonth);
}

/// updateFundStatus() after moves have gone: a month that lost its last one loses its row too, but for the January of
/// a yearly fund, which returns to 0.
void FundsRepository::updateFundStatusAfterRemoval(uint uid, uint fid, qint64 from)
{
    const bool yearly = fundMap.value(fid).annulYearly;
    // Moves of every type keep a month here, annulments included. That matches the list of months
    // in selectBalances, which would write the row again anyway.
    execGuarded("FundsRepository::updateFundStatus:",
                "DELETE FROM funds_status WHERE uid = ? AND fid = ? AND month >= ? AND NOT (? AND month MOD 100 = ?) "
                "AND month NOT IN (SELECT EXTRACT(YEAR_MONTH FROM FROM_UNIXTIME(day)) FROM funds_move "
                "                  WHERE uid = ? AND fid = ?)",
                uid, fid, monthFromDay(from), yearly, FundTime::January, uid, fid);
    updateFundStatus(uid, fid, from, yearly ? extendToLastStoredJanuary(uid, Clock::seconds()) : 0);
}

/// The end that a recomputation needs to renew every January that the person's yearly funds have a row for. Without
/// such a row, readers would carry the old year's balance into the new one.
qint64 FundsRepository::extendToLastStoredJanuary(uint uid, qint64 to)
{
    const QMutexLocker locker(mutexInUse());
    // MAX over no rows is NULL and becomes 0, in which case the given end stands.
    const uint january =
        Sql(db, "FundsRepository::updateFundStatus:")
            .value("SELECT MAX(month) FROM funds_status WHERE uid = ? AND fid IN (?) AND month MOD 100 = ?", uid,
                   annulFids, FundTime::January)
            .toUInt();
    // With a stored row for January 2025 and an end in June 2024, the result is midnight of 1
    // January 2025. The end is never moved back.
    return january == 0 ? to : qMax(to, TOVIK::midnightFromDate(FundTime::firstDayOf(january)));
}

// Renews the balances of those funds that have a stored row between the two months. `to` only
// selects the funds; each one is then recomputed through to its last month with moves.
void FundsRepository::checkUpdateFundStatuses(uint uid, qint64 from, qint64 to, const QSet<uint> &doneFids)
{
    if (debugLevel >= 1)
        qDebug() << "FundsRepository::checkUpdateFundStatuses(" << uid << from << to << doneFids << ")";
    const uint firstMonth = monthFromDay(from);
    const QList<uint> fids =
        Sql(db, "FundsRepository::checkUpdateFundStatuses  - SQL ERROR:")
            .column<uint>("SELECT DISTINCT fid FROM funds_status WHERE uid = ? AND month BETWEEN ? AND ?", uid,
                          firstMonth, monthFromDay(to));
    // Funds in `doneFids` already have their first month: for a start on 15 March they continue
    // from 1 April, the others from March.
    const qint64 nextMonth = TOVIK::midnightFromDate(FundTime::firstDayOf(firstMonth).addMonths(1));
    for (const uint fid : fids)
        updateFundStatus(uid, fid, doneFids.contains(fid) ? nextMonth : from, 0);
}

// Every pair with a row in the day's month is recomputed from that month on, later months
// included. A pair without a row there is passed over.
void FundsRepository::updateAllFundsStatuses(qint64 day)
{
    SqlResult pair = Sql(db, "FundsRepository::updateAllFundsStatuses:")
                         .exec("SELECT DISTINCT uid, fid FROM funds_status WHERE month = ?", monthFromDay(day));
    while (pair.next())
        updateFundStatus(pair.value(0).toUInt(), pair.value(1).toUInt(), day, 0);
}

// The given month itself keeps its balance, unlike in deleteAllFundStatuses().
int FundsRepository::deleteGreatherFundStatuses(uint uid, uint fid, uint month)
{
    trace(1, "FundsRepository::deleteGreatherFundStatuses(uid: %u, fid: %u, month: %u)", uid, fid, month);
    return Sql(db, "FundsRepository::deleteGreatherFundStatuses - SQL EROR:")
        .exec("DELETE FROM funds_status WHERE uid = ? AND fid = ? AND month > ?", uid, fid, month)
        .rowsAffected();
}

// Removes the given month too, for all funds of the person, so the caller has to rebuild from that
// same month on, as rebuildBatchStatuses() does.
int FundsRepository::deleteAllFundStatuses(uint uid, uint month)
{
    trace(1, "FundsRepository::deleteAllFundStatuses(uid: %u, month: %u)", uid, month);
    return Sql(db, "FundsRepository::deleteAllFundStatuses - SQL EROR:")
        .exec("DELETE FROM funds_status WHERE uid = ? AND month >= ?", uid, month)
        .rowsAffected();
}

// Rebuilds stored balances under table locks, so that no other session changes the moves between
// the listing of the pairs and the last balance. Returns true when a pair had moves from the month
// on; false also covers an invalid month and a failed lock. LOCK TABLES commits a transaction that
// is still open on the connection.
bool FundsRepository::recalculateFundStatuses(uint uid, uint fid, uint fromMonth)
{
    trace(1, "FundsRepository::recalculateFundStatuses(uid: %u, fid: %u, from: %u)", uid, fid, fromMonth);
    const QDate firstDay = FundTime::firstDayOf(fromMonth);
    // Tested before the locks are taken, so this return has none to release.
    if (!firstDay.isValid()) {
        qWarning("FundsRepository::recalculateFundStatuses() - %u is not a month!", fromMonth);
        return false;
    }
    // No Transaction may begin from here on: that would release the locks.
    if (!execRecalculation(db, lockTables))
        return false;

    const qint64 from = TOVIK::midnightFromDate(firstDay);
    const QVector<QVariantList> pairs = pairsToRecalculate(db, uid, fid, from);
    if (!pairs.isEmpty())
        execRecalculation(db, "DELETE FROM funds_status WHERE month >= ? AND (uid, fid) IN (?)", fromMonth, pairs);
    bool foundMoves = false;
    // The |= does not short-circuit, so every pair is recomputed even after one has reported
    // moves.
    for (const QVariantList &pair : pairs)
        foundMoves |= updateFundStatus(pair[0].toUInt(), pair[1].toUInt(), from, 0) > 0;

    // Every path after the lock has to come through here. Failed statements in between are only
    // logged, so they do not skip it.
    execRecalculation(db, "UNLOCK TABLES");
    return foundMoves;
}
