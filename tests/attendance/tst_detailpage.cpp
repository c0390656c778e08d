/*
 * Checks the page that shows one person's attendance for one day. A test writes rows straight into
 * the test database, requests the page as an employee, administrator or supervisor, and compares
 * its tables, links and text with literal expectations. QtTest runs init() before each test and
 * each data row, so rows and changed settings have to be set up inside the test, ahead of the
 * request that reads them. The cases cover the listed records, days of 23 and 25 hours, the forms
 * offered to each kind of user, and the employee's note.
 */
#include "days.h"
#include "tables.h"
#include "testsite.h"

#include <QtTest>

class TestDetailPage : public QObject
{
    Q_OBJECT

    static constexpr uint uid = 7;
    const QString day = "2024-03-13";

    TestSite site;

    // The date may carry a time of day, since at() turns the whole string into the number in the
    // URL.
    static QString path(const QString &date) { return QString("/tovik/attendance/detail/%1").arg(at(date)); }

    /// The forms that a page links to, such as "add/ent".
    static QString forms(const Response &page)
    {
        // The pattern needs two words after the day number, so links that merely lead to another
        // day do not match. A page that offers no form gives an empty string.
        return page.captures("href=\"/tovik/attendance/detail/\\d+/(\\w+/\\w+)").join(' ');
    }

    void insertEntrance(const QString &when, QVariantMap values = {{"iid", 1}})
    {
        // Inserting a map overwrites equal keys, so uid and date come from here whatever the
        // caller passes. A caller's map replaces the default as a whole, which is why calls with
        // their own values name iid again.
        values.insert({{"uid", uid}, {"date", at(when)}});
        site.db.insert("inters_data", values);
    }

    void insertInter(const QString &from, int duration, QVariantMap values = {{"iid", 1}})
    {
        values.insert({{"uid", uid}, {"from", at(from)}, {"duration", duration}});
        site.db.insert("atten_data", values);
    }

private slots:
    void init()
    {
        site.reset("2024-03-14 10:00");
        site.addPerson(uid);
        // The angle brackets show whether the page escapes names: the expected rows hold "Práca
        // <1>" as text.
        site.db.insert("inters", {{"iid", 1}, {"name", "Práca <1>"}, {"color", "green"}});
    }

    void listsTheRecordsOfTheDay()
    {
        insertDay(site.db, uid, day, {{"entry", hm(7, 30)}, {"work", hm(8)}});
        site.db.insert("term", {{"tid", 5}, {"name", "Gate"}});
        // The rows go in out of order, so the expected lists also prove sorting by time. A
        // terminal's name wins over the administrator's, seconds are cut (07:30:59 shows as
        // 07:30), type 9 has no name to show, and the deleted row stays out.
        insertEntrance(day + " 16:00", {{"iid", 1}, {"type", 0}, {"aid", 1}});
        insertEntrance(day + " 07:30:59", {{"iid", 1}, {"type", 1}, {"tid", 5}, {"aid", 1}});
        insertEntrance(day + " 17:00", {{"iid", 9}, {"tid", 5}});
        insertEntrance(day + " 12:00", {{"iid", 1}, {"del", 1}});
        // This record ends at 01:00 on the next day but counts here in full: with the hour from
        // 08:00 it makes the 04:00 of the sums. Its request turns the mark from M to Ž.
        insertInter(day + " 22:00", hm(3), {{"iid", 1}, {"man", 1}, {"request", 4}});
        insertInter(day + " 07:00", hm(0, 15), {{"iid", 1001}});
        insertInter(day + " 08:00", hm(1), {{"iid", 1}, {"man", 1}});
        insertInter(day + " 12:00", hm(1), {{"iid", 1}, {"del", 1}});

        const Response page = site.employee(uid).get(path(day));
        QVERIFY(page.text().contains("Wed 13. March 2024"));
        QCOMPARE(tableRows(page, "month-overview-detail"), QStringList{"13. Wed|07:30|||08:00||||||"});
        QCOMPARE(tableRows(page, "entrances-info"),
                 (QStringList{"Práca <1> príchod|07:30|Gate", "Práca <1> odchod|16:00|admin1", "|17:00|Gate"}));
        QCOMPARE(tableRows(page, "inters-info"),
                 (QStringList{"zaokrúhlenie|07:00|07:15|00:15", "M Práca <1>|08:00|09:00|01:00",
                              "Ž Práca <1>|22:00|01:00|03:00"}));
        QCOMPARE(page.captures("colorIcon\" style=\"background-color: (\\w+)"), (QStringList{"red", "green", "green"}));
        QCOMPARE(tableRows(page, "daysum-info"), (QStringList{"Práca <1>|04:00", "zaokrúhlenie|00:15"}));
    }

    void coversTheCalendarDayWhenTheClocksChange_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("lastTime"); // counted from midnight, as the calculation does
        // On this day 23:30 comes 22.5 hours after midnight, hence 22:30; on the 25-hour day it
        // comes 24.5 hours after.
        QTest::newRow("23 hours") << "2024-03-31"
                                  << "2024-04-01"
                                  << "22:30";
        QTest::newRow("25 hours") << "2023-10-29"
                                  << "2023-10-30"
                                  << "24:30";
    }

    void coversTheCalendarDayWhenTheClocksChange()
    {
        QFETCH(QString, date);
        QFETCH(QString, next);
        QFETCH(QString, lastTime);
        // The two pairs of rows sit on either side of the day's end. A day taken as midnight plus
        // 24 hours would include the next midnight on the short day and lose 23:30 on the long
        // one.
        insertEntrance(date + " 23:30");
        insertInter(date + " 23:30", hm(0, 10));
        insertEntrance(next);
        insertInter(next, hm(0, 20));

        const Response page = site.employee(uid).get(path(date));
        QCOMPARE(tableRows(page, "entrances-info"), QStringList{"Práca <1> odchod|" + lastTime + '|'});
        QCOMPARE(tableRows(page, "inters-info").size(), 1);
        QCOMPARE(tableRows(page, "daysum-info"), QStringList{"Práca <1>|00:10"});
        QVERIFY(page.contains("href=\"" + path(next) + '"'));
    }

    void offersWhatTheUserMayDo_data()
    {
        QTest::addColumn<int>("aid"); // 0 for the employee
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("expected");
        const QString editing = "edit/ent add/ent edit/ad add/ad";
        QTest::newRow("employee") << 0 << 2 << 0 << "add/note";
        QTest::newRow("employee, locked") << 0 << 2 << 1 << "";
        QTest::newRow("reader") << 2 << 1 << 0 << "add/note";
        QTest::newRow("editor") << 2 << 2 << 0 << editing;
        QTest::newRow("supervisor of any status") << 1 << 1 << 0 << editing;
        QTest::newRow("supervisor, blocked") << 1 << 2 << 100 << "";
    }

    void offersWhatTheUserMayDo()
    {
        QFETCH(int, aid);
        QFETCH(int, status);
        QFETCH(int, lock);
        QFETCH(QString, expected);
        site.addAdmin(2, {uid});
        // Without a WHERE the status reaches whichever administrator the data row logs in as.
        site.db.exec("UPDATE admins SET status = ?", {status});
        insertDay(site.db, uid, day, {{"lock", lock}});
        insertEntrance(day + " 08:00");
        insertInter(day + " 08:00", hm(1));

        Visitor user = aid == 0 ? site.employee(uid) : site.admin(aid);
        const Response page = user.get(path(day));
        QCOMPARE(forms(page), expected);
        QCOMPARE(page.contains("was clicked"), expected.contains("edit"));
        // A number one minute past midnight has to lead to the same offer as midnight itself.
        QCOMPARE(forms(user.get(path(day + " 00:01"))), expected);
    }

    void offersAWholeDayInterruptionOnAnEmptyDay()
    {
        const Response page = site.supervisor().get(path(day));
        // With no records there is nothing to edit, and add/adf appears, which the day with
        // records above does not offer.
        QCOMPARE(forms(page), "add/ent add/ad add/adf");
        QCOMPARE(tableRows(page, "month-overview-detail"), QStringList());
    }

    void showsTheNoteWhereTheDatabaseHasOne()
    {
        insertDay(site.db, uid, day);
        Visitor employee = site.employee(uid);
        QVERIFY(employee.get(path(day)).contains("Pridať poznámku"));

        site.db.exec("UPDATE atten SET employeeNote = 'a < b'");
        const Response page = employee.get(path(day));
        QVERIFY(page.contains("Upraviť poznámku"));
        QVERIFY(page.contains("Poznámka: a &lt; b"));

        // Renaming the column imitates a database without it. The name is restored before the
        // comparison, because a failing QCOMPARE returns at once and would skip the restoring.
        site.db.exec("ALTER TABLE atten CHANGE employeeNote other VARCHAR(1000)");
        const Response older = employee.get(path(day));
        site.db.exec("ALTER TABLE atten CHANGE other employeeNote VARCHAR(1000)");
        QCOMPARE(forms(older), "");
    }
};

QTEST_MAIN(TestDetailPage)
#include "tst_detailpage.moc"
