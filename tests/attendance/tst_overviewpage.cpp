/*
 * Requests the monthly attendance page as an employee, an administrator or the supervisor and
 * compares its tables with rows written to the database. Before each test, init() resets the site
 * to 14 March 2024, 10:00, and adds one group with person 7 in it. A test adds its days, sums and
 * settings before the request, since the page is built from what is stored then. tableRows() picks
 * a table by its id and gives each row as cell texts joined by bars, so most expectations are
 * plain strings.
 */
#include "days.h"
#include "tables.h"
#include "testpdf.h"
#include "testsite.h"

#include <QtTest>

class TestOverviewPage : public QObject
{
    Q_OBJECT

    static constexpr uint uid = 7;
    const QString path = "/tovik/attendance/read";

    TestSite site;

    /// Each sum has a value of its own, so that one in the wrong place shows.
    void insertSums()
    {
        QVariantMap row{{"uid", uid},     {"month", 202403},    {"vouchers", 19},
                        {"workDays", 20}, {"ref_workDays", 21}, {"holidays", 2}};
        int hours = 0;
        // The counter rises before each use, so a name's place in the list is its value in hours:
        // wFond is 01:00, curSaldo 05:00, readiness 22:00. showsEverySumInItsPlace() expects these
        // numbers, so moving a name changes its results.
        for (const char *column :
             {"wFond",   "fond",        "ref_wFond",  "ref_fond", "curSaldo",   "saldo_p",     "saldo_c", "totalSaldo",
              "wtaPlus", "wtaMinus",    "wta",        "wtaTotal", "work",       "workDaysVal", "night",   "day6sum",
              "day7sum", "holidayFond", "holidaySum", "break",    "readWorked", "readiness"})
            row[column] = hm(++hours);
        site.db.insert("atten_month", row);
    }

private slots:
    void init()
    {
        site.reset("2024-03-14 10:00");
        // The reference fund is switched on but has the value 0 here; the tests that need an
        // amount set 27000 themselves.
        site.db.insert("groups", {{"gid", 1}, {"name", "R&D"}, {"refFund", 1}, {"refFundValue", 0}, {"days", 0x41}});
        site.addPerson(uid, {{"pid", 42}, {"gid", 1}, {"wta", -hm(1, 30)}});
    }

    void listsTheDaysOfTheChosenMonth()
    {
        // Two days lie in March, one just before it, and one belongs to somebody else. The tag in
        // the interruptions has to come out as text and not as markup.
        insertDay(site.db, uid, "2024-02-29");
        insertDay(site.db, uid, "2024-03-01", {{"entry", hm(8)}, {"leave", hm(16)}, {"inters", "<b>[L]"}, {"lock", 3}});
        insertDay(site.db, uid, "2024-03-31", {{"freeDay", 1}});
        insertDay(site.db, uid + 1, "2024-03-02");
        Visitor employee = site.employee(uid);

        // A path the page does not know still leads to the month's overview.
        const Response page = employee.get("/tovik/attendance/anything/else");
        QCOMPARE(tableRows(page, "month-overview"),
                 (QStringList{"1. Fri|08:00|16:00|||||||||<b>[L]", "31. Sun|||||||||||"}));
        // 31 March is a day off after the fixed date, so it gets dimmed text on yellow, the same
        // pair that the month table gives a future day off.
        QCOMPARE(page.captures("<tr id=\"\\d+\" style=\"(.*?)\""),
                 (QStringList{"", "color: #aaaaaa;background-color: #ffffcc;"}));
        QVERIFY(page.contains(QString("href=\"/tovik/attendance/detail/%1\"").arg(at("2024-03-31"))));
        QVERIFY(page.text().contains("03 / 2024 Eva Nagy7 0042"));
        // Only the locked day has an icon. It is embedded in the page as base64, so it can be
        // decoded here and measured.
        const QStringList icons = page.captures("data:image/png;base64,(.*?)\"");
        QCOMPARE(icons.size(), 1);
        QCOMPARE(QImage::fromData(QByteArray::fromBase64(icons.first().toLatin1())).height(), 20);

        // Index 1 is the month before the current one, so only 29 February is listed.
        QCOMPARE(tableRows(employee.post(path, {{"monthIdx", 1}}), "month-overview"),
                 QStringList{"29. Thu|||||||||||"});
    }

    void showsEverySumInItsPlace()
    {
        insertSums();
        insertDay(site.db, uid, "2024-03-01", {{"saldo", hm(2)}, {"diff", hm(2, 45)}});
        site.db.exec("UPDATE `groups` SET refFundValue = 27000");
        for (const char *name : {"advancedOvertime", "wta", "GUI.showReadiness"})
            site.db.setVar(name, "true");
        site.db.insert("inters", {{"iid", 3}, {"name", "Dovolenka"}});
        // The last hour of March still counts for the month. Together with the -03:00 below it
        // makes the interruption sum of -02:00.
        site.db.insert("atten_data", {{"uid", uid}, {"iid", 3}, {"from", at("2024-03-31 23:00")}, {"duration", hm(1)}});
        // There is no interruption 1003 in the table; its time is listed as "posun" beside that of
        // interruption 3.
        site.db.insert("atten_data", {{"uid", uid}, {"iid", 1003}, {"from", at("2024-03-04")}, {"duration", -hm(3)}});
        site.db.insert("funds", {{"fid", 1}, {"iid", 3}, {"unit", 2}});
        // The balance is stored in hundredths, so 1250 shows as 12.5. It comes from February, as
        // the latest one up to the shown month.
        site.db.insert("funds_status", {{"fid", 1}, {"uid", uid}, {"month", 202402}, {"value", 1250}});

        Visitor employee = site.employee(uid);
        employee.cookies["cbOptSec"] = "on";
        const Response page = employee.get(path);
        const auto box = [&](const char *id) { return tableRows(page, id).join(';'); };
        QCOMPARE(box("group-info"), "Skupina:|R&D");
        QCOMPARE(box("sum-info"), "Týždenný pracovný fond:|01:00;Mesačný pracovný fond:|02:00;Stravných lístkov:|19");
        QCOMPARE(box("days-info"), "Pracovných dní: 20 (21)|Sviatkov: 2");
        // The planned saldo is derived: fond 02:00 less ref_fond 04:00 gives -02:00.
        QCOMPARE(box("ref-info"), "Referenčný týždenný pracovný fond:|03:00;Referenčný mesačný pracovný fond:|04:00;"
                                  "Plánované saldo:|-02:00");
        // The first value comes from the day and not from the month's sums: saldo 02:00 less diff
        // 02:45 is -00:45.
        QCOMPARE(box("saldo-info"), "-00:45|05:00|06:00|07:00|08:00");
        QCOMPARE(box("wta-curr-info"), "Konto pracovného času (KPČ)|Aktuálny stav: -01:30");
        QCOMPARE(box("wta-info"), "01:00|09:00|10:00|11:00|12:00:00");
        QCOMPARE(box("work-sum-info"), "Odpracovaný čas celkom|13:00");
        QCOMPARE(box("work-info"), "Pracovné dni|14:00;Nočná|15:00;Soboty|16:00;Nedele|17:00;Sviatky|18:00;"
                                   "Odpracované sviatky|19:00;Obed|20:00");
        QCOMPARE(box("int-sum-info"), "Sumár času prerušení:|-02:00");
        QCOMPARE(box("inters-info"), "Dovolenka|01:00:00;posun|-03:00:00");
        // The standby not worked is the difference of two stored sums, 22:00 less 21:00.
        QCOMPARE(box("readiness-info"), "Odpracovaná|21:00;Neodpracovaná|01:00;Spolu|22:00");
        QCOMPARE(box("funds-info"), "Dovolenka|12.5|dni");
    }

    void showsAYearlyFundsBalanceOfTheShownYearOnly_data()
    {
        QTest::addColumn<bool>("yearly");
        QTest::addColumn<int>("stored"); // the month of the latest balance
        QTest::addColumn<QString>("shown");
        QTest::newRow("yearly, two years old") << true << 202203 << "Dovolenka|0|dni";
        // What counts is the calendar year, not the age: December is only three months back, yet a
        // yearly balance falls to 0. January's is kept, and a fund that is not annulled yearly
        // keeps even one of two years ago.
        QTest::newRow("yearly, of December before") << true << 202312 << "Dovolenka|0|dni";
        QTest::newRow("yearly, of this January") << true << 202401 << "Dovolenka|2|dni";
        QTest::newRow("lasting, two years old") << false << 202203 << "Dovolenka|2|dni";
    }

    void showsAYearlyFundsBalanceOfTheShownYearOnly()
    {
        QFETCH(bool, yearly);
        QFETCH(int, stored);
        insertDay(site.db, uid, "2024-03-01");
        site.db.insert("inters", {{"iid", 3}, {"name", "Dovolenka"}});
        site.db.insert("funds", {{"fid", 1}, {"iid", 3}, {"unit", 2}, {"annulYearly", int(yearly)}, {"info", 1}});
        // A stored 200 stands for 2 days, so a shown 0 can only mean that the balance was
        // annulled.
        site.db.insert("funds_status", {{"fid", 1}, {"uid", uid}, {"month", stored}, {"value", 200}});
        const Response page = site.employee(uid).get(path);
        QTEST(tableRows(page, "funds-info").join(';'), "shown");
    }

    void showsTheMonthItNamesWhenTheDaysBeginAfterThisOne()
    {
        // Lets the page reach two months ahead. The only day is in April, so the page has to open
        // on April although the clock says March.
        site.db.setVar("attenPlusMonths", 2);
        insertDay(site.db, uid, "2024-04-02", {{"entry", hm(8)}});
        // Both months have sums, but a weekly fund of 01:00 in March and 04:00 in April. A page
        // that names April and takes March's sums would show 01:00.
        for (const auto &[month, hours] : {std::pair(202403, 1), std::pair(202404, 4)})
            site.db.insert("atten_month", {{"uid", uid}, {"month", month}, {"wFond", hm(hours)}, {"fond", hm(160)}});
        Visitor employee = site.employee(uid);

        const Response page = employee.get(path);
        QCOMPARE(page.captures("<option value=\"\\d+\" selected>(.*?)</option>"), QStringList{"04 / 2024"});
        QVERIFY(page.text().contains("04 / 2024 Eva Nagy7 0042"));
        QCOMPARE(tableRows(page, "month-overview"), QStringList{"2. Tue|08:00||||||||||"});
        QCOMPARE(tableRows(page, "sum-info").value(0), "Týždenný pracovný fond:|04:00");

        // The first request answers with a redirect and the second fetches the document behind it.
        // Without any page, value(0) gives an empty text and the check below fails instead of
        // reading out of range.
        const QString card =
            TestPdf::pages(employee.get(employee.get("/tovik/attendance/pdf").location()).body).value(0);
        QVERIFY2(card.contains("Mesiac: 04 / 2024") && card.contains("Týždenný fond: 04:00"), qPrintable(card));
    }

    void leavesOutWhatIsSwitchedOffOrMissing()
    {
        // The two settings are switched off in different spellings, "0" and "false", and both have
        // to work.
        site.db.setVar("wta", "0");
        site.db.setVar("advancedOvertime", "false");
        const Response page = site.employee(uid).get(path);
        // The ids are joined in page order, so this checks the order of the tables as well as
        // which ones are absent.
        QCOMPARE(page.captures("<table id=\"(.*?)\"").join(' '),
                 "person-info month-overview group-info sum-info days-info saldo-info work-sum-info work-info "
                 "int-sum-info inters-info");
        // With no sums stored the cells show zeros, and only three remain of the five that
        // advanced overtime gives.
        QCOMPARE(tableRows(page, "saldo-info"), QStringList{"00:00|00:00|00:00"});
        QCOMPARE(tableRows(page, "days-info"), QStringList{"Pracovných dní: 0|Sviatkov: 0"});
    }

    void showsAnAdministratorOnlyHisPeopleAndOnlyWithTheRight()
    {
        site.addPerson(8);
        // Administrator 2 has person 7 alone. Asking for person 8 therefore falls back to 7, while
        // the supervisor gets person 8.
        site.addAdmin(2, {uid});
        // Has the same person but other permissions, so the refusals below come from the missing
        // right and not from the list of people.
        site.addAdmin(3, {uid}, {{"perms", PermPresentPeople}});
        QCOMPARE(tableRows(site.admin(2).post(path, {{"personUid", 8}}), "person-info"), QStringList{"Eva Nagy7|0042"});
        QCOMPARE(tableRows(site.supervisor().post(path, {{"personUid", 8}}), "person-info"),
                 QStringList{"Eva Nagy8|1008"});

        // The month and the detail of a day are separate ways to the same data, so both must
        // refuse and neither may show the name.
        for (const QString &refused : {path, QString("/tovik/attendance/detail/%1").arg(at("2024-03-01"))}) {
            const Response page = site.admin(3).get(refused);
            QCOMPARE(page.errorBox(), 403);
            QVERIFY(!page.contains("Nagy"));
        }
    }

    void offersAnEmploymentWithoutAnEndToChooseFrom_data()
    {
        // Put into the statement as it stands, so that NULL can be given as well as a number.
        QTest::addColumn<QString>("end"); // SQL
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("no end") << "NULL" << QStringList({"7", "8"});
        QTest::newRow("an end of 0") << "0" << QStringList({"7", "8"});
        // Person 8 has a day in March all the same; the end on 29 February alone keeps him off the
        // list.
        QTest::newRow("ended before the month") << QString::number(at("2024-02-29")) << QStringList{"7"};
    }

    void offersAnEmploymentWithoutAnEndToChooseFrom()
    {
        QFETCH(QString, end);
        site.addPerson(8);
        site.db.exec("UPDATE people SET `end` = " + end + " WHERE uid = 8");
        // The u suffix is needed: the elements of a braced list must share one type, and uid is
        // unsigned.
        for (const uint person : {uid, 8u})
            insertDay(site.db, person, "2024-03-01");
        const Response page = site.supervisor().get(path);
        // The number in brackets after the tag tells the options for people from those for months.
        QTEST(page.captures("<option value=\"(\\d+)\"[^>]*>\\[\\d+\\]"), "offered");
    }

    void readsThePersonsOwnGroup()
    {
        site.addPerson(8);
        site.db.exec("UPDATE `groups` SET refFundValue = 27000");
        // The worker is called directly here, without a request, so the test opens its database
        // itself.
        site.worker->dbOpen();
        QCOMPARE(site.worker->dbGetRefFund(uid), 27000u);
        QCOMPARE(site.worker->dbGetFreeDays(uid), 0x41u);
        // Person 8 was added without this group and gets 0x60, not the 0x41 of group 1.
        QCOMPARE(site.worker->dbGetFreeDays(8), 0x60u);
        // The amount of 27000 stays stored; the switch alone makes the fund 0.
        site.db.exec("UPDATE `groups` SET refFund = 0");
        QCOMPARE(site.worker->dbGetRefFund(uid), 0u);
    }
};

QTEST_MAIN(TestOverviewPage)
#include "tst_overviewpage.moc"
