// FundsRepository: the daily moves of whole days, written at once or in a batch.

#include "fundsrepository.h"

#include "fundtime.h"
#include "pseudointers.h"
#include "tovik.h"
#include "transaction.h"

#include <map>
#include <optional>

namespace {

/// The seconds that a day's real interruption types took, by type. Pseudo interruptions make no moves.
std::map<ushort, int> realDurations(const FundMovesData &day)
{
    std::map<ushort, int> durations;
    // Stops at the first pseudo type instead of skipping it, which relies on the keys coming in
    // ascending order.
    for (auto sum = day.data.cbegin(); sum != day.data.cend() && sum.key() < unrecogInter; ++sum)
        durations.emplace(sum.key(), sum->duration);
    return durations;
}

/// Begins one of a batch's transactions. Without it the batch is written all the same.
void begin(std::optional<Transaction> &transaction, const QSqlDatabase &db, const char *warning)
{
    // emplace() destroys a transaction that the optional still holds before it makes the new one,
    // so the earlier one must be committed first.
    if (transaction.emplace(db))
        return;
    qWarning("%s", warning);
    // An empty optional tells the caller that there is nothing to commit.
    transaction.reset();
}

} // namespace

// Takes one day's sums. They are collected when they belong to the person of the open batch and
// lie on or after its first day; otherwise they are written at once. While a batch is being
// processed, nothing is added to it.
void FundsRepository::setFundMoves(uint uid, int day, uint dayFund, int dayDiff, ADRSumDataMap data)
{
    trace(2, "FundsRepository::setFundMoves(uid: %u, day: %i (%s), dayFund: %u, dayDiff: %i, data count: %i", uid, day,
          qUtf8Printable(TOVIK::tsToDateTimeString(uint(day))), dayFund, dayDiff, data.size());
    const FundMovesData sums{uint(day), dayFund, dayDiff, std::move(data)};
    if (batch.uid == uid && sums.day >= batch.fromDay && !batch.active) {
        const QMutexLocker locker(mutexInUse());
        batch.moves.append(sums);
    } else {
        writeDay(uid, sums);
    }
}

// Brings one day up to date in two steps: funds without a matching type that day lose their daily
// move, then each real type that occurred has its move set.
void FundsRepository::writeDay(uint uid, const FundMovesData &day)
{
    QStringList usedIids;
    for (auto iid = day.data.keyBegin(); iid != day.data.keyEnd(); ++iid)
        usedIids.append(QString::number(*iid));
    QMap<uint, FundRecord> unusedFunds;
    loadFunds(unusedFunds, usedIids.join(','));

    for (const FundRecord &fund : qAsConst(unusedFunds)) {
        // The balances are recomputed only if a move has really gone.
        if (deleteFundMove(uid, fund.fid, int(day.day), FundMoveRecord::Daily))
            updateFundStatusAfterRemoval(uid, fund.fid, day.day);
        else if (debugLevel >= 2)
            qWarning("FundsRepository::setFundMoves() - deleteFundMove() NOT DELETED!");
    }
    // Unlike writeBatchMoves(), this leaves the last two arguments at their defaults.
    for (const auto &[iid, duration] : realDurations(day))
        setFundMove(uid, iid, uint(day.day), duration, int(day.dayFund));
}

// Opens a batch for one person. A batch that is running or still waiting to be processed is kept,
// and the new start is ignored with a warning.
void FundsRepository::batchFundMovesStart(uint uid, uint fromDay)
{
    trace(1, "FundsRepository::batchFundMovesStart(uid: %u, fromDay: %u)", uid, fromDay);
    if (batch.active) {
        qWarning("FundsRepository - cannot start new batch, because previous batch is active! (previous batch: '%s')",
                 qUtf8Printable(batch.toString()));
    } else if (batch.isValid()) {
        qWarning(
            "FundsRepository - cannot start new batch, because previous batch is not processed! (previous batch: '%s')",
            qUtf8Printable(batch.toString()));
    } else {
        // Clears days left over from a batch that never became valid, so that they are not written
        // for the new person.
        batch = {};
        batch.uid = uid;
        batch.fromDay = fromDay;
    }
}

void FundsRepository::batchFundMovesEnd(uint uid, uint toDay, QDate firstWrited)
{
    trace(1, "FundsRepository::batchFundMovesEnd(uid: %u, toDay: %u, firstWrited: %s)", uid, toDay,
          firstWrited.isValid() ? qUtf8Printable(firstWrited.toString(Qt::ISODate)) : "invalid");
    if (batch.active) {
        qWarning("FundsRepository::batchFundMovesEnd() - batch is already active! ('%s')",
                 qUtf8Printable(batch.toString()));
        return;
    }
    // The batch stays open after a mismatch, so a later call with the right person can still end
    // it.
    if (uid != batch.uid) {
        qWarning("FundsRepository::batchFundMovesEnd() - uid mismatch! (uid: %u, batch: '%s')", uid,
                 qUtf8Printable(batch.toString()));
        return;
    }

    batch.toDay = toDay;
    // The first day actually written takes precedence over the announced one. With a start on 1
    // March and a first written day of 10 March, the old moves of 1 to 9 March stay.
    const qint64 fromDay = firstWrited.isValid() ? TOVIK::midnightFromDate(firstWrited) : batch.fromDay;
    if (fromDay != batch.fromDay) {
        qInfo("FundsRepository::batchFundMovesEnd() - changing fromDay on batch: %lli(%s) -> %lli(%s)", batch.fromDay,
              qUtf8Printable(FundTime::isoText(batch.fromDay)), fromDay, qUtf8Printable(FundTime::isoText(fromDay)));
        batch.fromDay = fromDay;
    }

    if (batch.isValid()) {
        processBatchFundMoves();
    } else {
        qCritical("FundsRepository::batchFundMovesEnd() - current batch is not valid - cannot process! (%s)",
                  qUtf8Printable(batch.toString()));
        // Dropped rather than kept, so that the collected days do not reach a later batch.
        batch = {};
    }
}

// Writes the collected moves first and then rebuilds the balances from them. Changed moves are
// committed on their own, so a failure among the balances does not undo them.
void FundsRepository::processBatchFundMoves()
{
    trace(1, "FundsRepository::processBatchFundMoves()");
    if (!batch.isValid()) {
        qWarning("FundsRepository::processBatchFundMoves() - invalid batch!");
        batch = {};
        return;
    }
    // From here until the reset at the end, setFundMoves() writes directly, and the start or end
    // of another batch is refused.
    batch.active = true;

    std::optional<Transaction> transaction;
    begin(transaction, db, "FundsRepository::processBatchFundMoves() - failed to start 1. database transaction!");
    QSet<uint> fids;
    bool changed = writeBatchMoves(fids);
    // If no move changed, the first transaction stays open and serves the balances too.
    if (transaction && changed) {
        if (!transaction->commit())
            qWarning("FundsRepository::processBatchFundMoves() - failed to commit 1. database transaction!");
        begin(transaction, db, "FundsRepository::processBatchFundMoves() - failed to start 2. database transaction!");
        // From here on the flag speaks only for the second transaction.
        changed = false;
    }
    changed |= rebuildBatchStatuses(fids);
    if (transaction && !transaction->commit())
        qWarning("FundsRepository::processBatchFundMoves() - failed to commit database transaction!");

    // Has to come last, because rebuildBatchStatuses() still reads the person and the days. It
    // also ends the active state.
    batch = {};
    trace(1, "FundsRepository::processBatchFundMoves() - DONE (inTransaction: %s, changeInTransacion %s)",
          yesNo(transaction.has_value()), yesNo(changed));
}

/// Replaces the daily moves, and adds their funds to the set. Returns whether anything changed.
bool FundsRepository::writeBatchMoves(QSet<uint> &fids)
{
    // Deleting has to come first, as it would otherwise take the new moves with it.
    bool changed = deleteAllMovesFrom(batch.uid, batch.fromDay);
    for (const FundMovesData &day : qAsConst(batch.moves)) {
        for (const auto &[iid, duration] : realDurations(day)) {
            // A type without a fund maps to 0 and makes no move.
            if (const uint fid = iidFidMap.value(iid)) {
                fids.insert(fid);
                // The false goes with the later rebuild: rebuildBatchStatuses() computes each
                // fund's balances once, after all days are in.
                changed |= setFundMove(batch.uid, iid, uint(day.day), duration, int(day.dayFund), FundMoveRecord::Daily,
                                       false);
            }
        }
    }
    return changed;
}

/// Deletes the person's balances from the batch's first month on, and builds those of the given funds and of all others
/// that need one. Returns whether anything changed.
bool FundsRepository::rebuildBatchStatuses(QSet<uint> fids)
{
    // Collected days are written even when the first day has since been moved past them.
    qint64 from = batch.fromDay;
    // With the first day moved to 10 March and a collected day of 28 February, the rebuild starts
    // in February.
    for (const FundMovesData &day : qAsConst(batch.moves))
        from = qMin(from, day.day);
    const qint64 to = extendToLastStoredJanuary(batch.uid, batch.toDay);
    // Yearly funds need their January row of 0 even when they have no moves, and the query below
    // would not find such funds.
    if (hasJanuary(from, to))
        fids += annulFids;

    // Asks from the first of the month because balances are deleted by whole months. For a start
    // on 15 March, a fund whose only move is on 3 March would otherwise lose its March balance for
    // good.
    SqlResult moved =
        execGuarded("FundsRepository::processBatchFundMoves() SQL 'SELECT DISTINCT fid FROM funds_move..' raise ERROR:",
                    "SELECT DISTINCT fid FROM funds_move WHERE uid = ? AND day >= ?", batch.uid,
                    TOVIK::firstDayOfMonth(uint(from)));
    while (moved.next())
        fids.insert(moved.value(0).toUInt());

    // Without that list, a deleted balance might never come back.
    const bool deleted = moved && deleteAllFundStatuses(batch.uid, monthFromDay(from)) > 0;
    // The set holds each fund once, although the batch, the yearly funds and the query may all
    // name it.
    for (const uint fid : qAsConst(fids))
        updateFundStatus(batch.uid, fid, from, to);
    return deleted || !fids.isEmpty();
}
