// FundsRepository: the turn of the year.

#include "fundsrepository.h"

#include "fundtime.h"
#include "tovik.h"

// Closes the yearly funds at the turn of the year. For each person and fund it books a move at
// midnight of the date that cancels the sum of all earlier moves. Earlier annulments are part of
// that sum: +10 in one year, -10 at its turn and +4 in the next leave 4, so the new move is -4.
int FundsRepository::annulFunds(const QDate &date)
{
    trace(1, "FundsRepository::annulFunds(%s)", qUtf8Printable(date.toString(Qt::ISODate)));
    QMap<uint, FundRecord> funds;
    loadFunds(funds, QString());
    QList<uint> fids;
    for (const FundRecord &fund : qAsConst(funds)) {
        if (fund.annulYearly)
            fids.append(fund.fid);
    }
    // Returns before the first write, so an invalid date deletes nothing.
    if (fids.isEmpty() || !date.isValid())
        return 0;

    // An annulment dated the last day of the old period gives way to this one, locked or not.
    execGuarded("FundsRepository::annulFunds() [DELETE FROM funds_move] - SQl ERROR:",
                "DELETE FROM funds_move WHERE type = ? AND day = ? AND fid IN (?)", FundMoveRecord::Annulment,
                TOVIK::midnightFromDate(date.addDays(-1)), fids);

    // A sum of 0 needs no move, unless an earlier run for this date has left one that is now wrong.
    const uint day = uint(TOVIK::midnightFromDate(date));
    // Runs after the delete above, because an annulment of the day before would otherwise count
    // into the total and the new move would come out too small.
    SqlResult row = Sql(db, "FundsRepository::annulFunds() [SELECT FROM funds_move] - SQl ERROR:")
                        .exec("SELECT uid, fid, SUM(IF(day < ?, value, 0)) total FROM funds_move "
                              "WHERE fid IN (?) AND (day < ? OR (day = ? AND type = ?)) "
                              "GROUP BY uid, fid HAVING total <> 0 OR MAX(day) = ?",
                              day, fids, day, day, FundMoveRecord::Annulment, day);
    QSet<uint> people;
    while (row.next()) {
        FundMoveRecord move;
        move.type = FundMoveRecord::Annulment;
        move.day = day;
        move.value = boundedAmount(-row.value("total").toLongLong());
        move.fid = row.value("fid").toUInt();
        move.uid = row.value("uid").toUInt();
        // The move takes the status of the attendance month that it falls in, not of the month
        // before it.
        move.locked = getPersonLocked(move.uid, monthFromDay(day));
        if (addFundMove(move, true) != 0)
            people.insert(move.uid);
    }
    // Counts people, not moves: somebody with two annulled funds counts once.
    return people.size();
}

uchar FundsRepository::getPersonLocked(uint uid, uint month) const
{
    trace(1, "FundsRepository::getPersonLocked(uid: %u, month: %u)", uid, month);
    // A null status becomes 0, and the cast keeps only the low eight bits.
    return uchar(Sql(db, "FundsRepository::getPersonLocked SQL ERROR:")
                     .value("SELECT status FROM atten_month WHERE uid = ? AND month = ?", uid, month)
                     .toUInt());
}

bool FundsRepository::hasJanuary(qint64 from, qint64 to) const
{
    const QDate first = TOVIK::dateFromTs(from);
    // March to November of one year gives false, March to the next February true. A start on 20
    // January counts as well, because balances are kept by whole months.
    const bool reached =
        from <= to && (first.month() == FundTime::January || TOVIK::dateFromTs(to).year() > first.year());
    trace(1, "FundsRepository::hasJanuary(ts1: %lli (%s), ts2: %lli (%s)) : %s ", from,
          qUtf8Printable(TOVIK::tsToDateString(uint(from))), to, qUtf8Printable(TOVIK::tsToDateString(uint(to))),
          reached ? "TRUE" : "FALSE");
    return reached;
}
