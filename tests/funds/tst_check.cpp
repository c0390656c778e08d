#include "fundcheck.h"
#include "fundfixture.h"
#include "transaction.h"

#include <QtTest>

class TestFundCheck : public QObject
{
    Q_OBJECT

    FundFixture db;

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
        db.addBalance(Anna, Vacation, 202311, 9999);
        db.addBalance(Anna, Vacation, 202401, 1000);
        db.addMove(Anna, Vacation, "2024-03-01", -100);
        db.addMove(Anna, Vacation, "2024-03-05", -100, FundMoveRecord::Daily, 1);
        db.addMove(Anna, Vacation, "2024-03-05", 7, FundMoveRecord::Entered);
        db.addBalance(Anna, Vacation, 202403, 807);
        db.addMove(Anna, Vacation, "2024-12-31", -100);
        db.addMove(Anna, Vacation, "2025-01-01", 2500, FundMoveRecord::Entered);
    }

    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList{db.name()}); }

    void computesTheBalanceAtTheEndOfTheYear_data()
    {
        QTest::addColumn<QStringList>("halfDays");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("balance");
        QTest::newRow("a new day") << QStringList{"2024-03-20 08:00"} << "2024-03-20" << 657;
        QTest::newRow("in a later month") << QStringList{"2024-07-01 08:00"} << "2024-07-01" << 657;
        QTest::newRow("in place of a stored move") << QStringList{"2024-03-05 08:00"} << "2024-03-05" << 757;
        QTest::newRow("twice on a day") << QStringList{"2024-07-01 08:00", "2024-07-01 12:00"} << "2024-07-01" << 657;
        QTest::newRow("out of order") << QStringList{"2024-07-01 08:00", "2024-03-05 08:00"} << "2024-07-01" << 707;
        QTest::newRow("ending in the new year") << QStringList{"2024-12-30 08:00"} << "2025-01-01" << 3157;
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

    void countsThePeopleWhoWouldOverdraw()
    {
        const FundCheck result =
            check({dayOff(Boris, "2024-07-01"), dayOff(Anna, "2024-07-01"), dayOff(9, "2024-07-01", UINT_MAX)});
        QCOMPARE(result.outcome, FundCheck::Negative);
        QCOMPARE(result.refusedPeople, 2);
        QCOMPARE(result.balances.at(Boris), -100);
    }

    void testsOnlyAProtectedFund()
    {
        QVERIFY(check({dayOff(Boris, "2024-07-01")}, "2024-07-01", Doctor).passed());
        QVERIFY(check({}, "2024-07-01", Lunch).passed());
        QCOMPARE(check({}).outcome, FundCheck::NoAbsences);
    }

    void refusesWhatItCannotCompute()
    {
        db.exec("RENAME TABLE funds_status TO away");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("load from \\[funds_status\\] failed"));
        const FundCheck result = check({dayOff(Anna, "2024-07-01")});
        db.exec("RENAME TABLE away TO funds_status");
        QCOMPARE(result.outcome, FundCheck::Failed);
        QCOMPARE(result.refusedPeople, 1);
    }

    void leavesTheCallersTransactionAloneAndNoConnectionBehind()
    {
        const QString connections = "SELECT COUNT(*) FROM information_schema.processlist WHERE db = DATABASE()";
        {
            Transaction transaction(db.connection());
            db.exec("UPDATE funds_move SET value = -5000");
            QVERIFY(check({dayOff(Anna, "2024-07-01")}).passed());
            QCOMPARE(db.count("funds_move", "value = -5000"), 5);
        }
        QCOMPARE(db.count("funds_move", "value = -5000"), 0);
        QTRY_COMPARE(db.value(connections).toInt(), 1);
    }
};

QTEST_MAIN(TestFundCheck)
#include "tst_check.moc"
