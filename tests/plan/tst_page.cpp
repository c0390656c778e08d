/*
 * Requests the /tovik/plan page of a test site as different visitors and checks the returned HTML,
 * mostly with regular expressions. init() rebuilds the same small database for each test: person 7
 * in the one-shift group, person 8 in the two-shift group, each with a day on 14 March 2024. The
 * tests then change rows by SQL and fetch the page again, so they rely on those uids, on that date
 * and on rows coming in the order 7, 8.
 */
#include "planfixture.h"
#include "testsite.h"

#include <QtTest>

class TestPlanPage : public QObject
{
    Q_OBJECT

    TestSite site;

    static QStringList rowIds(const Response &page) { return page.captures("<tr id=\"(\\d+)\""); }
    static QStringList offeredShifts(const Response &page) { return page.captures("#planEditModalShift\">(.*?)</a>"); }

private slots:
    // Qt Test calls this before each test function and each of its data rows, so no test sees the
    // rows of another.
    void init()
    {
        site.reset("2024-03-13 10:00"); // a Wednesday
        site.db.exec("INSERT INTO `groups` (gid, name, shifts) VALUES (1, 'Office', 1), (2, 'Plant', 2)");
        site.addPerson(7, {{"gid", 1}});
        site.addPerson(8, {{"gid", 2}});
        insertDay(site.db, 7, "2024-03-14");
        insertDay(site.db, 8, "2024-03-14");
    }

    void showsWhatTheRightsAllow_data()
    {
        QTest::addColumn<int>("aid");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("perms");
        QTest::addColumn<QString>("expected");

        // An aid of 0 stands for an employee, not an administrator. The last row has perms 0 and
        // still expects both people, so perms does not limit administrator 1.
        QTest::newRow("employee") << 0 << 2 << 2 << "403";
        QTest::newRow("no permission") << 2 << 2 << 1 << "403";
        QTest::newRow("reader") << 2 << 1 << 2 << "7";
        QTest::newRow("editor") << 2 << 2 << 2 << "7 planToolbar planEditForm";
        QTest::newRow("reading supervisor") << 1 << 1 << 0 << "7 8 planToolbar";
    }

    void showsWhatTheRightsAllow()
    {
        QFETCH(int, aid);
        QFETCH(int, status);
        QFETCH(int, perms);
        site.addAdmin(2, {7});
        // There is no WHERE, so administrator 1 gets the status and perms of the data row as well
        // as administrator 2.
        site.db.exec("UPDATE admins SET status = ?, perms = ?", {status, perms});
        // The supervisor is served first and the answer dropped: what the next visitor sees must
        // not depend on the page just made for somebody else.
        site.supervisor().get("/tovik/plan");

        const Response page = (aid != 0 ? site.admin(aid) : site.employee(7)).get("/tovik/plan");
        // Joins row ids, then the ids of the editing elements in page order, then an error number,
        // into one text such as "7 planToolbar planEditForm".
        QStringList parts = rowIds(page) + page.captures("id=\"(planToolbar|planEditForm)\"");
        if (page.errorBox() != 0) {
            parts += QString::number(page.errorBox());
            QCOMPARE(page.messages(), QStringList{"danger: Na zobrazenie stránky nemáte dostatočné oprávnenia"});
        }
        QTEST(parts.join(' '), "expected");
    }

    void showsTheDaysOfAnEmploymentWithoutAnEnd_data()
    {
        QTest::addColumn<QString>("end"); // SQL
        QTest::addColumn<QString>("shown");
        QTest::newRow("no end") << "NULL"
                                << "2";
        QTest::newRow("an end of 0") << "0"
                                     << "2";
        QTest::newRow("ended the day before") << QString::number(at("2024-03-13")) << "--";
    }

    void showsTheDaysOfAnEmploymentWithoutAnEnd()
    {
        QFETCH(QString, end);
        // The value is spliced in as SQL, because a bound "NULL" would arrive as text.
        site.db.exec("UPDATE people SET `end` = " + end + " WHERE uid = 8");
        insertPlan(site.db, 8, "2024-03-14", {{"shift", 2}});
        const Response page = site.supervisor().get("/tovik/plan");
        QCOMPARE(rowIds(page), QStringList({"7", "8"}));
        // The pattern matches one cell of 14 March in each row. Index 1 is person 8, as the line
        // above has checked, and value() gives an empty text if the cell is missing.
        QTEST(page.captures(QString("<td id=\"%1\" [^>]*>(.*?)</td>").arg(at("2024-03-14"))).value(1), "shown");
    }

    void writesTheGridWithOutsideTextEscaped()
    {
        // The surname tries two things at once: markup that must be escaped, and a "%2" that a
        // later QString::arg() would replace if the name were put into a template too early.
        site.db.exec("UPDATE people SET surname = ? WHERE uid = 7", {"<b>\"%2"});
        site.db.exec("UPDATE atten SET `lock` = 1, total = 1, inters = '[<i> = 08:00]' WHERE uid = 7");
        insertPlan(site.db, 8, "2024-03-14", {{"shift", 2}});

        const Response page = site.supervisor().get("/tovik/plan");
        QVERIFY(page.contains("<tr id=\"7\" style=\"\" title=\"&lt;b&gt;&quot;%2 Eva (ID: 001007)\" class=\"even\">"));
        QCOMPARE(page.captures("title=\"ID: (\\d+)\"><img src=\"data:image/png;base64,\\w"), QStringList{"001007"});
        QCOMPARE(page.captures(QString("<td id=\"%1\" (.*?)</td>").arg(at("2024-03-14"))),
                 QStringList({"style=\"background-color: #e8e8e8;\" class=\" alCenter selectable\">&lt;i&gt;",
                              "style=\"background-color: #ffffff;\" class=\" alCenter selectable\">2"}));
        QVERIFY(page.contains("<td title=\"Friday 1. 3. 2024\" class=\"alCenter small-text dayCol\">1.</br>Fri</td>"));
        // March 2024 has 21 weekdays, the 1st and four full weeks, and none is taken off as a
        // holiday.
        QVERIFY(page.contains("title=\"Referenčný fond: 00:00\nPracovných dní: 21\n"));
        QVERIFY(page.text().contains("mimoevidenčný stav"));
    }

    void colorsANegativeBalanceOfAProtectedFundRed()
    {
        site.db.exec("INSERT INTO inters (iid, name, shortcut) VALUES (2, 'Leave', 'D'), (3, 'Doctor', 'L')");
        // Only fund 257 has noNegative. Cut to eight bits its number would be 1, the other fund's,
        // so mixing up the two would show in the colours.
        site.db.exec("INSERT INTO funds (fid, iid, unit, info, noNegative) VALUES (1, 2, 2, 1, 0), (257, 3, 1, 1, 1)");
        // The units differ: -1250 is shown as -12.5, in hundredths, and -5400 seconds as -01:30.
        // Neither month is the page's, yet both balances appear.
        site.db.exec("INSERT INTO funds_status (uid, fid, month, value) VALUES (7, 1, 202411, -1250), "
                     "(7, 257, 202312, -5400)");

        const Response page = site.supervisor().get("/tovik/plan");
        // The outer parentheses keep the preprocessor from taking the comma in the braces for the
        // end of a macro argument.
        QCOMPARE(page.captures("<td style=\"([^\"]*)\"[^>]*>(?:-12.5|-01:30)</td>"),
                 (QStringList{"", "color: #ff0000;"}));
    }

    void keepsTheChosenMonthAndGroup()
    {
        // February gets a day for person 8 only, the row that the second choice of month must
        // show.
        insertDay(site.db, 8, "2024-02-29");
        Visitor admin = site.supervisor();
        const Response all = admin.get("/tovik/plan");
        QVERIFY(all.contains(">Skupina</td>") && !all.contains("planEntranceModal"));

        QCOMPARE(rowIds(admin.post("/tovik/plan", {{"monthIdx", 0}, {"groupId", 1}})), QStringList{"7"});
        admin.post("/tovik/plan", {{"monthIdx", 1}, {"groupId", 2}});
        // A plain request without fields must repeat the last posted choice. It shows 29 day
        // columns, as February 2024 is in a leap year.
        const Response page = admin.get("/tovik/plan");
        QCOMPARE(rowIds(page), QStringList{"8"});
        QCOMPARE(page.captures("(dayCol)").size(), 29);
        QCOMPARE(page.captures(" selected>(.*?)<"), QStringList({"02 / 2024", "Plant"}));
        QVERIFY(!page.contains(">Skupina</td>"));
        // This test inserts no shift for the group, so the field for it is disabled.
        QVERIFY(page.contains("name=\"shift\" required disabled"));
    }

    /// The grid reads the groups and the interruptions itself, but only the toolbar reads the group's shifts: a toolbar
    /// that could not would look like one of a group without shifts.
    void failsWhenTheToolbarCannotReadTheShifts()
    {
        insertShift(site.db, 1, 1, hm(8), hm(16));
        Visitor admin = site.supervisor();
        // Shows that the shift is offered while the table is there, and leaves group 1 chosen for
        // the request below.
        QCOMPARE(offeredShifts(admin.post("/tovik/plan", {{"groupId", 1}})).size(), 1);

        site.db.exec("RENAME TABLE shifts TO shifts_away");
        const Response page = admin.get("/tovik/plan");
        // The table gets its name back before the checks, since a failing QCOMPARE returns at once
        // and would leave it renamed.
        site.db.exec("RENAME TABLE shifts_away TO shifts");
        QCOMPARE(page.status, 503);
        QCOMPARE(page.messages(), QStringList{"danger: Nepodarilo sa načítať údaje z databázy!"});
        QVERIFY(!page.contains("planToolbar") && !page.contains("planEntranceForm"));
    }

    void offersTheShiftsOfEachWeekdayOfTheGroup()
    {
        // The flexible times win over the fixed ones: a shift of 8 to 16 is offered as 06:00 -
        // 18:00.
        insertShift(site.db, 1, 1, hm(8), hm(16), {{"flexi_entry", hm(6)}, {"flexi_leave", hm(18)}});
        site.db.exec("UPDATE `groups` SET type = 1 WHERE gid = 2");
        insertShift(site.db, 2, 1, hm(6), hm(14), {{"dow", 3}});
        insertShift(site.db, 2, 1, hm(7), hm(15), {{"dow", 4}});
        insertShift(site.db, 2, 2, hm(22), hm(6), {{"dow", 3}});
        // Shift 3 has a Wednesday row, but the group counts only two shifts, so it must not be
        // offered.
        insertShift(site.db, 2, 3, hm(14), hm(22), {{"dow", 3}});
        Visitor admin = site.supervisor();

        const Response office = admin.post("/tovik/plan", {{"groupId", 1}});
        QCOMPARE(offeredShifts(office), QStringList{"Zmena 1 (06:00 - 18:00)"});
        QVERIFY(office.contains(" selected>Zmena 1"));
        const Response plant = admin.post("/tovik/plan", {{"groupId", 2}});
        // plan.js offers those of the selected days' weekdays.
        QCOMPARE(offeredShifts(plant),
                 QStringList({"Zmena 1 (06:00 - 14:00)", "Zmena 1 (07:00 - 15:00)", "Zmena 2 (22:00 - 06:00)"}));
        // The order is by shift, then weekday: shift 1 on 3 and 4, then shift 2 on 3.
        QCOMPARE(plant.captures("class=\"dropdown-item\" data-weekday=\"(\\d)\""), QStringList({"3", "4", "3"}));
        QCOMPARE(plant.captures("<option value=\"(\\d\" data-weekday=\"\\d)\""),
                 QStringList({"1\" data-weekday=\"3", "1\" data-weekday=\"4", "2\" data-weekday=\"3"}));
        // A group whose shifts do not vary by weekday gives weekday 0. Its single shift is also
        // preselected, while the plant, with a choice to make, has none selected.
        QCOMPARE(office.captures("class=\"dropdown-item\" data-weekday=\"(\\d)\""), QStringList{"0"});
        QVERIFY(!plant.contains(" selected>Zmena"));
    }
};

QTEST_MAIN(TestPlanPage)
#include "tst_page.moc"
