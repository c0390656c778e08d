/*
 * Drives the request pages as a browser would: a Visitor posts the form through file() or
 * decide(), and the checks read both the answer page and the database rows left behind. QtTest
 * runs a test slot once per row of the _data slot with the same name, and init() renews the
 * fixture before every run, so row counts start from zero. Fields missing from a map get the
 * defaults of file(), among them whole days from 2024-03-20 to 2024-03-21, so a map names only
 * what differs. The expected dates rest on a clock fixed at 2024-03-13.
 */
#include "sitefixture.h"

#include <QtTest>

using namespace Firm;

// moc needs QObject to be the first base. The fixture is a private base, so db and site are used
// like the class's own members.
class TestFiling : public QObject, SiteFixture
{
    Q_OBJECT

    QString period() const
    {
        const auto text = [this](const QString &column) {
            // The column names are SQL keywords, hence the backticks. Without a WHERE clause the
            // result is only definite while requests holds a single row.
            const uint seconds = db.value("SELECT `" + column + "` FROM requests").toUInt();
            return QDateTime::fromSecsSinceEpoch(seconds).toString("MM-dd hh:mm:ss");
        };
        return text("from") + " - " + text("to");
    }

private slots:
    void init() { resetFixture(); }

    void goesFromFilingToApprovalAndCancelling_data()
    {
        // In these rows the stored type grows by 16 with the segment: 1 for whole days, 17 for
        // half a shift, 33 for a time span. Absences read as start and length in seconds, plans as
        // day and shift.
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("typeAndShift");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("absences");
        QTest::addColumn<QStringList>("plans");
        // The period covers all five days, but only Thursday 28 March and Monday 1 April get an
        // absence of 27000 s (7.5 h). The hour lost on 31 March must not move the second start
        // away from 08:15. The posted type 2 has no say: 1 is stored.
        QTest::newRow("whole days over a holiday, a weekend and a clock change")
            << QVariantMap{{"dateFrom", "2024-03-28"}, {"dateTo", "2024-04-01"}, {"type", 2}} << "1|1"
            << "03-28 00:00:00 - 04-01 23:59:59" << QStringList{"03-28 08:15 27000", "04-01 08:15 27000"}
            << QStringList{"03-28 1", "04-01 1"};
        // 32770 is 32768 + 2, so the second half is kept together with the shift number, while the
        // plan day shows the bare 2. From 18:00 to 22:00 is 4 h, or 14400 s.
        QTest::newRow("the second half of the second shift")
            << QVariantMap{{"segment", 1}, {"day1", "2024-03-20"}, {"shift", "2_0"}, {"shiftHalf", 2}} << "17|32770"
            << "03-20 18:00:00 - 03-20 22:00:00" << QStringList{"03-20 18:00 14400"} << QStringList{"03-20 2"};
        // The half crosses midnight, yet it gives one absence and one plan day, both on the 20th,
        // where the shift starts.
        QTest::newRow("half a night shift")
            << QVariantMap{{"uid", 8}, {"segment", 1}, {"day1", "2024-03-20"}} << "17|1"
            << "03-20 22:00:00 - 03-21 02:00:00" << QStringList{"03-20 22:00 14400"} << QStringList{"03-20 1"};
        QTest::newRow("a time span, without a shift")
            << QVariantMap{{"iid", Doctor},       {"segment", 2},      {"day2", "2024-04-02"},
                           {"timeFrom", "09:00"}, {"timeTo", "10:30"}, {"shift", ""}}
            << "33|0"
            << "04-02 09:00:00 - 04-02 10:30:00" << QStringList{"04-02 09:00 5400"} << QStringList();
    }

    void goesFromFilingToApprovalAndCancelling()
    {
        QFETCH(QVariantMap, fields);
        const uint uid = fields.value("uid", 7).toUInt();
        // Dated no earlier than the last day of any row's request; its ok flag shows whether a
        // decision reaches the attendance.
        db.insert("atten", {{"uid", uid}, {"date", at("2024-04-02")}});
        Visitor employee = site.employee(uid);
        Visitor boss = site.admin(2);

        QCOMPARE(file(employee, fields).messages(), QStringList{"info: Žiadanka bola vytvorená"});
        QTEST(db.rows("SELECT type, shift FROM requests").join(' '), "typeAndShift");
        QTEST(period(), "period");
        const uint rid = db.value("SELECT rid FROM requests WHERE status = 'N'").toUInt();

        // The posted aid 9 must be ignored: the next check expects aid 2, the administrator who is
        // logged in.
        QCOMPARE(decide(boss, rid, "A", {{"aid", 9}}).messages(), QStringList{"info: Žiadanka bola potvrdená"});
        QCOMPARE(db.rows("SELECT status, aid, doneTime FROM requests"), QStringList{QString("A|2|%1").arg(at(now))});
        QTEST(absences(db), "absences");
        QTEST(planDays(db), "plans");
        QCOMPARE(db.count("atten", "ok = -1"), 1);

        // Approval has set the flag to -1. Putting it back to 1 lets the last count prove that
        // cancelling sets it again.
        db.exec("UPDATE atten SET ok = 1");
        QCOMPARE(decide(employee, rid, "S").messages(), QStringList{"info: Žiadanka bola stornovaná"});
        QCOMPARE(absences(db), QStringList());
        // Cancelling removes the absences but leaves the plan days that approval wrote.
        QTEST(planDays(db), "plans");
        QCOMPARE(db.count("atten", "ok = -1"), 1);

        const QString mail = "%1|V dochádzkovom systéme bola %2 žiadanka";
        const QString address = db.value("SELECT email FROM people WHERE uid = ?", {uid}).toString();
        // One mail for each step: filing and cancelling by the employee tell the boss, approval
        // tells the person.
        QCOMPARE(db.rows("SELECT `to`, subject FROM emails ORDER BY mid"),
                 (QStringList{mail.arg("boss@example.org", "vytvorená"), mail.arg(address, "potvrdená"),
                              mail.arg("boss@example.org", "stornovaná")}));
        QCOMPARE(site.takeAnnouncements(), QStringList());
    }

    void namesTheEventInTheFilersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("subject");
        QTest::newRow("English") << "EN"
                                 << "There was created request form in attendance system";
        QTest::newRow("German") << "DE"
                                << "Im Anwesenheitssystem wurde ein erstellt Antrag";
        QTest::newRow("Slovak") << "SK"
                                << "V dochádzkovom systéme bola vytvorená žiadanka";
    }

    void namesTheEventInTheFilersLanguage()
    {
        QFETCH(QString, language);
        grantLeave(2);
        Visitor employee = site.employee(7);
        employee.cookies["lng"] = language;
        // Checked before the subject, so that a refused filing is not mistaken for a wrong
        // translation.
        QCOMPARE(file(employee).status, 200);
        QCOMPARE(db.count("requests"), 1);
        QTEST(db.rows("SELECT subject FROM emails").join('\n'), "subject");
    }

    void endsTheLoginWithTheEmployment_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("later"); // seconds that pass after the change
        QTest::addColumn<bool>("employed");
        // The end is exclusive: with an end of now + 60 the person is still employed after 59 s,
        // but no longer after 60 s.
        QTest::newRow("still employed") << "UPDATE people SET `end` = %1 + 60 WHERE uid = 7" << 59 << true;
        QTest::newRow("employment passes") << "UPDATE people SET `end` = %1 + 60 WHERE uid = 7" << 60 << false;
        QTest::newRow("employment ended") << "UPDATE people SET `end` = %1 WHERE uid = 7" << 0 << false;
        QTest::newRow("person removed") << "DELETE FROM people WHERE uid = 7" << 0 << false;
    }

    /// Also when the employment ends while the employee is logged in, before any of his forms is processed.
    void endsTheLoginWithTheEmployment()
    {
        QFETCH(QString, change);
        QFETCH(int, later);
        QFETCH(bool, employed);
        grantLeave(2);
        Visitor employee = site.employee(7);
        // Taken while the login still holds, so it can later post its forms like a tab that has
        // not seen the redirect.
        Visitor otherTab = employee;
        db.exec(change.arg(at(now)));
        Clock::fix(moment(now).addSecs(later));

        QCOMPARE(employee.get(list).location(), employed ? "" : "/tovik/login");
        QCOMPARE(employee.get("/tovik/login").messages(),
                 employed ? QStringList() : QStringList{"warning: Mimo pracovný pomer!"});
        file(otherTab);
        otherTab.post("/tovik/password",
                      {{"oldPass", "secret"}, {"newPass", "new"}, {"newPass2", "new"}, {"changePass", "ok"}});
        // QCOMPARE wants the same type on both sides, hence int(employed): 1 if the form took
        // effect, 0 if not. After the end, neither the filing nor the password change may leave a
        // trace.
        QCOMPARE(db.count("requests"), int(employed));
        QCOMPARE(db.count("emails") > 0, employed);
        QCOMPARE(db.count("people", "uid = 7 AND authstr = PASSWORD('new')"), int(employed));
    }

    void theSecondHalfOfFridayNightBelongsToFriday()
    {
        db.insert("atten", {{"uid", 8}, {"date", at("2024-03-22")}});
        Visitor boss = site.admin(2);
        file(boss, {{"uid", 8}, {"segment", 1}, {"day1", "2024-03-22"}, {"shiftHalf", 2}});
        const uint rid = db.value("SELECT rid FROM requests").toUInt();
        // The request itself lies on Saturday from 02:00, so the form has to find its way back to
        // the day on which the shift began, Friday the 22nd.
        QVERIFY(boss.get(QString("%1/%2/edit").arg(list).arg(rid)).contains("name=\"day1\" value=\"2024-03-22\""));

        decide(boss, rid, "A");
        QCOMPARE(absences(db), QStringList{"03-23 02:00 14400"});
        QCOMPARE(planDays(db), QStringList{"03-22 1"});
        QCOMPARE(db.count("atten", "ok = -1"), 1);
    }

    void halvesOnlyAShiftThatItsDayHas_data()
    {
        QTest::addColumn<QString>("shift");
        QTest::addColumn<int>("length"); // 0 for a refusal
        QTest::newRow("Friday's own short shift") << "1_5" << hm(2, 30);
        QTest::newRow("today's Wednesday shift on a Friday") << "1_3" << 0;
        QTest::newRow("an unknown shift") << "9_5" << 0;
    }

    void halvesOnlyAShiftThatItsDayHas()
    {
        QFETCH(QString, shift);
        QFETCH(int, length);
        db.exec("UPDATE `groups` SET type = 1 WHERE gid = ?", {Office});
        // The same shift number lasts 8 h on Wednesday (3) and 5 h on Friday (5). Half of Friday's
        // is 2 h 30 min, so using the wrong day would show in the length.
        db.insert("shifts", {{"gid", Office}, {"shift", 1}, {"dow", 3}, {"fond", hm(8)}});
        db.insert("shifts", {{"gid", Office}, {"shift", 1}, {"dow", 5}, {"fond", hm(5)}});
        Visitor employee = site.employee(7);
        QCOMPARE(employee.get(QString(list) + "/shifts/2024-03-22").captures("value=\"(\\d+_\\d)\""),
                 QStringList{"1_5"});

        const Response answer = file(employee, {{"segment", 1}, {"day1", "2024-03-22"}, {"shift", shift}});
        // Rows that expect a refusal end here, as the checks below need a stored request.
        if (length == 0) {
            QCOMPARE(answer.messages(), QStringList{"danger: Žiadanku sa nepodarilo vytvoriť - Neplatná požiadavka!"});
            QCOMPARE(db.count("requests"), 0);
            return;
        }
        QCOMPARE(db.value("SELECT `to` - `from` FROM requests").toInt(), length);
        const uint rid = db.value("SELECT rid FROM requests").toUInt();
        QVERIFY(employee.get(QString("%1/%2/edit").arg(list).arg(rid)).contains("value=\"1_5\" selected"));
    }

    void refuses_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("message");
        const QString badType = "Žiadanku sa nepodarilo vytvoriť - Neplatné prerušenie!";
        const QString badInput = "Žiadanku sa nepodarilo vytvoriť - Neplatná požiadavka!";
        const auto span = [](const char *day, const char *from, const char *to) {
            return QVariantMap{{"iid", Doctor}, {"segment", 2}, {"day2", day}, {"timeFrom", from}, {"timeTo", to}};
        };
        QTest::newRow("a type that cannot be requested") << QVariantMap{{"iid", Lunch}} << badType;
        QTest::newRow("an unknown type") << QVariantMap{{"iid", 99}} << badType;
        QTest::newRow("a segment that the type does not allow") << QVariantMap{{"segment", 2}} << badType;
        QTest::newRow("a negative segment") << QVariantMap{{"segment", -1}} << badType;
        QTest::newRow("person 0") << QVariantMap{{"uid", 0}} << badInput;
        QTest::newRow("no date") << QVariantMap{{"dateTo", "2024-02-30"}} << badInput;
        // 2^32 seconds are 49710 days and about 6.5 h. Cut to 32 bits, the end of 2160-05-01 would
        // land on 2024-03-25, a believable date soon after the start, so the range must be checked
        // before the value is narrowed.
        QTest::newRow("beyond 32 bits") << QVariantMap{{"dateTo", "2160-05-01"}} << badInput;
        // 2040 fits an unsigned 32-bit count of seconds but not a signed one, which ends in
        // January 2038. Whole days, half shifts and time spans post their dates in different
        // fields, so the limit is tried for each.
        QTest::newRow("after 2037") << QVariantMap{{"dateTo", "2040-03-22"}} << badInput;
        QTest::newRow("a half shift after 2037") << QVariantMap{{"segment", 1}, {"day1", "2040-03-20"}} << badInput;
        QTest::newRow("a time span after 2037") << span("2040-03-20", "08:00", "10:00") << badInput;
        QTest::newRow("before the epoch") << QVariantMap{{"segment", 1}, {"day1", "1900-01-01"}} << badInput;
        QTest::newRow("no time") << span("2024-03-20", "", "10:00") << badInput;
        // On 2024-03-31 clocks go from 02:00 straight to 03:00, so 02:30 does not exist.
        QTest::newRow("the skipped hour") << span("2024-03-31", "02:30", "10:00") << badInput;
        QTest::newRow("yesterday") << span("2024-03-12", "23:00", "23:30") << "do minulosti";
        QTest::newRow("backwards") << QVariantMap{{"dateTo", "2024-03-19"}} << "nemôže byť menší";
        QTest::newRow("a span of no length") << span("2024-03-20", "09:00", "09:00") << "nemôže byť menší";
        QTest::newRow("no shift") << QVariantMap{{"shift", ""}} << "Bez denného fondu";
        QTest::newRow("half of a missing shift")
            << QVariantMap{{"segment", 1}, {"day1", "2024-03-20"}, {"shift", "5_0"}} << "Neplatná požiadavka!";
        // Wednesday to Friday takes three days where two are granted; exactly two pass in
        // acceptsWhatIsJustAllowed().
        QTest::newRow("more than the fund")
            << QVariantMap{{"dateTo", "2024-03-22"}} << "vytvoriť - stav fondu nemôže byť záporný!";
        // The holiday and the weekend leave no day to charge. That is refused with a message of
        // its own instead of passing as a cost of zero.
        QTest::newRow("only free days of a protected fund")
            << QVariantMap{{"dateFrom", "2024-03-29"}, {"dateTo", "2024-03-31"}}
            << "vytvoriť - overenie záporného stavu fondu zlyhalo";
    }

    void refuses()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, message);
        grantLeave(2);
        Visitor supervisor = site.supervisor();
        const Response page = file(supervisor, fields);
        // Looks for a part of the text among the danger messages only, so other notices on the
        // page do not matter.
        QVERIFY2(page.messages().filter(QRegExp("^danger")).join(' ').contains(message),
                 qPrintable(page.messages().join(' ')));
        QVERIFY(page.contains("requestForm"));
        QCOMPARE(db.count("requests") + db.count("emails"), 0);
    }

    void acceptsWhatIsJustAllowed()
    {
        grantLeave(2);
        Visitor employee = site.employee(7);
        file(employee);
        file(employee,
             {{"iid", Trip}, {"segment", 2}, {"day2", "2024-03-13"}, {"timeFrom", "06:00"}, {"timeTo", "07:00"}});
        db.setVar("webPastRequest", 1);
        // Starts in the past, which webPastRequest now permits. The posted status A and aid 2 must
        // not approve anything: all three rows stay N without an administrator.
        file(employee, {{"iid", Sickness}, {"dateFrom", "2024-03-01"}, {"status", "A"}, {"aid", 2}});
        QCOMPARE(db.rows("SELECT type, status, aid FROM requests ORDER BY rid"),
                 (QStringList{"1|N|NULL", "34|N|NULL", "1|N|NULL"}));
    }

    void measuresByTheRequestsPersonNotTheOneInView()
    {
        Visitor boss = site.admin(2);
        boss.cookies["personUid"] = "7";
        // A group with such a reference fund can do without a shift, as the next test shows. That
        // must not excuse person 8 while the cookie keeps person 7 in view.
        db.exec("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 28800 WHERE gid = 1");
        QVERIFY(file(boss, {{"uid", 8}, {"shift", ""}}).messages().value(0).contains("Bez denného fondu"));

        // The plan of the day comes before the posted shift.
        db.insert("plan", {{"uid", 8},
                           {"day", at("2024-03-20")},
                           {"shift", 4},
                           {"fond", hm(6)},
                           {"fixed_entry", hm(6)},
                           {"fixed_leave", hm(12)}});
        // The plan runs from 06:00 to 12:00, so its first half ends at 09:00. period() can be used
        // because the refused filing above left no row.
        file(boss, {{"uid", 8}, {"segment", 1}, {"day1", "2024-03-20"}});
        QCOMPARE(period(), "03-20 06:00:00 - 03-20 09:00:00");
        QCOMPARE(db.rows("SELECT uid, shift FROM requests"), QStringList{"8|4"});
    }

    void needsAShiftUnlessTheGroupOfTheRequestsMonthHasAReferenceFund_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("filed");
        QTest::newRow("this month, without one") << "2024-03-20" << false;
        QTest::newRow("next month, with one") << "2024-04-02" << true;
    }

    void needsAShiftUnlessTheGroupOfTheRequestsMonthHasAReferenceFund()
    {
        QFETCH(QString, day);
        QFETCH(bool, filed);
        // From April on, person 7 works in a group whose all-day absences last as long as its reference fund.
        db.exec("INSERT INTO `groups` (gid, name, rid, refFund, refFundAllDay, refFundValue) "
                "VALUES (3, 'Flexible', 1, 1, 1, 28800)");
        db.setVar("groupsPlanEnabled", 1);
        // since is year * 100 + month: 202404 moves person 7 to group 3 from April 2024, so
        // 2024-03-20 still falls under Office.
        db.exec("INSERT INTO groups_plan (uid, since, gid) VALUES (7, 202401, ?), (7, 202404, 3)", {Office});
        Visitor employee = site.employee(7);
        const QStringList messages =
            file(employee, {{"iid", Doctor}, {"shift", ""}, {"dateFrom", day}, {"dateTo", day}}).messages();
        QCOMPARE(messages.value(0).startsWith("info: Žiadanka bola vytvorená"), filed);
        QCOMPARE(messages.value(0).contains("Bez denného fondu"), !filed);
        QCOMPARE(db.count("requests"), int(filed));
    }

    void editsOnlyANewRequest()
    {
        // Shift 1 agrees with what file() posts, so the first edit differs in its status alone,
        // and a posted status is not taken as a change.
        const uint rid = addRequest(db, "2024-03-20", "2024-03-21", {{"shift", 1}});
        Visitor employee = site.employee(7);
        QCOMPARE(file(employee, {{"rid", rid}, {"status", "A"}}).messages(),
                 QStringList{"warning: Žiadanka nebola zmenená"});
        QCOMPARE(file(employee, {{"rid", rid}, {"dateTo", "2024-03-22"}}).messages(),
                 QStringList{"info: Žiadanka bola aktualizovaná"});

        db.exec("UPDATE requests SET status = 'A', aid = 2, statement = 'Áno'");
        for (const char *who : {"e7", "a1"}) {
            Visitor visitor = user(who);
            QCOMPARE(file(visitor, {{"rid", rid}, {"dateTo", "2024-03-28"}, {"status", "N"}}).errorBox(), 403);
        }
        QCOMPARE(period(), "03-20 00:00:00 - 03-22 23:59:59");

        // This administrator may edit even an approved request. The map names no dates, so the
        // default end, the 21st, replaces the 22nd, while aid and statement stay as they were.
        Visitor system = site.admin(0);
        file(system, {{"rid", rid}, {"status", "D"}});
        QCOMPARE(period(), "03-20 00:00:00 - 03-21 23:59:59");
        QCOMPARE(db.rows("SELECT status, aid, statement FROM requests"), QStringList{"D|2|Áno"});
    }

    void storesTheReasonAsTypedOrNotAtAll_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("stored");
        // An opening bracket with a later closing one is refused, whatever stands between them; a
        // lone bracket is ordinary text and is kept.
        QTest::newRow("new, a tag") << false << "Hory <3 a >" << false;
        QTest::newRow("new, all a tag") << false << "<Tatry>" << false;
        QTest::newRow("new, an opening bracket") << false << "Hory <3" << true;
        QTest::newRow("edit, a closing bracket") << true << "dní > 2" << true;
        QTest::newRow("new") << false << "Hory, dní ≤ 2" << true;
        QTest::newRow("edit") << true << "Tatry & \"Hory\"" << true;
    }

    void storesTheReasonAsTypedOrNotAtAll()
    {
        QFETCH(bool, edit);
        QFETCH(QString, reason);
        QFETCH(bool, stored);
        const uint rid = edit ? addRequest(db, "2024-03-20", "2024-03-21", {{"shift", 1}, {"reason", "Hory"}}) : 0;
        // Empty for a new request and the whole old row for an edit, so one comparison serves both
        // cases.
        const QStringList before = db.rows("SELECT * FROM requests");
        Visitor employee = site.employee(7);
        const Response page = file(employee, {{"rid", rid}, {"reason", reason}});
        if (stored) {
            QCOMPARE(db.value("SELECT reason FROM requests").toString(), reason);
        } else {
            QCOMPARE(page.messages(),
                     QStringList{"danger: Znaky \"<\" a \">\" tu nie je možné použiť, a preto nebolo nič uložené."});
            QVERIFY(page.contains("requestForm"));
            QCOMPARE(db.rows("SELECT * FROM requests"), before);
            QCOMPARE(db.count("emails"), 0);
        }
    }

    void anEditKeepsTheRequestsPerson()
    {
        const uint rid = addRequest(db, "2024-03-20", "2024-03-21");
        Visitor boss = site.admin(2);
        const Response form = boss.get(QString("%1/%2/edit").arg(list).arg(rid));
        // Browsers do not submit a disabled control, so the person has to travel in the hidden uid
        // field.
        QVERIFY(form.contains(R"(id="personSel" disabled>)"));
        QCOMPARE(form.captures("type=\"hidden\" name=\"uid\" value=\"(\\d+)\""), QStringList{"7"});

        const auto stored = [this] { return db.rows("SELECT * FROM requests") + db.rows("SELECT `to` FROM emails"); };
        const QStringList before = stored();
        QCOMPARE(file(boss, {{"rid", rid}, {"uid", 8}, {"dateTo", "2024-03-22"}}).messages(),
                 QStringList{"danger: Žiadanku sa nepodarilo aktualizovať - žiadanka patrí inému zamestnancovi"});
        QCOMPARE(stored(), before);
        // Posting the person unchanged is accepted. The single mail found below also shows that
        // the refused edit sent none.
        QCOMPARE(file(boss, {{"rid", rid}, {"uid", 7}, {"dateTo", "2024-03-22"}}).messages().value(0),
                 "info: Žiadanka bola aktualizovaná");
        QCOMPARE(db.rows("SELECT uid FROM requests") + db.rows("SELECT `to` FROM emails"),
                 (QStringList{"7", "eva@example.org"}));
    }

    void reportsAFailedWrite()
    {
        Visitor employee = site.employee(7);
        // Needs a name: a temporary would be destroyed at the semicolon, before the filing runs.
        const FailingWrites failing(db, "INSERT", "requests");
        QCOMPARE(file(employee).messages(), QStringList{"danger: Žiadanku sa nepodarilo vytvoriť"});
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestFiling)
#include "tst_filing.moc"
