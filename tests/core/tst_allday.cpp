/*
 * Checks where an all-day absence is placed and how long it is, given a shift's fixed window and
 * the way its length is chosen. It also checks the end of a night shift on days when the clock
 * changes, and the debug text of a plan. All of it is plain calculation, so no application object
 * is created.
 */
#include "attencalchelper.h"
#include "grouprecord.h"
#include "testtime.h"

#include <QtTest>

namespace {

ShiftRecord shift(int entry, int leave)
{
    ShiftRecord record;
    record.fond = hm(8);
    record.fixed_entry = entry;
    record.fixed_leave = leave;
    return record;
}

} // namespace

class TestAllDay : public QObject
{
    Q_OBJECT

private slots:
    void placesTheAbsence_data()
    {
        QTest::addColumn<int>("leave");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("beginByHand");
        QTest::addColumn<int>("beginByRequest");
        // The window from 9:00 to 15:00 has its middle at 12:00, and half of 4 hours before that
        // is 10:00.
        QTest::newRow("centred in the window") << hm(15) << 0 << hm(4) << hm(4) << hm(10) << hm(10);
        // Centring 8 hours on 12:00 would begin at 8:00, before the window, so the begin is held
        // at the fixed entry.
        QTest::newRow("longer than the window") << hm(15) << 0 << 0 << hm(8) << hm(9) << hm(9);
        QTest::newRow("the window") << hm(15) << 1 << hm(4) << hm(6) << hm(9) << hm(9);
        // Centred between 9:00 and 19:00 the 8 hours begin at 10:00. An absence entered by hand
        // begins at the fixed entry instead, the one row where the two differ.
        QTest::newRow("the day fund") << hm(19) << 2 << hm(4) << hm(8) << hm(9) << hm(10);
        QTest::newRow("no window") << hm(9) << 1 << hm(4) << hm(4) << hm(9) << hm(9);
        QTest::newRow("around noon") << hm(2) << 0 << 0 << hm(8) << hm(8) << hm(8);
        // Half of 26 hours does not fit before noon, so the begin stops at 0 and does not turn
        // negative.
        QTest::newRow("longer than a day") << hm(2) << 0 << hm(26) << hm(26) << 0 << 0;
    }

    void placesTheAbsence()
    {
        QFETCH(int, leave);
        QFETCH(int, mode);
        QFETCH(int, reference);
        const PlanRecord plan = PlanRecord::fromShift(shift(hm(9), leave));

        const auto byHand = ACHelper::allDaySpan(plan, mode, reference, ACHelper::AtFixedEntry::AllButReferenceFund);
        const auto byRequest = ACHelper::allDaySpan(plan, mode, reference, ACHelper::AtFixedEntry::FixedWindowOnly);
        QTEST(int(byHand.duration), "duration");
        QTEST(int(byHand.begin), "beginByHand");
        QTEST(int(byRequest.begin), "beginByRequest");
    }

    // The leave is counted from the start of the day on which the shift begins. An ordinary day
    // gives 24 + 6 = 30 hours, the short one in March 23 + 6 = 29 and the long one in October 25 +
    // 6 = 31.
    void nightShiftEndsAfterTheLengthOfItsDay()
    {
        const ShiftRecord night = shift(hm(22), hm(6));
        QCOMPARE(int(PlanRecord::forAbsence(night, at("2024-03-30")).fixed_leave), hm(30));
        QCOMPARE(int(PlanRecord::forAbsence(night, at("2024-03-31")).fixed_leave), hm(29));
        QCOMPARE(int(PlanRecord::forAbsence(night, at("2024-10-27")).fixed_leave), hm(31));
    }

    void debugTextListsTheFields()
    {
        // The fifth value is 7 because the text lists the fields in another order than the record
        // declares them; the flag is printed as 1.
        const PlanRecord plan{1, 2, 3, 4, 7, 5, 6, 8, true, 10, 11, 12, 13};
        QCOMPARE(plan.toString(), "|1|2|3|4|5~6|7|8|1|10~11|11|12|13");
    }
};

QTEST_APPLESS_MAIN(TestAllDay)
#include "tst_allday.moc"
