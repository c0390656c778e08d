// FundsRepository: single moves, and the balance that moves not yet stored would give.

#include "fundsrepository.h"

#include "fundtime.h"
#include "tovik.h"

#include <numeric>

// The day is open when its attendance row is unlocked or missing. A failed query gives false,
// since the result is tested before next() could make a failure look like a day without a row.
bool FundsRepository::canAddFundMove(const FundMoveRecord &move)
{
    SqlResult day = Sql(db, "FundsRepository::canAddFundMove() SQL ERROR:")
                        .exec("SELECT `lock` FROM atten WHERE uid = ? AND `date` = ?", move.uid, move.day);
    const bool open = day && (!day.next() || day.value(0).toUInt() == 0);
    trace(2, "FundsRepository::canAddFundMove(%s): %s", qUtf8Printable(move.toString()), yesNo(open));
    return open;
}

// The amount follows the settings in fundMap: 14400 seconds on a day fund of 28800 give -50 for a
// drawn fund kept in days. A fid that fundMap lacks yields a default record, which counts in
// seconds and draws. The new move has no fmid and is unlocked.
FundMoveRecord FundsRepository::makeFundMove(uint uid, uint fid, uint day, int value, int dayFund, uchar type) const
{
    trace(1, "FundsRepository::makeFundMove(uid: %u, fid: %u, day: %u, value: %i, dayFund: %i, type: %u)", uid, fid,
          day, value, dayFund, type);
    FundMoveRecord move;
    move.type = type;
    move.day = day;
    move.value = fundMap.value(fid).amountOf(value, dayFund);
    move.fid = fid;
    move.uid = uid;
    return move;
}

uint FundsRepository::addFundMove(const FundMoveRecord &move, bool updateStatus)
{
    trace(2, "FundsRepository::addFundMove(%s, updateStatus: %s)", qUtf8Printable(move.toString()),
          yesNo(updateStatus));
    // LAST_INSERT_ID(fmid) has the server report the id also of a row that stays as it is.
    const SqlResult result =
        execGuarded("FundsRepository::addFundMove:",
                    "INSERT INTO funds_move (type, day, value, fid, uid, locked) VALUES (?, ?, ?, ?, ?, ?) "
                    "ON DUPLICATE KEY UPDATE fmid = LAST_INSERT_ID(fmid), value = IF(locked, value, VALUES(value))",
                    move.type, move.day, move.value, move.fid, move.uid, move.locked);
    // A locked row keeps its value under the IF and still reports its id, so a nonzero fmid says
    // that the key has a row, not that the row holds this value.
    const uint fmid = result.insertId();
    if (fmid != 0 && updateStatus)
        updateFundStatus(move.uid, move.fid, move.day, 0);
    return fmid;
}

bool FundsRepository::updateFundMove(const FundMoveRecord &move)
{
    trace(2, "FundsRepository::updateFundMove(%s)", qUtf8Printable(move.toString()));
    constexpr char label[] = "FundsRepository::updateFundMove:";
    if (move.fmid == 0)
        return false;
    // The former row has to be read before the update overwrites it, for its person, fund and day
    // tell which balances lose the amount.
    SqlResult stored = execGuarded(label, "SELECT * FROM funds_move WHERE fmid = ?", move.fmid);
    if (!stored.next())
        return false;
    const FundMoveRecord former = FundMoveRecord::fromRow(stored);

    const SqlResult result = execGuarded(
        label, "UPDATE funds_move SET type = ?, day = ?, value = ?, fid = ?, uid = ? WHERE fmid = ? AND locked = 0",
        move.type, move.day, move.value, move.fid, move.uid, move.fmid);
    if (!result.changedRows())
        return false;

    // Balances are kept per month, so a shift within one month, person and fund is covered by the
    // call below. A move taken from 30 March to 2 April 2024 leaves 202403 for 202404, and March
    // needs its own recomputation.
    if (former.uid != move.uid || former.fid != move.fid || monthFromDay(former.day) != monthFromDay(move.day))
        updateFundStatusAfterRemoval(former.uid, former.fid, former.day);
    updateFundStatus(move.uid, move.fid, move.day, 0);
    return true;
}

bool FundsRepository::deleteFundMove(uint uid, uint fid, int day, uchar type)
{
    trace(2, "FundsRepository::deleteFundMove(uid: %u, fid: %u, day: %i, type: %u)", uid, fid, day, type);
    // These four columns are the ones in uniqueKey(). A locked move stays, and the answer is then
    // false, as if there were none.
    return execGuarded("FundsRepository::deleteFundMove:",
                       "DELETE FROM funds_move WHERE type = ? AND day = ? AND fid = ? AND uid = ? AND locked = 0", type,
                       uint(day), fid, uid)
        .changedRows();
}

bool FundsRepository::setFundMove(uint uid, ushort iid, uint day, int value, int dayFund, uchar type, bool updateStatus)
{
    trace(2, "FundsRepository::setFundMove(uid: %u, iid: %u, day: %u, value: %i, dayFund: %i, type: %u)", uid, iid, day,
          value, dayFund, type);
    // For an unknown type value() would give 0, and the move would be made for fund 0.
    if (!iidFidMap.contains(iid)) {
        if (debugLevel >= 2)
            qWarning("FundsRepository::setFundMove(%u, %u, %i): iidFidMap NOT contains iid - skipping!", uid, iid,
                     value);
        return false;
    }

    const FundMoveRecord move = makeFundMove(uid, iidFidMap.value(iid), day, value, dayFund, type);
    const bool stored = addFundMove(move, updateStatus) != 0;
    if (!stored && debugLevel >= 2)
        qWarning("FundsRepository::setFundMove: %s NOT created!", qUtf8Printable(move.toString()));
    return stored;
}

bool FundsRepository::deleteAllMovesFrom(uint uid, qlonglong day, bool updateStatus)
{
    trace(2, "FundsRepository::deleteAllMovesFrom(uid: %u, day: %lli, updateStatus: %s)", uid, day,
          yesNo(updateStatus));
    constexpr char label[] = "FundsRepository::deleteAllMovesFrom() SQL ERROR:";
    QList<uint> fids;
    // The funds must be listed before the delete takes away the rows that name them. The lock ends
    // with this block, because execGuarded() takes the same non-recursive mutex and would
    // otherwise wait forever.
    if (updateStatus) {
        const QMutexLocker locker(mutexInUse());
        fids = Sql(db, label).column<uint>(
            "SELECT DISTINCT fid FROM funds_move WHERE uid = ? AND day >= ? AND locked = 0", uid, day);
        if (fids.isEmpty())
            return false;
    }

    const SqlResult result =
        execGuarded(label, "DELETE FROM funds_move WHERE uid = ? AND day >= ? AND type = ? AND locked = 0", uid, day,
                    FundMoveRecord::Daily);
    if (!result.changedRows())
        return false;
    for (const uint fid : qAsConst(fids))
        updateFundStatusAfterRemoval(uid, fid, day);
    return true;
}

bool FundsRepository::getFundStatus4AttenData(const QList<QVariant> &items, uint month, int &status)
{
    trace(1, "FundsRepository::getFundStatus4AttenData(data items: %i, month: %u)", items.size(), month);
    const QDate lastMonth = FundTime::firstDayOf(month);
    if (items.isEmpty() || !lastMonth.isValid())
        return false;

    // The first item speaks for all: its person and type select the fund, and its start decides
    // how far back stored moves are read, hence the earliest must come first.
    const QVariantMap first = items.first().toMap();
    const uint uid = first["uid"].toUInt();
    const uint iid = first["iid"].toUInt();
    const uint fid = iidFidMap.value(iid);
    if (fid == 0) {
        qWarning("FundsRepository::getFundStatus4AttenData(data items: %i, month: %u) - FID not found for IID %u",
                 items.size(), month, iid);
        return false;
    }

    // A yearly fund has only this year's moves; the annulment that ends the last year may not have been made yet.
    const bool yearly = annulFids.contains(fid);
    const qint64 newYear = TOVIK::midnightFromDate({lastMonth.year(), FundTime::January, 1});
    qint64 start = TOVIK::firstDayOfMonth(first["from"].toUInt());
    // For January 2024 and absences from 28 December 2023 on, a yearly fund starts at 1 January
    // and skips the December items below; another fund starts at 1 December.
    if (yearly)
        start = qMax(start, newYear);
    SqlResult stored =
        execGuarded("FundsRepository::getFundStatus4AttenData() - load from [funds_move] failed! Error:",
                    "SELECT * FROM funds_move WHERE fid = ? AND uid = ? AND day >= ? AND day < ? "
                    "AND type != ?",
                    fid, uid, start, TOVIK::midnightFromDate(lastMonth.addMonths(1)), FundMoveRecord::Annulment);
    if (!stored)
        return false;
    // The base is the last balance before the month of start, where the moves begin, so nothing
    // counts twice. For a yearly fund starting in January the two month bounds coincide, no row
    // fits and the base is 0.
    SqlResult base =
        execGuarded("FundsRepository::getFundStatus4AttenData() - load from [funds_status] failed! Error:",
                    "SELECT value FROM funds_status WHERE fid = ? AND uid = ? AND month < ? AND month >= ? "
                    "ORDER BY month DESC LIMIT 1",
                    fid, uid, monthFromDay(start), yearly ? monthFromDay(newYear) : 0);
    if (!base)
        return false;

    // Holding the moves by key lets an absence overwrite the stored daily move of its day instead
    // of adding to it. An entered move of that day has another type in its key and stays.
    QHash<QString, int> values;
    const auto put = [&values](const FundMoveRecord &move) { values.insert(move.uniqueKey(), move.value); };
    while (stored.next())
        put(FundMoveRecord::fromRow(stored));
    for (const QVariant &item : items) {
        const QVariantMap absence = item.toMap();
        const uint day = TOVIK::midnightFromTs(absence["from"].toUInt());
        if (!yearly || day >= start)
            put(makeFundMove(uid, fid, day, absence["duration"].toInt(), absence["fond"].toInt(),
                             FundMoveRecord::Daily));
    }
    // The starting value is 64-bit, so the sum may pass the int range and is clamped only at the
    // end.
    status =
        boundedAmount(std::accumulate(values.cbegin(), values.cend(), base.next() ? base.value(0).toLongLong() : 0));
    return true;
}
