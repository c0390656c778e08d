/*
 * Tests checkNegativeFund(), which foretells the balances that new absences would leave and
 * refuses those that overdraw a protected fund. init() rebuilds the same stored balances and moves
 * before each test and each data row; a test then adds its own rows, passes absences through
 * check() and compares the outcome or the balance per person. Vacation is counted in hundredths of
 * a day, so eight hours of an eight-hour day draw 100. Without new absences Anna ends 2024 with
 * 707, the number from which her expected balances are derived.
 */
#include "fundcheck.h"
#include "fundfixture.h"
#include "transaction.h"

#include <QtTest>

class TestFundCheck : public QObject
{
    Q_OBJECT

    FundFixture db;

    // The last field is the fund of the day, fixed at eight hours, so a duration of hm(4) draws
    // 50.
    static FundAbsence dayOff(uint uid, const QString &from, uint duration = hm(8))
    {
        return {uid, at(from), duration, hm(8)};
    }

    FundCheck check(const QVector<FundAbsence> &absences, const QString &end = "2024-07-01", uint iid = Vacation) const
    {
        return checkNegativeFund(db.connection(), iid, absences, at(end));
    }

private slots:
    void init()
    {
        db.reset();
        // An older balance that must lose to the one of January 2024; if it were used or added,
        // every result for Anna would be far too high.
        db.addBalance(Anna, Vacation, 202311, 9999);
        db.addBalance(Anna, Vacation, 202401, 1000);
        db.addMove(Anna, Vacation, "2024-03-01", -100);
        // Locked, yet an absence on the same day still replaces it.
        db.addMove(Anna, Vacation, "2024-03-05", -100, FundMoveRecord::Daily, 1);
        db.addMove(Anna, Vacation, "2024-03-05", 7, FundMoveRecord::Entered);
        // 1000 - 100 - 100 + 7. The move of 31 December is not in any stored balance and has to be
        // added to reach 707.
        db.addBalance(Anna, Vacation, 202403, 807);
        db.addMove(Anna, Vacation, "2024-12-31", -100);
        // A credit of the next year, which must not cover a shortage in 2024.
        db.addMove(Anna, Vacation, "2025-01-01", 2500, FundMoveRecord::Entered);
    }

    // Runs after every row and fails it if the check has left a connection of its own registered.
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList{db.name()}); }

    void computesTheBalanceAtTheEndOfTheYear_data()
    {
        QTest::addColumn<QStringList>("halfDays");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("balance");
        QTest::newRow("a new day") << QStringList{"2024-03-20 08:00"} << "2024-03-20" << 657;
        QTest::newRow("in a later month") << QStringList{"2024-07-01 08:00"} << "2024-07-01" << 657;
        // The stored daily move of -100 gives way to -50, while the entered 7 of that day stays:
        // 707 + 100 - 50.
        QTest::newRow("in place of a stored move") << QStringList{"2024-03-05 08:00"} << "2024-03-05" << 757;
        // Both halves count, 707 - 50 - 50; the second must not replace the first.
        QTest::newRow("twice on a day") << QStringList{"2024-07-01 08:00", "2024-07-01 12:00"} << "2024-07-01" << 607;
        // The day in March is handled although it comes after July in the list: 707 - 50 for July,
        // then + 100 - 50 for 5 March.
        QTest::newRow("out of order") << QStringList{"2024-07-01 08:00", "2024-03-05 08:00"} << "2024-07-01" << 707;
        // The check ends in 2025, but the 2500 credited there does not hide the lower balance at
        // the end of 2024.
        QTest::newRow("ending in the new year, which lends nothing to the old")
            << QStringList{"2024-12-30 08:00"} << "2025-01-01" << 657;
    }

    void computesTheBalanceAtTheEndOfTheYear()
    {
        QFETCH(QStringList, halfDays);
        QFETCH(QString, end);
        QVector<FundAbsence> absences;
        for (const QString &from : halfDays)
            absences.append(dayOff(Anna, from, hm(4)));
        QTEST(check(absences, end).balances[Anna], "balance");
    }

    void countsWhatIsWrittenButNotCalculated_data()
    {
        QTest::addColumn<QString>("lastCalc");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("balance");
        // Without a record, the day of the stored move of 31 December draws nothing until it is calculated.
        QTest::newRow("a record after the last day done") << "2024-03-31"
                                                          << ""
                                                          << "2024-04-10 08:00" << 4 << 707;
        // The day is already calculated, so its record is not drawn a second time: 707 less 50 for
        // the absence in July.
        QTest::newRow("a record of a day done") << "2024-12-31"
                                                << ""
                                                << "2024-04-10 08:00" << 8 << 657;
        // The mark sets aside the stored -100 of 1 March, and no record takes its place: 707 + 100
        // - 50.
        QTest::newRow("a marked day without its record") << "2024-12-31"
                                                         << "2024-03-01"
                                                         << "" << 0 << 757;
        // Here four recorded hours take the place of the stored move, which leaves 757 - 50.
        QTest::newRow("a marked day by its record") << "2024-12-31"
                                                    << "2024-03-01"
                                                    << "2024-03-01 08:00" << 4 << 707;
    }

    // Moves on days up to lastCalc count as stored; later days count by their records. In the
    // first row 807 is left without the move of December, then 50 goes for April and 50 for July.
    void countsWhatIsWrittenButNotCalculated()
    {
        QFETCH(QString, lastCalc);
        QFETCH(QString, marked);
        QFETCH(QString, record);
        QFETCH(int, hours);
        db.exec("UPDATE people SET lastCalc = ?", {at(lastCalc)});
        // The value -1 in ok marks a day for calculation again, even if it lies before lastCalc.
        if (!marked.isEmpty())
            db.insert("atten", {{"uid", Anna}, {"date", at(marked)}, {"ok", -1}});
        if (!record.isEmpty()) {
            db.insert("atten_data", {{"uid", Anna}, {"iid", Vacation}, {"from", at(record)}, {"duration", hm(hours)}});
            // Without a plan the record would have no length of day to be measured by and would
            // draw nothing.
            db.insert("plan", {{"uid", Anna}, {"day", at(record.left(10))}, {"fond", hm(8)}});
        }
        // The absence in July is always there, because an empty list would not be computed at all.
        QTEST(check({dayOff(Anna, "2024-07-01 08:00", hm(4))}).balances[Anna], "balance");
    }

    void measuresEveryDayByOneRule_data()
    {
        QTest::addColumn<bool>("stored");  // a record that the calculation has yet to draw, or one to be written
        QTest::addColumn<int>("written");  // hours of the plan that the write stores for the day
        QTest::addColumn<int>("planned");  // hours of the day's stored plan; -1 for none
        QTest::addColumn<int>("ownShift"); // hours of the first shift of Anna's group; -1 for no group
        QTest::addColumn<int>("drawn");    // hundredths of a day, by four hours
        for (const bool stored : {false, true}) {
            const char *kind = stored ? "stored" : "new";
            // Only a new absence carries the plan of its own write. Its four hours outrank the
            // stored eight, so four hours off are a whole day, 100 and not 50.
            if (!stored)
                QTest::addRow("%s, by the plan that the write stores", kind) << stored << 4 << 8 << 8 << 100;
            QTest::addRow("%s, by the day's plan", kind) << stored << 0 << 8 << 4 << 50;
            // A stored plan of 0 is an answer in itself and must not fall through to the group's
            // shift.
            QTest::addRow("%s, a planned day off draws nothing", kind) << stored << 0 << 0 << 4 << 0;
            QTest::addRow("%s, no plan, by the group's shift", kind) << stored << 0 << -1 << 4 << 100;
            QTest::addRow("%s, no fund at all draws nothing", kind) << stored << 0 << -1 << -1 << 0;
        }
    }

    void measuresEveryDayByOneRule()
    {
        QFETCH(bool, stored);
        QFETCH(int, written);
        QFETCH(int, planned);
        QFETCH(int, ownShift);
        QFETCH(int, drawn);
        const QString day = "2024-07-02";
        if (planned >= 0)
            db.insert("plan", {{"uid", Anna}, {"day", at(day)}, {"fond", hm(planned)}});
        if (ownShift >= 0) {
            db.insert("groups", {{"gid", 1}, {"shifts", 1}});
            db.insert("shifts", {{"gid", 1}, {"shift", 1}, {"fond", hm(ownShift)}});
            db.exec("UPDATE people SET gid = 1");
        }

        // Without anything new, Anna ends the year with 707, or with 807 while the calculation has yet to draw the
        // move of 31 December.
        QVector<FundAbsence> absences{{Anna, at(day + " 08:00"), hm(4), uint(hm(written))}};
        // The last calculated day is put before 2 July, so the record there is still to be drawn.
        // The absence passed in has no length: it draws nothing, but keeps the list from being
        // empty.
        if (stored) {
            db.exec("UPDATE people SET lastCalc = ?", {at("2024-06-30")});
            db.insert("atten_data",
                      {{"uid", Anna}, {"iid", Vacation}, {"from", at(day + " 08:00")}, {"duration", hm(4)}});
            absences = {dayOff(Anna, "2024-07-01 08:00", 0)};
        }
        const FundCheck result = check(absences);
        QVERIFY(result.passed());
        QCOMPARE(result.balances.at(Anna), (stored ? 807 : 707) - drawn);
    }

    void aFundInHoursNeedsNoDayFund()
    {
        // The fixture leaves this fund unprotected, and an unprotected fund passes without being
        // tested.
        db.exec("UPDATE funds SET noNegative = 1 WHERE fid = ?", {Doctor});
        db.addBalance(Anna, Doctor, 202401, hm(4));
        // The day fund is 0 and no plan is stored, yet four hours can be taken from a balance of
        // four hours.
        QVERIFY(check({{Anna, at("2024-07-02 08:00"), hm(4), 0}}, "2024-07-02", Doctor).passed());
    }

    void aYearlyFundCountsItsOwnYear_data()
    {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<int>("granted");
        QTest::addColumn<bool>("annulled");
        QTest::addColumn<int>("balance");
        const QStringList january{"2024-01-15"};
        QTest::newRow("before the annulment") << january << 100 << false << 0;
        QTest::newRow("before the annulment, a hundredth short") << january << 99 << false << -1;
        // The stored balance of January already leaves out the old year, so the annulment must not
        // be taken off again.
        QTest::newRow("after the annulment") << january << 100 << true << 0;
        QTest::newRow("across the new year") << QStringList{"2023-12-29", "2024-01-15"} << 100 << false << 0;
        // Each year is balanced on its own: 2023 ends at 100 - 200 and 2024 at 0. The lower one is
        // reported, so a sound new year does not hide the old one.
        QTest::newRow("across the new year, a day too many")
            << QStringList{"2023-12-28", "2023-12-29", "2024-01-15"} << 100 << false << -100;
    }

    void aYearlyFundCountsItsOwnYear()
    {
        QFETCH(QStringList, days);
        QFETCH(int, granted);
        QFETCH(bool, annulled);
        // Boris had one day left of 2023 and is granted the days of 2024.
        db.exec("UPDATE funds SET annulYearly = 1 WHERE fid = ?", {Vacation});
        db.addMove(Boris, Vacation, "2023-01-01", 100, FundMoveRecord::Entered);
        db.addBalance(Boris, Vacation, 202301, 100);
        db.addMove(Boris, Vacation, "2024-01-01", granted, FundMoveRecord::Entered);
        // The day left over from 2023 is taken away by a move of its own kind.
        if (annulled)
            db.addMove(Boris, Vacation, "2024-01-01", -100, FundMoveRecord::Annulment);
        // The same with and without the annulment: the balance of a yearly fund starts afresh in
        // January.
        db.addBalance(Boris, Vacation, 202401, granted);

        QVector<FundAbsence> absences;
        for (const QString &day : days)
            absences.append(dayOff(Boris, day + " 08:00"));
        QTEST(check(absences, days.last()).balances[Boris], "balance");
    }

    void aFundThatLendsToTheNextYearCountsTheLaterYears_data()
    {
        QTest::addColumn<QStringList>("laterDays");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<int>("balance");
        QTest::newRow("a calculated day of the next year") << QStringList{"2025-02-03"} << true << 0;
        // 200 - 100 in July - 200 in February: the shortage shows only in 2025, but it is the new
        // absence that causes it.
        QTest::newRow("two calculated days of the next year")
            << QStringList{"2025-02-03", "2025-02-04"} << true << -100;
        QTest::newRow("a written day two years on") << QStringList{"2026-02-03"} << false << 0;
        QTest::newRow("two written days two years on") << QStringList{"2026-02-03", "2026-02-04"} << false << -100;
    }

    void aFundThatLendsToTheNextYearCountsTheLaterYears()
    {
        QFETCH(QStringList, laterDays);
        QFETCH(bool, calculated);
        // Boris has two days, and leave of later years is already his.
        db.addBalance(Boris, Vacation, 202401, 200);
        // The fixture's lastCalc lies in 2030, so without this the records of 2026 would pass for
        // calculated days and be ignored.
        if (!calculated)
            db.exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {at("2024-06-14"), Boris});
        for (const QString &day : laterDays) {
            if (calculated) {
                db.addMove(Boris, Vacation, day, -100);
                continue;
            }
            db.insert("atten_data",
                      {{"uid", Boris}, {"iid", Vacation}, {"from", at(day + " 08:00")}, {"duration", hm(8)}});
            // Eight hours of a planned eight draw 100, the same as the stored move in the other
            // branch.
            db.insert("plan", {{"uid", Boris}, {"day", at(day)}, {"fond", hm(8)}});
        }
        QTEST(check({dayOff(Boris, "2024-07-01 08:00")}).balances[Boris], "balance");
    }

    void countsThePeopleWhoWouldOverdraw()
    {
        // Boris has no balance and person 9 is not in the database, so both overdraw; Anna still
        // has 607. UINT_MAX seconds, multiplied by 100 in 32 bits, would wrap, and so must be
        // computed in a wider type to be refused reliably.
        const FundCheck result =
            check({dayOff(Boris, "2024-07-01"), dayOff(Anna, "2024-07-01"), dayOff(9, "2024-07-01", UINT_MAX)});
        QCOMPARE(result.outcome, FundCheck::Negative);
        QCOMPARE(result.refusedPeople, 2);
        QCOMPARE(result.balances.at(Boris), -100);
    }

    void testsOnlyAProtectedFund()
    {
        QVERIFY(check({dayOff(Boris, "2024-07-01")}, "2024-07-01", Doctor).passed());
        // Protection is looked at before the list: no absences pass here, while the protected fund
        // below reports NoAbsences.
        QVERIFY(check({}, "2024-07-01", Lunch).passed());
        QCOMPARE(check({}).outcome, FundCheck::NoAbsences);
    }

    void refusesWhatItCannotCompute()
    {
        db.exec("RENAME TABLE funds_status TO away");
        // Has to be announced before the call; the test also fails if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("load from \\[funds_status\\] failed"));
        const FundCheck result = check({dayOff(Anna, "2024-07-01")});
        // The table gets its name back before anything is compared, since a failed comparison
        // leaves the function at once and later tests need the table.
        db.exec("RENAME TABLE away TO funds_status");
        QCOMPARE(result.outcome, FundCheck::Failed);
        // A person whose balance cannot be read counts as refused.
        QCOMPARE(result.refusedPeople, 1);
    }

    void leavesTheCallersTransactionAloneAndNoConnectionBehind()
    {
        const QString connections = "SELECT COUNT(*) FROM information_schema.processlist WHERE db = DATABASE()";
        {
            Transaction transaction(db.connection());
            db.exec("UPDATE funds_move SET value = -5000");
            // Passes only if the check does not see the uncommitted values: with the move of
            // December at -5000 Anna would be far below zero.
            QVERIFY(check({dayOff(Anna, "2024-07-01")}).passed());
            // All five moves still hold the new value, so the check has not rolled the transaction
            // back. The count of 0 after the block shows that it has not committed it either.
            QCOMPARE(db.count("funds_move", "value = -5000"), 5);
        }
        QCOMPARE(db.count("funds_move", "value = -5000"), 0);
        // The server may list a closed connection for a moment longer, so the count is repeated
        // until only the fixture's own is left.
        QTRY_COMPARE(db.value(connections).toInt(), 1);
    }
};

QTEST_MAIN(TestFundCheck)
#include "tst_check.moc"
