#pragma once

#include "ifundsrepository.h"
#include "sql.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>

/// Reads and writes the funds, their moves and their monthly balances. Call setDatabase(), then init(). It serves one
/// thread. A locked move is never changed. Days are local midnights, months year * 100 + month.
///
/// A month's balance is the sum of all moves up to its end but the annulments; for a fund that is annulled yearly, of
/// that year's moves only.
class FundsRepository : public QObject, public IFundsRepository
{
    Q_OBJECT

public:
    static constexpr uint addFundFailed = uint(-1);

    explicit FundsRepository(bool initNow, QObject *parent = nullptr);

    /// The name of the clone that setDatabase() makes of a connection. The clone outlives the repository.
    static QString cloneName(const QSqlDatabase &source);

    /// Loads the funds. Moves and balances follow a fund's settings as they were at this moment.
    virtual void init();
    /// Closes the connection used so far, and opens the given one or a clone of it.
    virtual void setDatabase(const QSqlDatabase &source, bool clone);
    /// The connection in use.
    const QSqlDatabase &connection() const { return db; }
    /// Whether the fund of the interruption type starts each year anew, as far as init() has seen.
    bool annulsYearly(uint iid) const { return annulFids.contains(iidFidMap.value(iid)); }

    /// Adds the fund of an interruption type, or changes the one that it has. Returns its id, 0 when it clashes with
    /// another row, or addFundFailed.
    uint addFund(const FundRecord &fund) override;
    /// False also when nothing changed.
    bool updateFund(const FundRecord &fund) override;
    /// Leaves the moves and balances; deleteFundData() takes them too.
    bool deleteFund(uint fid) override;
    FundRecord getFund(uint fid) override;
    /// All funds by id, but those of the comma-separated interruption types. False when there are none.
    bool loadFunds(QMap<uint, FundRecord> &funds, const QString &excludedIids) override;

    /// Whether the move's day is open in the attendance. The other operations do not ask.
    virtual bool canAddFundMove(const FundMoveRecord &move);
    /// The move for a time in seconds, in the fund's unit and with its sign. Writes nothing.
    FundMoveRecord makeFundMove(uint uid, uint fid, uint day, int value, int dayFund, uchar type) const;
    /// Adds the move, or gives its value to the one with the same key. Returns the row's id, 0 after a failure.
    uint addFundMove(const FundMoveRecord &move, bool updateStatus) override;
    /// Recomputes the balances both where the move was and where it is now. False also when nothing changed.
    bool updateFundMove(const FundMoveRecord &move) override;
    /// Leaves the balances to the caller.
    bool deleteFundMove(uint uid, uint fid, int day, uchar type) override;

    /// Returns the id of a new row, else the number of affected rows; -1 after a failure.
    int setFundStatus(const FundStatusRecord &status) override;
    /// Cancels, by a move on the first day of a new period, whatever the yearly funds hold. Returns for how many
    /// people.
    int annulFunds(const QDate &date) override;
    /// Writes the balance of each month with moves from the month of `from` on, and for a yearly fund also of each
    /// January up to `to` (0 is now). Removes no row. Returns the last month with moves, or 0.
    virtual int updateFundStatus(uint uid, uint fid, qint64 from, qint64 to);
    /// Recomputes the funds in which the person has a balance in the span. Those in `doneFids` skip its first month.
    virtual void checkUpdateFundStatuses(uint uid, qint64 from, qint64 to, const QSet<uint> &doneFids);
    /// Recomputes from the day's month on for everybody who has a balance in that month.
    virtual void updateAllFundsStatuses(qint64 day);
    /// Deletes the balances after the month. Returns their number, or -1.
    virtual int deleteGreatherFundStatuses(uint uid, uint fid, uint month);
    /// Deletes the balances of all funds from the month on. Returns their number, or -1.
    virtual int deleteAllFundStatuses(uint uid, uint month);
    /// Builds the balances anew from a month on; an id of 0 means all. True when there were moves. It locks the tables,
    /// which would commit a running transaction.
    virtual bool recalculateFundStatuses(uint uid, uint fid, uint fromMonth);

    virtual void setUseMutex(bool use);
    virtual void setDebugLevel(const uchar &level);

    /// The balance that a fund would have at the end of the month if some absences were stored. The items are maps with
    /// "uid", "iid", "from", "duration" and "fond", of one person and type, the earliest first; each takes the place
    /// of the daily move of its day. Annulments do not count, and of a yearly fund only the moves of the month's year.
    /// Without an answer it returns false and leaves `status` alone.
    bool getFundStatus4AttenData(const QList<QVariant> &items, uint month, int &status) override;

    uint monthFromDay(qint64 day) const;
    /// The lock of a person's month; 0 when it is open.
    uchar getPersonLocked(uint uid, uint month) const;
    /// Whether the span reaches a January.
    bool hasJanuary(qint64 from, qint64 to) const;

public slots:
    bool deleteFundData(uint fid);

    /// Stores the move for a time in seconds spent in an interruption type. False when the type has no fund.
    bool setFundMove(uint uid, ushort iid, uint day, int value, int dayFund, uchar type = FundMoveRecord::Daily,
                     bool updateStatus = true);
    /// Deletes the person's daily moves from the day on. True when there were any.
    bool deleteAllMovesFrom(uint uid, qlonglong day, bool updateStatus = false);

    /// Makes the daily moves of a day equal to its sums: at once, or with the open batch that the day belongs to.
    void setFundMoves(uint uid, int day, uint dayFund, int dayDiff, ADRSumDataMap data);
    /// Opens a batch, and drops one that was left open.
    void batchFundMovesStart(uint uid, uint fromDay);
    /// Replaces all the person's daily moves from the batch's first day on, or from `firstWrited` when that is valid,
    /// by those of the collected days, and recomputes the balances once.
    void batchFundMovesEnd(uint uid, uint toDay, QDate firstWrited);

signals:
    void deleteFundDataDone(uint fid, bool deleted);

private:
    void updateFundStatusAfterRemoval(uint uid, uint fid, qint64 from);
    qint64 extendToLastStoredJanuary(uint uid, qint64 to);

    void writeDay(uint uid, const FundMovesData &day);
    void processBatchFundMoves();
    bool writeBatchMoves(QSet<uint> &fids);
    bool rebuildBatchStatuses(QSet<uint> fids);

    void trace(int level, const char *format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    static const char *yesNo(bool answer) { return answer ? "YES" : "NO"; }

    QMutex *mutexInUse() { return useMutex ? &mutex : nullptr; }

    /// Sql::exec() under the mutex. The result holds all its rows, so reading them needs no lock.
    template<typename... Values>
    SqlResult execGuarded(const char *label, const QString &statement, const Values &...values)
    {
        const QMutexLocker locker(mutexInUse());
        return Sql(db, label).exec(statement, values...);
    }

    bool useMutex = false;
    uchar debugLevel = 0;
    QMap<uint, FundRecord> fundMap;
    QHash<uint, uint> iidFidMap;
    QSet<uint> annulFids;
    QSqlDatabase db;
    QMutex mutex;
    BatchFundMovesData batch;
};
