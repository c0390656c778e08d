/*
 * Tests the functions that store plan days and interruptions, tell whether a day is locked and
 * mark days for recalculation. They take a connection and a label for each call and keep their
 * data in the tables cleared by init. The clock stands at noon on 2024-04-10, because marking
 * depends on what today is.
 */
#include "attendays.h"
#include "interruptionstore.h"
#include "planstore.h"
#include "testdatabase.h"
#include "testtime.h"

#include <QtTest>

class TestStores : public QObject
{
    Q_OBJECT

    static constexpr const char *label = "TestStores:";
    TestDatabase db;
    QSqlDatabase connection = db.connection();

    void addDay(const QString &date, int lock) { db.insert("atten", {{"uid", 7}, {"date", at(date)}, {"lock", lock}}); }

private slots:
    void init()
    {
        db.clear();
        Clock::fix(moment("2024-04-10 12:00"));
    }

    void planDayRevivesADeletedRowAndKeepsItsOtherColumns()
    {
        db.insert("plan", {{"uid", 7}, {"day", 100}, {"del", 1}, {"break_len", 1800}});
        QCOMPARE(loadPlanDay(connection, label, 7, 100).day, 0U);

        // The record carries 8 and 200, but the row is saved under the person 7 and day 100 given
        // as arguments.
        const PlanRecord plan{0, 8, 200, 1, 4, 2, 3, 5, false, 6};
        // MySQL counts 2 affected rows when an insert updates an existing row and 0 when it
        // changes nothing. The break of 1800 must survive the update.
        QCOMPARE(savePlanDay(connection, label, 7, 100, plan), 2);
        QCOMPARE(savePlanDay(connection, label, 7, 100, plan), 0);
        QVERIFY(loadPlanDay(connection, label, 7, 100).toString().endsWith("|7|100|1|2~3|4|5|1|6~0|0|1800|0"));
    }

    void interruptionReplacesAnOpenRecordButNoLockedOne()
    {
        const uint open = db.insert("atten_data", {{"uid", 7}, {"from", 100}, {"iid", 1}});
        const uint locked = db.insert("atten_data", {{"uid", 7}, {"from", 200}, {"iid", 1}, {"lock", 1}});
        const QString select = "SELECT `from`, iid, duration, man, request FROM atten_data ORDER BY `from`";

        // The result is the id of the written record. It is 0 if the same data is already there or
        // the record is locked, and it is empty if the write fails, as at the end of this test.
        QCOMPARE(saveInterruption(connection, label, {7, 2, 100, 60, 9}).value(), open);
        QCOMPARE(saveInterruption(connection, label, {7, 2, 100, 60, 9}).value(), 0U);
        QCOMPARE(saveInterruption(connection, label, {7, 2, 200, 60, 9}).value(), 0U);
        QCOMPARE(saveInterruptions(connection, label, {{7, 3, 100, 30}, {7, 3, 200, 30}, {7, 3, 300, 30}}), 3);
        QVERIFY(!updateInterruption(connection, label, {{"id", locked}, {"iid", 4}}));
        // The last argument restricts the update to one person; the record belongs to 7, so 8 is
        // refused.
        QVERIFY(!updateInterruption(connection, label, {{"id", open}, {"iid", 4}}, 8));
        // The record of request 9 is taken over by hand.
        QCOMPARE(db.rows(select), (QStringList{"100|3|30|1|NULL", "200|1|0|0|NULL", "300|3|30|1|NULL"}));

        db.exec("UPDATE atten_data SET request = 9 WHERE id = ?", {open});
        // The odd key tries to smuggle a second assignment into the statement. It must have no
        // effect: man stays 1 while iid changes.
        QVERIFY(updateInterruption(connection, label, {{"id", open}, {"iid", 4}, {"man` = 0, `flags", 1}}, 7));
        QCOMPARE(db.rows(select).first(), "100|4|30|1|9");

        const FailingWrites failing(db, "INSERT", "atten_data");
        QVERIFY(!saveInterruption(connection, nullptr, {7, 2, 400, 60}));
    }

    void lockedDayHoldsAllItsMoments()
    {
        // Any moment of the day finds the lock, up to 23:59, and the value 100 locks as well as 1
        // does.
        addDay("2024-03-31", 100);
        addDay("2024-04-01", 0);
        QVERIFY(!isDayLocked(connection, label, 7, at("2024-03-30 23:59")));
        QVERIFY(isDayLocked(connection, label, 7, at("2024-03-31 23:59")));
        QVERIFY(!isDayLocked(connection, label, 7, at("2024-04-01")));
        QVERIFY(!isDayLocked(connection, label, 8, at("2024-03-31")));
        // If the database cannot be asked, the day counts as locked, so a failure does not open it
        // for changes.
        QVERIFY(isDayLocked(QSqlDatabase(), nullptr, 7, at("2024-04-01")));
    }

    void marksTheOpenDaysFromADayOn_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("lastCalc");
        // States are the ok values in date order. The row of 2024-04-15 is locked and stays 1.
        // Going back 24 hours from midnight on 2024-04-01 would land on 2024-03-30 at 23:00, so
        // the day before has to be found by calendar.
        QTest::newRow("after a day of 23 hours") << "2024-04-01"
                                                 << "1 -1 1 -1"
                                                 << "2024-03-31";
        QTest::newRow("with no day before it") << "1970-01-02"
                                               << "-1 -1 1 -1"
                                               << "1970-01-01 01:00";
        QTest::newRow("today") << "2024-04-10"
                               << "1 1 1 -1"
                               << "2024-04-09";
        // For a future day lastCalc goes back to the day before today, not to the day before the
        // given one.
        QTest::newRow("in the future") << "2024-04-20"
                                       << "1 1 1 -1"
                                       << "2024-04-09";
    }

    void marksTheOpenDaysFromADayOn()
    {
        QFETCH(QString, day);
        QFETCH(QString, states);
        QFETCH(QString, lastCalc);
        db.insert("people", {{"uid", 7}, {"lastCalc", at("2024-04-30")}});
        addDay("2024-03-31", 0);
        addDay("2024-04-01", 0);
        addDay("2024-04-15", 1);
        addDay("2024-04-20", 0);

        // The function returns the number of days it marked, which equals the count of -1 in
        // states.
        QCOMPARE(markUncalculated(connection, label, 7, at(day)), states.count("-1"));
        QCOMPARE(db.rows("SELECT ok FROM atten ORDER BY `date`").join(' '), states);
        // A later day must not move lastCalc forward again: in the first case it stays at
        // 2024-03-31.
        markUncalculated(connection, label, 7, at("2024-04-25"));
        QCOMPARE(db.value("SELECT lastCalc FROM people").toUInt(), at(lastCalc));
    }
};

QTEST_GUILESS_MAIN(TestStores)
#include "tst_stores.moc"
