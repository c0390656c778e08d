/*
 * Checks the monthly sums at three levels: stored ones read by AttenMonthLoader, interruptions
 * summed by type in InterSumModel, and totals that AttendanceSummary forms from loaded days. Each
 * test starts from an empty database and a clock fixed on Thursday 14 March 2024. The summary
 * tests share one sample week, chosen so that each day can be recognised in the totals, and
 * recalculate after every changed switch.
 */
#include "attendancesqlmodel.h"
#include "attendancesummary.h"
#include "attenmonthloader.h"
#include "days.h"
#include "intersummodel.h"

#include <QtTest>

using Key = AttendanceSumsKeys;

class TestSums : public QObject
{
    Q_OBJECT

    static constexpr uint uid = 7;

    TestDatabase db;
    AttendanceSqlModel days;

    /// Four days of eight hours, a free holiday on the Wednesday and one on the Saturday, with work on both.
    void loadWeek()
    {
        const auto work = [&](const char *date, int saldo, int wta) {
            insertDay(db, uid, date,
                      {{"fond", hm(8)}, {"work", hm(9)}, {"saldo", saldo}, {"wta", wta}, {"vouchers", 1}});
        };
        work("2024-03-11", hm(1), hm(1));
        work("2024-03-12", hm(2), -hm(0, 30));
        insertDay(db, uid, "2024-03-13",
                  {{"hid", 1}, {"freeDay", 1}, {"work", hm(2)}, {"total", hm(2)}, {"saldo", hm(4)}});
        work("2024-03-14", hm(5), hm(0, 10));
        work("2024-03-15", hm(6), 0);
        // The 99 is a marker: it would stand out at once if the Saturday's saldo reached a total.
        insertDay(db, uid, "2024-03-16", {{"hid", 1}, {"freeDay", 1}, {"work", hm(3)}, {"saldo", hm(99)}});
        // The Sunday's 50 hours likewise must appear in no sum; its ok value keeps the day out.
        insertDay(db, uid, "2024-03-17", {{"ok", 0x40}, {"work", hm(50)}});
        days.setDB(db.connection());
        days.uid = uid;
        days.to = int(at("2024-04-01"));
        days.refresh();
    }

    static QList<int> sums(AttendanceSummary &summary, const QList<Key> &keys)
    {
        // Recalculates each time, so changed switches take effect and a repeated call must not add
        // to the old sums.
        summary.calculateSums();
        QList<int> values;
        for (Key key : keys)
            values += summary.getSum(key);
        return values;
    }

private slots:
    void init()
    {
        Clock::fix(moment("2024-03-14 10:00"));
        db.clear();
    }

    void storedSumsComeUnderThePagesNames()
    {
        AttenMonthLoader::database = db.connection();
        db.insert("atten_month", {{"uid", uid},
                                  {"month", 202403},
                                  {"saldo", 1},
                                  {"totalSaldo", 2},
                                  {"holidays", 3},
                                  {"holidayFond", 4},
                                  {"day6sum", 5},
                                  {"day7sum", 6},
                                  {"days", 3},
                                  {"fond", 100},
                                  {"night", QVariant()},
                                  {"acv", "text"}});
        QString acv;
        // A value that load never returns in this test, so an untouched result would show.
        int result = 9;
        const QHash<QString, int> sums = AttenMonthLoader::load(uid, 202403, &acv, &result);
        // Some columns change names: the stored saldo becomes realSaldo and totalSaldo becomes
        // saldo. Others are computed: weekends is 5 + 6 = 11, avgDayFund is 100 / 3 = 33, and a
        // NULL night becomes 0.
        const QHash<QString, int> expected{{"realSaldo", 1}, {"saldo", 2},       {"holidaysCount", 3}, {"holidays", 4},
                                           {"weekends", 11}, {"avgDayFund", 33}, {"night", 0}};
        for (auto sum = expected.begin(); sum != expected.end(); ++sum)
            QCOMPARE(sums.value(sum.key(), -1), sum.value());
        QCOMPARE(acv, "text");
        QCOMPARE(result, 1);

        QVERIFY(AttenMonthLoader::load(uid, 202404, nullptr, &result).isEmpty());
        // The result is 1 for a month found, 0 for none and -1 for an SQL error; the returned hash
        // is empty in both latter cases.
        QCOMPARE(result, 0);
        AttenMonthLoader::database = QSqlDatabase();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^AttenMonthLoader::load\\(7, 202403\\) - SQL ERROR"));
        QVERIFY(AttenMonthLoader::load(uid, 202403, nullptr, &result).isEmpty());
        QCOMPARE(result, -1);
    }

    void interruptionsAreSummedByType_data()
    {
        QTest::addColumn<bool>("allIids");
        QTest::addColumn<bool>("hidePseudo");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("total");
        QTest::newRow("as on the page") << false << false
                                        << QStringList{"Lekár|03:00|L", "penalizácia|00:30|!!", "???|00:10|?"}
                                        << hm(3, 40);
        QTest::newRow("all real types") << true << true << QStringList{"Práca|08:00|P", "Lekár|03:00|L"} << hm(11);
    }

    void interruptionsAreSummedByType()
    {
        db.insert("inters", {{"iid", 1}, {"name", "Práca"}, {"shortcut", "P"}});
        db.insert("inters", {{"iid", 3}, {"name", "Lekár"}, {"shortcut", "L"}, {"saldo", 1}});
        const auto record = [&](uint iid, const char *from, int duration, int deleted = 0, uint person = uid) {
            db.insert("atten_data",
                      {{"uid", person}, {"iid", iid}, {"from", at(from)}, {"duration", duration}, {"del", deleted}});
        };
        // Inserted in a different order from the one expected in the rows.
        record(1007, "2024-03-02", hm(0, 10));
        record(1002, "2024-03-03", hm(0, 30));
        record(1, "2024-03-04", hm(8));
        record(3, "2024-03-01", hm(1));
        // A record belongs to the month in which it begins. This one counts in full, though it
        // runs past midnight into April, while the one from 29 February is left out: 1 + 2 = 3
        // hours.
        record(3, "2024-03-31 23:00", hm(2));
        record(3, "2024-02-29 23:00", hm(4));
        record(3, "2024-04-01", hm(4));
        record(3, "2024-03-05", hm(4), 1);
        record(3, "2024-03-05", hm(4), 0, uid + 1);

        QFETCH(bool, allIids);
        QFETCH(bool, hidePseudo);
        // Makes MySQL reject a query that selects columns neither grouped nor aggregated, so the
        // model's query has to work under the strict rule.
        db.exec("SET sql_mode = CONCAT(@@sql_mode, ',ONLY_FULL_GROUP_BY')");
        InterSumModel model(allIids);
        model.setDB(db.connection());
        model.setHidePseudoInters(hidePseudo);
        model.uid = uid;
        model.from = int(at("2024-03-01"));
        // The upper bound is exclusive: the record of 1 April at midnight is not counted.
        model.to = int(at("2024-04-01"));
        model.refresh();

        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto text = [&](int column) { return model.index(row, column).data().toString(); };
            rows +=
                text(InterSumModel::Name) + '|' + text(InterSumModel::Duration) + '|' + text(InterSumModel::Shortcut);
        }
        QTEST(rows, "rows");
        QTEST(int(model.totalSum), "total");
        // Only Lekár has saldo set, so its 3 hours are the result in both data rows.
        QCOMPARE(model.getOveralSaldoSum(), uint(hm(3)));
    }

    void summaryOfNoDays()
    {
        AttendanceSqlModel empty;
        AttendanceSummary summary(&empty);
        summary.setOveralSaldoSum(hm(2));
        summary.setSaldoMode(AttendanceSummary::WorkedMinusFund);
        // Without days the smallest fund stays at -1, the average is 0 with no division by zero,
        // and the saldo is just the sum passed in.
        QCOMPARE(sums(summary, {Key::minDayFund, Key::avgDayFund, Key::saldo, Key(29)}), (QList{-1, 0, hm(2), 0}));
    }

    void summaryAddsUpTheDays()
    {
        loadWeek();
        AttendanceSummary summary(&days);
        // Work is 4 × 9 + 2 + 3 = 41 hours: four workdays, the Wednesday holiday and the Saturday.
        QCOMPARE(sums(summary, {Key::work, Key::workdays, Key::weekends, Key::workdaysCount, Key::vouchers}),
                 (QList{hm(41), hm(36), hm(3), 4, 4}));
        // The month has 4 × 8 = 32 hours, the week 5 × 8 = 40. Holidays have no fund, hence the
        // minimum of 0, but they do not lower the average: 32 / 4 = 8.
        QCOMPARE(sums(summary, {Key::monthFund, Key::weekFund, Key::minDayFund, Key::avgDayFund, Key::maxDayFund}),
                 (QList{hm(32), hm(40), 0, hm(8), hm(8)}));
        // The saldo matches Friday's value and is no sum of the days; curSaldo matches
        // Wednesday's, the last day before the clock's. The wta adds up to 1:00 − 0:30 + 0:10 =
        // 0:40, with gains and losses also kept apart.
        QCOMPARE(sums(summary, {Key::saldo, Key::curSaldo, Key::wta, Key::wta_p, Key::wta_m}),
                 (QList{hm(6), hm(4), hm(0, 40), hm(1, 10), hm(0, 30)}));
    }

    void summaryCountsHolidaysByItsSwitches()
    {
        loadWeek();
        AttendanceSummary summary(&days);
        const QList<Key> keys{Key::holidaysCount, Key::holidays, Key::holidaysWorked, Key::monthFund};
        // Both holidays are counted, but only the Wednesday brings hours: 8 of fund and 2 worked.
        QCOMPARE(sums(summary, keys), (QList{2, hm(8), hm(2), hm(32)}));
        summary.setHolidayBonus(true);
        summary.holidayIntoFund = true;
        // The bonus adds the Saturday's 3 worked hours (2 + 3 = 5), the other switch the
        // Wednesday's fund (32 + 8 = 40).
        QCOMPARE(sums(summary, keys), (QList{2, hm(8), hm(5), hm(40)}));
        summary.setHolidayBonus(false);
        summary.holidayInWeekendIntoFund = true;
        // The switches build on each other, as holidayIntoFund is still on: 32 + 16 = 48. The
        // Saturday's work stays counted without the bonus.
        QCOMPARE(sums(summary, keys), (QList{2, hm(16), hm(5), hm(48)}));
        summary.holidayWithoutFund = true;
        // Clears only the holiday hours; the month's fund keeps its 48.
        QCOMPARE(sums(summary, keys), (QList{2, 0, hm(5), hm(48)}));
    }

    void summaryFormsTheSaldoAgainstTheReferenceWeek()
    {
        loadWeek();
        AttendanceSummary summary(&days);
        summary.refDayFund = hm(7);
        const QList<Key> keys{Key::workdaysRefCount, Key::refMonthFund, Key::refWeekFund, Key::plan_saldo};
        // Four workdays of 7 hours make 28, and the plan exceeds that by 32 − 28 = 4.
        QCOMPARE(sums(summary, keys), (QList{4, hm(28), hm(35), hm(4)}));
        uchar mode = 0;
        // Modes 0 to 3 in turn: stored saldo plus plan_saldo, 6 + 4; work minus fund, 41 − 32;
        // work minus reference fund, 41 − 28; the stored saldo alone, 6.
        for (int saldo : {hm(10), hm(9), hm(13), hm(6)}) {
            summary.setSaldoMode(mode++);
            QCOMPARE(sums(summary, {Key::saldo}), QList{saldo});
        }
        summary.setHAWD(true);
        // The Wednesday holiday now counts as a reference day, the Saturday does not: 5 × 7 = 35,
        // and 32 − 35 = −3.
        QCOMPARE(sums(summary, keys), (QList{5, hm(35), hm(35), -hm(3)}));
    }
};

QTEST_MAIN(TestSums)
#include "tst_sums.moc"
