/*
 * Requests the attendance pages as different visitors and compares the counts and rows with a
 * small company fixed at 10:00 on 14 March 2024. The init slot rebuilds that company before each
 * test and data row, so a test may change people or administrators freely. Two tests bypass the
 * page and ask the worker directly, which needs dbOpen first.
 */
#include "tables.h"
#include "testsite.h"

#include <QtTest>

class TestPresentPage : public QObject
{
    Q_OBJECT

    TestSite site;

private slots:
    void init()
    {
        site.reset("2024-03-14 10:00");
        site.db.insert("inters", {{"iid", 1}, {"name", "Práca"}});
        const uint arrival = site.db.insert("inters_data", {{"iid", 1}, {"type", 1}, {"date", at("2024-03-14 07:30")}});
        site.addPerson(7, {{"present", 1}, {"presentID", arrival}, {"surname", "<Nagy>"}});
        site.addPerson(8);
        site.addPerson(9, {{"present", 1}, {"presentID", arrival}});
        // Marked present, but the employment ended the day before the fixed clock, so the company
        // counts 3 people, not 4.
        site.addPerson(10, {{"present", 1}, {"end", at("2024-03-13")}});
    }

    void listsHisPeopleAgainstTheWholeCompany()
    {
        site.addAdmin(2, {7, 8, 10});
        const Response page = site.admin(2).get("/tovik");
        // The 1 covers his own people (7 present, 8 absent, 10 ended), the 3 the whole company.
        QVERIFY(page.contains("Prítomní zamestnanci 1 / 3"));
        QCOMPARE(page.captures("<caption>(.*?)</caption>"),
                 (QStringList{"Prítomní zamestnanci (1)", "Neprítomní zamestnanci (1)"}));
        QCOMPARE(tableRows(page, "present-info"),
                 (QStringList{"1|[1007] <Nagy> Eva|07:30 Práca", "1|[1008] Nagy8 Eva|"}));
    }

    void isTheHomePageOfThoseWithTheRight()
    {
        // Must precede addAdmin, or it would wipe the right just given to administrator 2. The
        // supervisor sees the page even with perms 0.
        site.db.exec("UPDATE admins SET perms = 0");
        site.addAdmin(2, {7}, {{"perms", PermAttendance}});
        QVERIFY(site.supervisor().get("/").contains("Prítomní zamestnanci 2 / 3"));
        QVERIFY(!site.admin(2).get("/").contains("present-info"));
        QVERIFY(!site.employee(7).get("/").contains("present-info"));
    }

    void countsAnEmploymentWithoutAnEnd_data()
    {
        QTest::addColumn<QString>("end"); // SQL
        QTest::addColumn<uint>("people");
        QTest::newRow("no end") << "NULL" << 4u;
        QTest::newRow("an end of 0") << "0" << 4u;
        QTest::newRow("ended yesterday") << QString::number(at("2024-03-13")) << 3u;
    }

    void countsAnEmploymentWithoutAnEnd()
    {
        QFETCH(QString, end);
        QFETCH(uint, people);
        // The end is pasted in as SQL text so that NULL arrives as a real NULL.
        site.db.exec("UPDATE people SET `end` = " + end + " WHERE uid = 10");
        uint present = 0;
        uint counted = 0;
        uint all = 0;
        site.worker->dbOpen();
        QVERIFY(site.worker->dbGetPresentCount(present, counted) && site.worker->dbGetPresentCount(all));
        QCOMPARE(counted, people);
        QCOMPARE(all, people);
        // Only person 8 is not marked present: 4 people give 3, and 3 give 2.
        QCOMPARE(present, people - 1);
        // Person 10 is marked present, but has not arrived within two days: the page lists him as absent.
        const Response page = site.supervisor().get("/");
        QVERIFY(page.contains(QString("Prítomní zamestnanci 2 / %1").arg(people)));
        QCOMPARE(tableRows(page, "present-info").size(), int(people));
    }

    void countsThePeopleMarkedPresent()
    {
        uint present = 0;
        uint people = 0;
        site.worker->dbOpen();
        QVERIFY(site.worker->dbGetPresentCount(present, people));
        QCOMPARE(present, 2u);
        QCOMPARE(people, 3u);
    }
};

QTEST_MAIN(TestPresentPage)
#include "tst_presentpage.moc"
