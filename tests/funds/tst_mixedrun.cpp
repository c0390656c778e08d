/*
 * Drives FundsRepository through random writes, day by day under a fixed clock, and after each one
 * recomputes the balances in SQL straight from the moves. runAnyOperation() picks the write and
 * wrongBalances() lists each difference, so a failure points at the operation just done. The
 * database left by the run is then used to test checkNegativeFund() at the exact edge of a
 * balance.
 */
#include "fundcheck.h"
#include "fundfixture.h"
#include "fundsrepository.h"

#include <QtTest>

/// Half a year of random operations across a New Year. After each, the stored balances must be the sums of the moves.
class TestMixedRun : public QObject
{
    Q_OBJECT

    const QDate firstDay{2023, 10, 1};
    const QDate newYear{2024, 1, 1};
    const QDate lastDay{2024, 4, 15};

    // Declared before funds, so it is destroyed after the repository that works on its connection.
    FundFixture db;
    FundsRepository funds{false};
    // A fixed seed repeats the same sequence in every run, so a failure can be reproduced. A
    // random call added or moved changes everything that follows it.
    QRandomGenerator random{2024};

    static uint midnight(const QDate &date) { return uint(date.startOfDay().toSecsSinceEpoch()); }

    // The upper bound of bounded() is exclusive, hence the + 1 here and below.
    uint anyPerson() { return random.bounded(Anna, Boris + 1); }
    // Includes Lunch, so that types without a fund are tried too; anyFund() stops at Overtime.
    ushort anyType() { return ushort(random.bounded(int(Vacation), Lunch + 1)); }
    ushort anyFund() { return ushort(random.bounded(int(Vacation), Overtime + 1)); }
    QDate anyDayFrom(const QDate &first)
    {
        // The + 1 lets today be chosen and keeps the bound at 1 when first is today. A first day
        // after today is not allowed.
        return first.addDays(random.bounded(int(first.daysTo(Clock::today())) + 1));
    }
    /// The day of a stored move, so that an operation has something to hit.
    uint anyUsedDay()
    {
        // The order keeps the choice the same in every run. At least one move must be stored,
        // which the test sees to before the first operation.
        const QStringList days = db.rows("SELECT DISTINCT day FROM funds_move ORDER BY day");
        return days[random.bounded(days.size())].toUInt();
    }

    void setAnySums(uint uid, uint day)
    {
        ADRSumDataMap sums;
        // Takes 0, 1 or 2 rounds, so a day is sometimes set with no sums at all.
        for (int count = random.bounded(3); count > 0; --count)
            sums.insert(anyType(), {random.bounded(hm(8))});
        funds.setFundMoves(uid, int(day), hm(7, 30), 0, sums);
    }

    void runAnyBatch(uint uid, const QDate &from)
    {
        const QDate to = anyDayFrom(from);
        funds.batchFundMovesStart(uid, midnight(from));
        // The first day is always written; then steps of 1 to 29 days leave gaps inside the batch.
        for (QDate day = from; day <= to; day = day.addDays(random.bounded(1, 30)))
            setAnySums(uid, midnight(day));
        funds.batchFundMovesEnd(uid, midnight(to), {});
    }

    void shiftAnyMove(uint uid, uint day)
    {
        // MAX() is NULL if the day has no move of type 0, and toUInt() makes that 0.
        const uint fmid =
            db.value("SELECT MAX(fmid) FROM funds_move WHERE day = ? AND type = 0", {anyUsedDay()}).toUInt();
        const FundMoveRecord move{fmid, FundMoveRecord::Daily, day, random.bounded(-500, 500), anyFund(), uid, 0};
        // The move may change its day, fund, person and value at once, but only goes to a day on
        // which nobody has a move.
        if (db.count("funds_move", QString("day = %1").arg(day)) == 0)
            funds.updateFundMove(move);
    }

    void runAnyOperation()
    {
        const uint uid = anyPerson();
        const QDate date = anyDayFrom(firstDay);
        const ushort iid = anyType();
        const int time = random.bounded(hm(8));
        // Cases that share a branch get two chances in ten, the others one.
        switch (random.bounded(10)) {
        case 0:
            return void(funds.setFundMove(uid, iid, midnight(date), -time, hm(8), FundMoveRecord::Entered));
        case 1:
            return void(funds.deleteAllMovesFrom(uid, midnight(date), true));
        case 2:
            // Written past the repository. A lock changes no value, so the balances must still
            // agree.
            return db.exec("UPDATE funds_move SET locked = 1 WHERE uid = ? AND day = ?", {uid, anyUsedDay()});
        case 3:
            return runAnyBatch(uid, date);
        case 4:
        case 5:
            return shiftAnyMove(uid, midnight(date));
        case 6:
        case 7:
            return setAnySums(uid, anyUsedDay());
        default:
            return void(funds.setFundMove(uid, iid, midnight(date), time, hm(8)));
        }
    }

    /// Each person, fund and month whose balance, as a reader finds it, is not the plain sum.
    QStringList wrongBalances() const
    {
        QStringList wrong;
        // firstDay is the first of a month, so each step lands on the start of a month, as the
        // limits of the query need.
        for (QDate month = firstDay; month <= Clock::today(); month = month.addMonths(1)) {
            const int number = month.toString("yyyyMM").toInt();
            // For February 2024 the latest balance up to 202402 is compared with the moves before
            // 1 March. A yearly fund sums from 1 January 2024, the others from the beginning.
            // Moves of type 2 are left out.
            wrong += db.rows(
                "SELECT ? month, p.uid, f.fid, "
                "COALESCE((SELECT value FROM funds_status s WHERE s.uid = p.uid AND s.fid = f.fid AND s.month <= ? "
                "          ORDER BY s.month DESC LIMIT 1), 0) found, "
                "(SELECT COALESCE(SUM(value), 0) FROM funds_move m WHERE m.uid = p.uid AND m.fid = f.fid "
                " AND m.type <> 2 AND m.day < ? AND m.day >= IF(f.annulYearly, ?, 0)) summed "
                "FROM funds f JOIN (SELECT DISTINCT uid FROM funds_move) p HAVING found <> summed",
                {number, number, midnight(month.addMonths(1)), midnight({month.year(), 1, 1})});
        }
        return wrong;
    }

private slots:
    void balancesFollowTheMoves()
    {
        db.reset();
        // After reset(), which sets the clock to June.
        Clock::fix(firstDay.startOfDay());
        funds.setDatabase(db.connection(), false);
        funds.init();
        for (const uint uid : {Anna, Boris})
            QVERIFY(funds.setFundMove(uid, Doctor, midnight(firstDay), -hm(56), 0, FundMoveRecord::Entered));

        for (QDate today = firstDay; today <= lastDay; today = today.addDays(1)) {
            Clock::fix({today, {12, 0}});
            // Runs before the operations of that day. Doctor is the only fund annulled yearly, and
            // 2 matches the two people.
            if (today == newYear)
                QCOMPARE(funds.annulFunds(newYear), 2);
            for (int i = 0; i < 2; ++i) {
                runAnyOperation();
                QCOMPARE(wrongBalances().join(' '), "");
            }
        }

        // Puts the stored balances of one fund out by 1 on purpose. The rest of the test uses
        // Vacation, which this does not touch.
        db.exec("UPDATE funds_status SET value = value + 1 WHERE fid = ?", {Overtime});
        QVERIFY2(!wrongBalances().isEmpty(), "the comparison must be able to fail");

        // Anna is left with exactly one day.
        const int left =
            db.value("SELECT SUM(value) FROM funds_move WHERE uid = ? AND fid = ?", {Anna, Vacation}).toInt();
        // Whatever the run has left, the sum becomes 100: if left is -250, the move is 350.
        QVERIFY(funds.addFundMove({0, FundMoveRecord::Entered, at("2024-04-20"), 100 - left, Vacation, Anna, 0}, true));
        const uint from = at("2024-06-03 08:00");
        const auto check = [&](uint duration) {
            return checkNegativeFund(db.connection(), Vacation, {{Anna, from, duration, 10000}}, from);
        };
        // A day fund of 10000 seconds makes a hundredth of a day 100 seconds. 10000 seconds draw
        // 100 and leave 0, which passes; 10100 draw 101 and leave -1, which is refused.
        QCOMPARE(check(10000).balances[Anna], 0);
        QCOMPARE(check(10000).outcome, FundCheck::Passed);
        QCOMPARE(check(10100).balances[Anna], -1);
        QCOMPARE(check(10100).outcome, FundCheck::Negative);
    }
};

QTEST_MAIN(TestMixedRun)
#include "tst_mixedrun.moc"
