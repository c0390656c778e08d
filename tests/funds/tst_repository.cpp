/*
 * Checks how FundsRepository turns times into moves of a fund, sums the moves into monthly
 * balances, and recomputes, deletes, annuls and batches them. A test seeds rows through the
 * fixture or calls the repository, then compares the tables as text: a balance reads month|value,
 * a move reads day|type|value. Database and repository are renewed before each test, so neither
 * rows nor an open batch pass from one to the next. Messages that the repository should log are
 * announced before the call that logs them.
 */
#include "fundfixture.h"
#include "fundsrepository.h"

#include <QtTest>

class TestFundsRepository : public QObject
{
    Q_OBJECT

    FundFixture db;
    std::unique_ptr<FundsRepository> funds;

    // Gives the day its whole set of sums, so a fund that the map leaves out loses its move of
    // that day. The day fund is eight hours, which makes hm(8) of Vacation -100.
    void setDay(uint uid, const QString &day, const ADRSumDataMap &sums)
    {
        funds->setFundMoves(uid, int(at(day)), hm(8), 0, sums);
    }

    // The text is escaped and not anchored, so a literal part of the message is enough, brackets
    // included. Qt Test fails the test if the message does not come, so this also checks that it
    // is logged.
    static void expect(QtMsgType type, const char *text)
    {
        QTest::ignoreMessage(type, QRegularExpression(QRegularExpression::escape(text)));
    }

private slots:
    void init()
    {
        db.reset();
        funds = std::make_unique<FundsRepository>(false);
        funds->setUseMutex(true); // an operation that took it twice would hang
        funds->setDatabase(db.connection(), false);
        funds->init();
    }

    // Vacation is kept in hundredths of a day: 5400 of 28800 seconds are 18.75 hundredths, cut to
    // 18 and booked as -18. Doctor and Overtime stay in seconds. With no day fund to divide by,
    // the value is 0.
    void turnsATimeIntoAMove_data()
    {
        QTest::addColumn<int>("fid");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("dayFund");
        QTest::addColumn<int>("value");
        QTest::newRow("days, truncated") << int(Vacation) << hm(1, 30) << hm(8) << -18;
        QTest::newRow("no day fund") << int(Vacation) << hm(8) << 0 << 0;
        // 28,800,000 seconds times 100 pass the 32-bit range before the division brings them down
        // to 100000.
        QTest::newRow("a hundredfold beyond 32 bits") << int(Vacation) << hm(8000) << hm(8) << -100000;
        // The result does not fit the move's value, so it stops at INT_MIN and does not wrap
        // round.
        QTest::newRow("a result beyond 32 bits") << int(Vacation) << INT_MAX << 1 << INT_MIN;
        QTest::newRow("hours") << int(Doctor) << 5400 << hm(8) << -5400;
        QTest::newRow("credited") << int(Overtime) << 5400 << hm(8) << 5400;
        QTest::newRow("unknown fund") << 99 << 5400 << hm(8) << -5400;
    }

    void turnsATimeIntoAMove()
    {
        QFETCH(int, fid);
        QFETCH(int, time);
        QFETCH(int, dayFund);
        QTEST(funds->makeFundMove(Anna, uint(fid), at("2024-03-05"), time, dayFund, 0).value, "value");
    }

    void keepsOneFundForEachType()
    {
        FundRecord fund{0, FundRecord::Days, Lunch, FundRecord::Credited, true, false, true};
        fund.fid = funds->addFund(fund);
        QCOMPARE(funds->getFund(fund.fid).toString(), QString("|%1|2|6|1|1|0|1|").arg(fund.fid));
        QCOMPARE(funds->addFund(fund), fund.fid);
        fund.info = true;
        QCOMPARE(funds->addFund(fund), fund.fid);
        // addFund was given these same values just before, and an update that brings nothing new
        // returns false; the new iid below is a change.
        QVERIFY(!funds->updateFund(fund));
        fund.iid = 9;
        QVERIFY(funds->updateFund(fund));
        QVERIFY(funds->setFundMove(Anna, 9, at("2024-03-05"), 60, hm(8)));

        QMap<uint, FundRecord> others;
        // The text lists what to leave out: 3 drops Vacation and 9 the fund just changed. The last
        // item is not a number and drops nothing, so Overtime, which is 5, still loads.
        QVERIFY(funds->loadFunds(others, "3, 9,5) OR (1"));
        QCOMPARE(others.keys(), (QList<uint>{Doctor, Overtime}));

        QSignalSpy done(funds.get(), &FundsRepository::deleteFundDataDone);
        // The fund's move and balance go with it, and neither its old nor its new iid can be
        // booked afterwards. The signal also comes for the second deletion, with false.
        QVERIFY(funds->deleteFundData(fund.fid));
        QVERIFY(!funds->deleteFundData(fund.fid));
        QCOMPARE(done, (QList<QVariantList>{{fund.fid, true}, {fund.fid, false}}));
        QVERIFY(!funds->setFundMove(Anna, Lunch, at("2024-03-05"), 60, hm(8)));
        QVERIFY(!funds->setFundMove(Anna, 9, at("2024-03-05"), 60, hm(8)));
        QCOMPARE(db.count("funds_move") + db.count("funds_status"), 0);

        const FailingWrites failing(db, "INSERT", "funds");
        expect(QtCriticalMsg, "FundsRepository::addFund:");
        // The fund was deleted above, so addFund has to insert it again; the failed insert shows
        // in the reserved return value and the logged error.
        QCOMPARE(funds->addFund(fund), FundsRepository::addFundFailed);
    }

    void replacesAMoveUnlessItIsLocked()
    {
        const uint day = at("2024-03-05");
        // The times book -100, then -50 twice: a move is replaced, not added to, and writing an
        // unchanged value still returns true.
        for (const int time : {hm(8), hm(4), hm(4)})
            QVERIFY(funds->setFundMove(Anna, Vacation, day, time, hm(8)));
        QCOMPARE(db.moves(Anna, Vacation), "2024-03-05|0|-50");

        db.exec("UPDATE funds_move SET locked = 2");
        const uint fmid = db.value("SELECT fmid FROM funds_move").toUInt();
        // setFundMove returns true although the locked move keeps its value, so its result does
        // not tell whether anything was written. The update and both deletions return false.
        QVERIFY(funds->setFundMove(Anna, Vacation, day, hm(8), hm(8)));
        QVERIFY(!funds->updateFundMove({fmid, 0, day, -1, Vacation, Anna, 0}));
        QVERIFY(!funds->deleteFundMove(Anna, Vacation, int(day), 0));
        QVERIFY(!funds->deleteAllMovesFrom(Anna, day));
        QCOMPARE(db.moves(Anna, Vacation), "2024-03-05|0|-50");
        QCOMPARE(db.balances(Anna, Vacation), "202403|-50");
    }

    void allowsAMoveOnlyOnAnOpenDay()
    {
        const FundMoveRecord move = funds->makeFundMove(Anna, Vacation, at("2024-03-05"), 0, 0, 0);
        // A day without an atten row counts as open, just like one whose lock is 0.
        QVERIFY(funds->canAddFundMove(move));
        db.insert("atten", {{"uid", Anna}, {"date", move.day}, {"lock", 0}});
        QVERIFY(funds->canAddFundMove(move));
        db.exec("UPDATE atten SET `lock` = 1");
        QVERIFY(!funds->canAddFundMove(move));
    }

    // Both funds get the same moves, but only Doctor is yearly. Vacation carries on from 10 + 20 =
    // 30 to 35. Doctor gets a 0 in the Januaries of 2023 and 2025, and 0 + 5 = 5 in 2024. The
    // annulment of -30 is not summed, or January 2024 would show 5 and -25.
    void aYearlyFundStartsAnewInJanuary()
    {
        for (const uint fid : {Vacation, Doctor}) {
            db.addMove(Anna, fid, "2022-03-01", 10);
            db.addMove(Anna, fid, "2022-05-31", 20);
            db.addMove(Anna, fid, "2024-01-01", -30, FundMoveRecord::Annulment);
            db.addMove(Anna, fid, "2024-01-09", 5);
            // The start in May still takes March's 10 into the sum. The result is the last month
            // with a move, even where a later January gets its 0.
            QCOMPARE(funds->updateFundStatus(Anna, fid, at("2022-05-20"), at("2025-01-01")), 202401);
        }
        QCOMPARE(db.balances(Anna, Vacation), "202205|30 202401|35");
        QCOMPARE(db.balances(Anna, Doctor), "202205|30 202301|0 202401|5 202501|0");
        QCOMPARE(funds->updateFundStatus(Boris, Vacation, at("2022-01-01"), 0), 0);
    }

    void aFailedReadOverwritesNoBalance()
    {
        db.addBalance(Anna, Doctor, 202401, 5);
        // Without the table the sum cannot be read. Taking that for a sum of 0 would replace the
        // stored 5.
        db.exec("RENAME TABLE funds_move TO away");
        expect(QtCriticalMsg, "FundsRepository::updateFundStatus:");
        funds->updateFundStatus(Anna, Doctor, at("2024-01-01"), 0);
        db.exec("RENAME TABLE away TO funds_move");
        QCOMPARE(db.balances(Anna, Doctor), "202401|5");
    }

    void aMonthLosesItsBalanceWithItsLastMove()
    {
        for (const char *day : {"2024-02-05", "2024-03-05", "2024-04-05", "2025-01-07"})
            setDay(Anna, day, {{Vacation, {hm(8)}}, {Doctor, {60}}, {1000, {60}}});
        // Leaving out Vacation deletes its March move. March then has no balance of its own, and
        // the later months are summed anew, with April at -200.
        setDay(Anna, "2024-03-05", {{Doctor, {60}}});
        QCOMPARE(db.balances(Anna, Vacation), "202402|-100 202404|-200 202501|-300");

        QVERIFY(funds->deleteAllMovesFrom(Anna, at("2024-04-01"), true));
        QCOMPARE(db.balances(Anna, Vacation), "202402|-100");
        // The yearly fund keeps a 0 for January 2025 though its move there is gone, because the
        // -120 of 2024 must not carry on.
        QCOMPARE(db.balances(Anna, Doctor), "202402|-60 202403|-120 202501|0");

        const uint fmid = db.value("SELECT fmid FROM funds_move WHERE fid = ?", {Vacation}).toUInt();
        // The move changes both person and month, so the balances of the old and the new owner are
        // recomputed.
        QVERIFY(funds->updateFundMove({fmid, 0, at("2024-05-06"), -100, Vacation, Boris, 0}));
        QCOMPARE(db.balances(Anna, Vacation), "");
        QCOMPARE(db.balances(Boris, Vacation), "202405|-100");
    }

    // An operation is a digit for the uid and one for the fid, with 0 for all, or a word for
    // another method. In "span" Overtime is passed as done, so its March balance stays wrong and
    // its April one is corrected.
    void recomputesWhatItIsAskedFor_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("pair") << "7 3"
                              << "7|3|202403 7|3|202404";
        QTest::newRow("person") << "7 0"
                                << "7|3|202403 7|3|202404 7|5|202403 7|5|202404";
        QTest::newRow("fund") << "0 5"
                              << "7|5|202403 7|5|202404 8|5|202403 8|5|202404";
        QTest::newRow("all") << "0 0"
                             << "7|3|202403 7|3|202404 7|5|202403 7|5|202404 8|5|202403 8|5|202404";
        QTest::newRow("all of a month") << "month"
                                        << "7|3|202404 7|5|202404 8|5|202404";
        QTest::newRow("a span, one fund done") << "span"
                                               << "7|3|202403 7|3|202404 7|5|202404";
    }

    void recomputesWhatItIsAskedFor()
    {
        QFETCH(QString, operation);
        // Each month has a move of 1 and a wrong balance of 999. The true sums from February to
        // April are 1, 2 and 3, which is month - 202401, so the query below finds just the
        // corrected rows. March can be 2 only if the moves are summed, not February's 999
        // continued.
        for (const auto &[uid, fid] : {std::pair{Anna, Vacation}, {Anna, Overtime}, {Boris, Overtime}}) {
            for (const uint month : {2, 3, 4}) {
                db.addMove(uid, fid, QString("2024-0%1-05").arg(month), 1);
                db.addBalance(uid, fid, 202400 + month, 999);
            }
        }
        if (operation == "month")
            funds->updateAllFundsStatuses(at("2024-04-20"));
        else if (operation == "span")
            funds->checkUpdateFundStatuses(Anna, at("2024-03-20"), at("2024-04-20"), {Overtime});
        else
            QVERIFY(funds->recalculateFundStatuses(operation.left(1).toUInt(), operation.right(1).toUInt(), 202403));

        QTEST(
            db.rows("SELECT uid, fid, month FROM funds_status WHERE value = month - 202401 ORDER BY 1, 2, 3").join(' '),
            "corrected");
        QCOMPARE(db.count("funds_status"), 9);
    }

    void deletesBalances()
    {
        for (const uint month : {202402, 202403, 202404}) {
            db.addBalance(Anna, Vacation, month, 1);
            db.addBalance(Anna, Doctor, month, 1);
        }
        // Strictly later months go here, so just 202404. The next call includes its month:
        // Vacation's 202403 and Doctor's 202403 and 202404 make 3.
        QCOMPARE(funds->deleteGreatherFundStatuses(Anna, Vacation, 202403), 1);
        QCOMPARE(funds->deleteAllFundStatuses(Anna, 202403), 3);
        // With no move to sum, the call returns false and removes the balance left for 202402.
        QVERIFY(!funds->recalculateFundStatuses(Anna, Vacation, 202401));
        QCOMPARE(db.balances(Anna, Vacation), "");
        QCOMPARE(db.count("funds"), 3); // the tables are unlocked again
    }

    void annulsTheYearlyFunds()
    {
        db.addMove(Anna, Vacation, "2023-05-05", 40);
        db.addMove(Anna, Doctor, "2023-05-05", 30);
        db.addMove(Anna, Doctor, "2023-12-31", -30, FundMoveRecord::Annulment, 1);
        db.addMove(Anna, Doctor, "2024-01-01", 7);
        db.addMove(Boris, Doctor, "2023-05-05", 20);
        db.insert("atten_month", {{"uid", Boris}, {"month", 202401}, {"status", 2}});

        // The old year's sum is booked with the opposite sign on 1 January, 30 as -30, in place of
        // the annulment of 31 December. The 2 are Anna's and Boris's Doctor funds; Vacation is not
        // yearly.
        QCOMPARE(funds->annulFunds({2024, 1, 1}), 2);
        QCOMPARE(db.moves(Anna, Vacation), "2023-05-05|0|40");
        QCOMPARE(db.moves(Anna, Doctor), "2023-05-05|0|30 2024-01-01|0|7 2024-01-01|2|-30");
        QCOMPARE(db.balances(Anna, Doctor), "202401|7");

        // The old year is corrected to nothing; Boris's January is closed.
        db.exec("DELETE FROM funds_move WHERE day < ?", {at("2024-01-01")});
        // A closed month got its first annulment above, but this run no longer corrects it, so
        // Boris keeps -20. Anna's becomes 0 and is not deleted.
        funds->annulFunds({2024, 1, 1});
        QCOMPARE(db.moves(Anna, Doctor), "2024-01-01|0|7 2024-01-01|2|0");
        QCOMPARE(db.moves(Boris, Doctor), "2024-01-01|2|-20");
    }

    void aBatchReplacesTheDailyMovesAndKeepsEveryBalance()
    {
        db.addMove(Anna, Overtime, "2023-11-02", 60);
        db.addMove(Anna, Vacation, "2023-11-20", -100);
        db.addMove(Anna, Vacation, "2023-12-04", -100, FundMoveRecord::Daily, 1);
        db.addMove(Anna, Doctor, "2023-10-02", 500, FundMoveRecord::Entered);
        QVERIFY(funds->recalculateFundStatuses(0, 0, 202310));

        funds->batchFundMovesStart(Anna, at("2023-11-10"));
        setDay(Anna, "2023-11-13", {{Lunch, {60}}, {1001, {60}}});
        // The end deletes daily moves from 10 to 30 November that no held day renews. Vacation
        // loses that of 20 November, while that of 4 December stays and its balance rises from
        // -200 to -100.
        funds->batchFundMovesEnd(Anna, at("2023-11-30"), {});
        QCOMPARE(db.balances(Anna, Overtime), "202311|60");
        QCOMPARE(db.balances(Anna, Vacation), "202312|-100");
        QCOMPARE(db.balances(Anna, Doctor), "202310|500 202401|0");
    }

    void aBatchHoldsBackOnlyItsOwnDays()
    {
        db.addMove(Anna, Overtime, "2024-03-20", 1);
        funds->batchFundMovesStart(Anna, at("2024-03-10"));
        setDay(Anna, "2024-03-11", {{Vacation, {hm(8)}}});
        // This day lies before the batch's start and the next belongs to another person, so both
        // are written at once. Only Anna's 11 March is held.
        setDay(Anna, "2024-03-08", {{Vacation, {hm(4)}}});
        setDay(Boris, "2024-03-11", {{Vacation, {hm(8)}}});
        expect(QtWarningMsg, "uid mismatch! (uid: 8, batch: '7|2024-03-10T00:00:00-");
        funds->batchFundMovesEnd(Boris, at("2024-04-30"), {});
        QCOMPARE(db.balances(Anna, Vacation), "202403|-50");
        QCOMPARE(db.balances(Boris, Vacation), "202403|-100");

        expect(QtInfoMsg, "changing fromDay on batch");
        // The later start narrows what is deleted, not what is written: Overtime's move of 20
        // March survives, and the held 11 March is still booked, -50 - 100 = -150.
        funds->batchFundMovesEnd(Anna, at("2024-04-30"), {2024, 4, 1});
        QCOMPARE(db.balances(Anna, Vacation), "202403|-150");
        QCOMPARE(db.moves(Anna, Overtime), "2024-03-20|0|1");
    }

    void aBatchThatIsReplacedOrEndsBeforeItsStartWritesNothing()
    {
        // There is one batch at a time: Anna's start discards Boris's together with the day it
        // holds.
        for (const uint uid : {Boris, Anna}) {
            funds->batchFundMovesStart(uid, at("2024-03-10"));
            setDay(uid, "2024-03-11", {{Vacation, {hm(8)}}});
        }
        expect(QtCriticalMsg, "current batch is not valid");
        funds->batchFundMovesEnd(Anna, at("2024-03-09"), {});
        QCOMPARE(db.count("funds_move"), 0);

        // The call by name returns false unless the argument types match the method's signature.
        // The invalid end has closed the batch, so this day is written at once.
        QVERIFY(QMetaObject::invokeMethod(funds.get(), "setFundMoves", Q_ARG(uint, Anna),
                                          Q_ARG(int, int(at("2024-03-12"))), Q_ARG(uint, hm(8)), Q_ARG(int, 0),
                                          Q_ARG(ADRSumDataMap, (ADRSumDataMap{{Vacation, {hm(8)}}}))));
        QCOMPARE(db.moves(Anna, Vacation), "2024-03-12|0|-100");
    }
};

QTEST_MAIN(TestFundsRepository)
#include "tst_repository.moc"
