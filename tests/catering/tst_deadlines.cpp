/*
 * Checks when the catering page stops taking orders, by posting the order form at a chosen moment
 * and comparing both the answer's message and the stored orders. A table of moments covers a
 * single supplier's deadline, with and without the skipping of free days; two further tests cover
 * forms that mix suppliers, and administrators. All tests share one Canteen, so each has to begin
 * with open().
 */
#include "canteen.h"

#include <QtTest>

class TestDeadlines : public QObject
{
    Q_OBJECT

    Canteen site;

private slots:
    void closesOrdersAtTheDeadline_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("mealDay");
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QString>("deadline");
        QTest::addColumn<QString>("skipSetting");
        QTest::addColumn<bool>("allowed");
        // Takes days without the year, which is 2024 throughout. A missing meal day stays a null
        // string instead of turning into "2024-".
        const auto row = [](const char *name, const QString &now, const QString &mealDay, int daysAhead,
                            const char *deadline, const char *skipSetting, bool allowed) {
            QTest::newRow(name) << "2024-" + now << (mealDay.isEmpty() ? QString() : "2024-" + mealDay) << daysAhead
                                << deadline << skipSetting << allowed;
        };
        // The key is the supplier's ID, here that of the Kitchen, which supplies the food in this
        // test.
        const char *skips = "{\"1\": true}";

        // 11 March is a Monday. Friday 29 March, Monday 1 April and Wednesday 1 May are holidays, and the clocks change
        // between the first two. On a free day a skipping supplier's deadline is met up to its time of day.
        row("the day before the last", "03-11 23:59", "03-13", 1, "10:00", "", true);
        // The meal on the 13th with one day ahead closes on the 12th at 10:00. The moment itself
        // is already too late, as the next row shows.
        row("the last millisecond", "03-12 09:59:59.999", "03-13", 1, "10:00", "", true);
        row("on the stroke", "03-12 10:00", "03-13", 1, "10:00", "", false);
        row("the morning after", "03-13 06:00", "03-13", 1, "10:00", "", false);
        row("on the meal's own day", "03-13 09:00", "03-13", 0, "10:00", "", true);
        // Without a time of day, orders close as the last day begins: 23:59 on the 11th passes and
        // 00:00 on the 12th does not.
        row("no time, ahead", "03-11 23:59", "03-13", 1, nullptr, "", true);
        row("no time, last day", "03-12 00:00", "03-13", 1, nullptr, "", false);
        row("no meal day", "03-11 09:00", "", 1, "10:00", skips, false);
        row("Sunday counts", "03-17 09:00", "03-18", 1, "10:00", "", true);
        // The day before Monday the 18th is a Sunday, so the deadline moves back to Friday the
        // 15th at 10:00.
        row("Sunday moves to Friday, in time", "03-15 09:00", "03-18", 1, "10:00", skips, true);
        row("Sunday moves to Friday, late", "03-15 10:00", "03-18", 1, "10:00", skips, false);
        // Tuesday's meal closes on Monday at 10:00. An order from Saturday is judged as if made on
        // Monday at the same time of day, so 09:00 passes and 15:00 is late, though Monday is
        // still to come.
        row("Saturday morning is Monday's", "03-16 09:00", "03-19", 1, "10:00", skips, true);
        row("Saturday afternoon is Monday's, late", "03-16 15:00", "03-19", 1, "10:00", skips, false);
        row("Saturday afternoon without skipping", "03-16 15:00", "03-19", 1, "10:00", "", true);
        // Going back from 2 April passes the holiday on Monday, the weekend and the holiday on
        // Friday, and ends on Thursday 28 March.
        row("back over holidays, in time", "03-28 09:00", "04-02", 1, "10:00", skips, true);
        row("back over holidays, late", "03-28 10:00", "04-02", 1, "10:00", skips, false);
        // The deadline is Tuesday 2 April at 10:00, and Friday the 29th counts as that Tuesday.
        row("forward over holidays, in time", "03-29 09:00", "04-03", 1, "10:00", skips, true);
        row("forward over holidays, late", "03-29 11:00", "04-03", 1, "10:00", skips, false);
        row("over holidays, late", "04-02 10:00", "04-03", 1, "10:00", skips, false);
        // The deadline is 2 May at 00:00:01. The holiday's 15:00 counts as 15:00 on 2 May and is
        // late, while 23:00 on the working day before the holiday passes.
        row("just after midnight, on the holiday before", "05-01 15:00", "05-03", 1, "00:00:01", skips, false);
        row("just after midnight, the evening before", "04-30 23:00", "05-03", 1, "00:00:01", skips, true);
        row("just after midnight, on the stroke", "05-02 00:00:01", "05-03", 1, "00:00:01", skips, false);
        row("a holiday counts", "04-01 09:00", "04-02", 1, "10:00", "", true);
        // None of these settings turns skipping on for supplier 1: that takes the JSON value true
        // under its own ID. With skipping, the deadline would have been Friday, so the accepted
        // order proves that it is off.
        for (const char *setting : {"{\"1\": 1}", "{\"1\": \"true\"}", "{\"2\": true}", "[true, true]", "{"})
            row(setting, "03-17 09:00", "03-18", 1, "10:00", setting, true);
    }

    void closesOrdersAtTheDeadline()
    {
        QFETCH(QString, now);
        QFETCH(QString, mealDay);
        QFETCH(int, daysAhead);
        QFETCH(QString, deadline);
        QFETCH(QString, skipSetting);
        QFETCH(bool, allowed);
        site.open(now);
        site.db.exec("INSERT INTO holidays (date) VALUES (?), (?), (?)",
                     {at("2024-03-29"), at("2024-04-01"), at("2024-05-01")});
        // Changes both suppliers, which does no harm as only the Kitchen has something on the
        // menu.
        site.db.exec("UPDATE cat_suppliers SET daysto = ?, deadline = ?", {daysAhead, deadline});
        site.db.setVar("catPro_skipFreeDays", skipSetting);
        site.offer(1, Canteen::Soup, {{"date", mealDay}});

        const QString tooLate = "danger: Nie je možné vykonať zmenu pre \" Kitchen \" – čas na objednávky už vypršal.";
        QCOMPARE(order(site.employee(7), {{"1", 1}}), QStringList(allowed ? saved : tooLate));
        QCOMPARE(site.orders().size(), int(allowed));
    }

    void stopsAtTheFirstItemThatIsTooLate()
    {
        // On Monday the 11th the Kitchen still takes orders for Wednesday, until Tuesday at 10:00.
        // The Bistro, three days ahead, closed on Sunday.
        site.open();
        site.offer(105, Canteen::Soup);
        site.offer(23, Canteen::Soup, {}, Canteen::Bistro);
        site.offer(7, Canteen::Soup);
        // The map sorts its keys as text, so "105" comes before "23" and "23" before "7". The late
        // item is therefore the second of three, with one in time on either side.
        const QVariantMap form{{"105", 1}, {"23", 1}, {"7", 1}};
        const QString tooLate = "danger: Nie je možné vykonať zmenu pre \" Bistro \" – čas na objednávky už vypršal.";
        QCOMPARE(order(site.employee(7), form),
                 QStringList({tooLate, "warning: Objednávka bola uložená len čiastočne – uložené: Food105; neuložené: "
                                       "Food23, Food7."}));
        QCOMPARE(site.orders(), QStringList("105|7|1"));
        // Now the late item comes first, so nothing is saved and the warning about a partial order
        // is absent.
        QCOMPARE(order(site.employee(7), {{"23", 1}, {"7", 1}}), QStringList(tooLate));
        QCOMPARE(site.orders(), QStringList("105|7|1"));

        // Written straight to the table, since the form would refuse item 23.
        site.addOrder(23, 7);
        site.addOrder(7, 7);
        QCOMPARE(order(site.employee(7), form, "delete"),
                 QStringList("danger: Nie je možné zrušiť objednávku – čas pre \" Bistro \" už vypršal."));
        // Item 105 was deleted before the late one stopped the rest; item 7 stays although its own
        // deadline has not passed.
        QCOMPARE(site.orders(), QStringList({"7|7|1", "23|7|1"}));

        // Also for an item that is not ordered, as long as the form shows it with pieces.
        site.db.exec("DELETE FROM cat_orders WHERE orderableID = 23");
        QCOMPARE(order(site.employee(7), {{"23", 1}, {"7", 1}}, "delete"),
                 QStringList("danger: Nie je možné zrušiť objednávku – čas pre \" Bistro \" už vypršal."));
        QCOMPARE(site.orders(), QStringList("7|7|1"));
        // With 0 pieces, item 23 no longer stands in the way of deleting item 7.
        QCOMPARE(order(site.employee(7), {{"23", 0}, {"7", 1}}, "delete"), QStringList(deleted));
        QCOMPARE(site.orders(), QStringList());
    }

    void letsAdministratorsPass()
    {
        // The day after the meal, so an employee would be too late.
        site.open("2024-03-14 09:07:03");
        site.addAdmin(2, {8});
        site.offer(1, Canteen::Soup);
        QCOMPARE(order(site.admin(2), {{"1", 1}}), QStringList(saved));
        // The order belongs to employee 8, whom the administrator looks after, while the stamp
        // names administrator 2. Its date and time carry no leading zeros: 09:07:03 becomes 9:7:3.
        QCOMPARE(site.db.rows("SELECT uid, ordered FROM cat_orders"),
                 QStringList("8|TOVIK:WEB-aid: 2, 14.3.2024, 9:7:3"));
        QCOMPARE(order(site.admin(2), {{"1", 1}}, "delete"), QStringList(deleted));
        QCOMPARE(site.orders(), QStringList());
    }
};

QTEST_MAIN(TestDeadlines)
#include "tst_deadlines.moc"
