/*
 * Posts the forms of the plan page and compares the messages of the answer with the rows that the
 * write leaves in plan, atten and atten_data. Each test starts from the groups, shifts, people and
 * administrator of init(), posts through edit() or markLeave() as the administrator in aid, and
 * reads the result back as short texts with plans() and records(). Other tests make a write fail
 * halfway or let a second connection hold a person, to check that a form is written whole or not
 * at all. Announcements are taken from the site as well, since only a write that changed something
 * may cause one.
 */
#include "planfixture.h"
#include "rivalwrite.h"
#include "testsite.h"

#include <QtTest>

namespace {

constexpr uint office = 1; // one shift
constexpr uint plant = 2;  // a morning and a night shift
// The interruption type that init() inserts and markLeave() posts unless told otherwise.
constexpr uint leave = 2;

// The two days after the Wednesday at which init() fixes the clock, so both still lie ahead.
const QString thursday = "2024-03-14";
const QString friday = "2024-03-15";
const QString lockedDays = "warning: Uzamknuté dni zostali bez zmeny.";
const QString interruptionPlanned = "info: Prerušenie bolo naplánované";
const QString interruptionFailed = "warning: Naplánovanie prerušenia zlyhalo!";

/// A row for each write of the plan: its form, and what it says when it writes, or when it writes nothing.
void addEveryPlanWrite(bool writes)
{
    QTest::addColumn<QVariantMap>("form");
    QTest::addColumn<QString>("message");
    // The flag picks which of the two messages a data row expects, so one list of forms serves
    // both the tests of success and those of refusal.
    const auto row = [writes](const char *name, const QVariantMap &form, const QString &done, const QString &failed) {
        QTest::newRow(name) << form << (writes ? done : failed);
    };
    const auto edit = [](const char *mode) { return QVariantMap{{"formName", "planEditForm"}, {"mode", mode}}; };
    row("shift", edit("shift"), "info: Zmena bola naplánovaná", "warning: Naplánovanie zmeny zlyhalo!");
    row("day off", edit("free"), "info: Plánované voľno bolo zapísané", "warning: Zápis plánovaného voľna zlyhal!");
    row("deletion", edit("delete"), "info: Plán bol zmazaný", "warning: Zmazanie plánu zlyhalo!");
    row("all-day interruption", {{"formName", "planEntranceForm"}}, interruptionPlanned, interruptionFailed);
}
// What takeAnnouncements() returns after a post that changed something, however many people and
// days it held. Taking also empties the list, so a later refused post can be checked for an empty
// one.
const QStringList oneAnnouncement{"~setLastCalcMulti 0 2"};

} // namespace

class TestPlanWrites : public QObject
{
    Q_OBJECT

    TestSite site;
    // Has to stand after site, because members are initialised in the order of their declaration.
    const TestDatabase &db = site.db;
    uint aid = 0; ///< who posts

    // Reads aid anew for each post, so a test can change who posts between two calls.
    QStringList post(const QVariantMap &fields) { return site.admin(aid).post("/tovik/plan", fields).messages(); }
    // The group is always the plant, so shift 1 means 6 to 14 and shift 2 means 22 to 6 unless a
    // test changes its shifts.
    QStringList edit(const QString &mode, const QString &days, int shift = 1)
    {
        return post({{"formName", "planEditForm"}, {"mode", mode}, {"days", days}, {"gid", plant}, {"shift", shift}});
    }
    // Wrong groups, shifts and types can be passed in too: the page has to refuse them, not this
    // helper.
    QStringList markLeave(const QString &days, uint gid = plant, int shift = 1, uint iid = leave)
    {
        return post({{"formName", "planEntranceForm"}, {"days", days}, {"gid", gid}, {"shift", shift}, {"iid", iid}});
    }

    // Inserts one hour of manually entered leave by default. Entries in values replace those of
    // the same name, for instance man or iid.
    void insertRecord(uint uid, const QString &from, const QVariantMap &values = {})
    {
        QVariantMap row{{"uid", uid}, {"from", at(from)}, {"iid", leave}, {"duration", hm(1)}, {"man", 1}};
        row.insert(values);
        db.insert("atten_data", row);
    }

    /// "7 14. shift 1 fund 8 6-14", in hours.
    QStringList plans() const
    {
        QStringList texts;
        // The query leaves a %1 in the text for the day of the month. It is filled in below from
        // the seconds in front of the bar, so the date comes from the program's time zone and not
        // from the database's. DIV drops part hours, so a fund of 7:30 would read as 7.
        for (const QString &row : db.rows("SELECT day, CONCAT(uid, ' %1. shift ', shift, ' fund ', fond DIV 3600, ' ', "
                                          "fixed_entry DIV 3600, '-', fixed_leave DIV 3600, IF(del, ' deleted', '')) "
                                          "FROM plan ORDER BY uid, day")) {
            texts +=
                row.section('|', 1).arg(QDateTime::fromSecsSinceEpoch(row.section('|', 0, 0).toUInt()).date().day());
        }
        return texts;
    }

    /// "7 14. 06:00 480", with the length in minutes.
    QStringList records(const QString &condition = "TRUE") const
    {
        // The condition goes into the statement as SQL. Deleted records are listed like others
        // unless the condition excludes them.
        QStringList texts;
        for (const QString &row : db.rows("SELECT uid, `from`, duration DIV 60 FROM atten_data WHERE " + condition
                                          + " ORDER BY uid, `from`")) {
            QStringList fields = row.split('|');
            fields[1] = QDateTime::fromSecsSinceEpoch(fields[1].toUInt()).toString("d. HH:mm");
            texts += fields.join(' ');
        }
        return texts;
    }

private slots:
    void init()
    {
        site.reset("2024-03-13 10:00");
        db.exec("INSERT INTO `groups` (gid, shifts) VALUES (?, 1), (?, 2)", {office, plant});
        insertShift(db, office, 1, hm(9), hm(15));
        insertShift(db, plant, 1, hm(6), hm(14));
        // The night shift ends on the next calendar day and has a fund of seven hours in eight
        // hours of presence, so the tests can tell length from fund.
        insertShift(db, plant, 2, hm(22), hm(6), {{"fond", hm(7)}});
        // A request of 1 stops nobody here yet: it takes effect with a branch that has
        // onlyRequest, as in leavesRequestOnlyPeopleToTheSupervisor().
        db.insert("inters", {{"iid", leave}, {"durat", 2}, {"request", 1}});
        for (const uint uid : {7, 8, 9})
            site.addPerson(uid);
        // Person 9 is left out of the administrator's people, so posts by administrator 2 must not
        // touch him.
        site.addAdmin(2, {7, 8});
        // The same test object serves all tests, so a test that posted as 1 would otherwise pass
        // that on to the next.
        aid = 2;
    }

    void plansShiftsAndDaysOff()
    {
        for (const QString &date : {QString("2024-03-13"), thursday, friday})
            insertDay(db, 7, date);
        // A deleted plan already occupies Friday. Planning has to bring it back, so the expected
        // text lacks "deleted".
        insertPlan(db, 7, friday, {{"del", 1}});
        // Friday comes twice and before Thursday, and person 9 is not the administrator's. Only
        // three plans may result, one for each permitted person and day.
        const QString days = selection({{7, {friday, thursday, friday}}, {8, {friday}}, {9, {friday}}});

        QCOMPARE(edit("shift", days, 2), QStringList{"info: Zmena bola naplánovaná"});
        QCOMPARE(plans(),
                 QStringList({"7 14. shift 2 fund 7 22-6", "7 15. shift 2 fund 7 22-6", "8 15. shift 2 fund 7 22-6"}));
        // Only the two planned days turn to -1; the 13th keeps its 1.
        QCOMPARE(db.rows("SELECT ok FROM atten ORDER BY `date`"), QStringList({"1", "-1", "-1"}));
        QCOMPARE(site.takeAnnouncements(), oneAnnouncement);
        // Posting the same plan again changes nothing, and a post that changes nothing is reported
        // as a failure.
        QCOMPARE(edit("shift", days, 2), QStringList{"warning: Naplánovanie zmeny zlyhalo!"});

        // A day off is stored as a plan with shift 0, no fund and no times. It replaces the shift
        // that person 8 had on that day.
        QCOMPARE(edit("free", selection({{8, {friday}}})), QStringList{"info: Plánované voľno bolo zapísané"});
        QCOMPARE(plans().last(), "8 15. shift 0 fund 0 0-0");
    }

    void plansOnlyAShiftThatEachDayHas_data()
    {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QStringList>("planned");
        const QStringList nothing;
        QTest::newRow("the day's own shift") << QStringList{friday} << 1 << QStringList{"7 15. shift 1 fund 8 7-13"};
        // Friday alone would be possible, but one day without the shift stops the whole post, so
        // Friday stays unplanned too.
        QTest::newRow("a shift that one day's weekday lacks") << QStringList{thursday, friday} << 1 << nothing;
        QTest::newRow("an unknown shift") << QStringList{friday} << 9 << nothing;
        QTest::newRow("a shift above the group's count") << QStringList{friday} << 3 << nothing;
        // 257 is 256 + 1, so a number cut to eight bits would pass for shift 1.
        QTest::newRow("shift 257") << QStringList{friday} << 257 << nothing;
        QTest::newRow("shift 0") << QStringList{friday} << 0 << nothing;
    }

    void plansOnlyAShiftThatEachDayHas()
    {
        QFETCH(QStringList, days);
        QFETCH(int, shift);
        QFETCH(QStringList, planned);
        // The plant's shifts vary by weekday: Friday has shift 1 and shift 3, which lies above the plant's two.
        db.exec("UPDATE `groups` SET type = 1");
        // With type 1 only rows of the day's own weekday count: the plant's shifts from init(),
        // inserted without one, do not help Thursday out.
        insertShift(db, plant, 1, hm(7), hm(13), {{"dow", 5}});
        insertShift(db, plant, 3, hm(13), hm(19), {{"dow", 5}});
        // An announced warning that does not come fails the test, so it is announced only for the
        // rows that plan nothing.
        if (planned.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(" is no shift|has no shift"));
        const QString message =
            planned.isEmpty() ? "warning: Naplánovanie zmeny zlyhalo!" : "info: Zmena bola naplánovaná";
        QCOMPARE(edit("shift", selection({{7, days}}), shift), QStringList{message});
        QCOMPARE(plans(), planned);
    }

    void writesNothingWhenTheShiftsCannotBeRead()
    {
        const QString days = selection({{7, {friday}}});
        insertPlan(db, 7, friday);
        db.exec("RENAME TABLE shifts TO missing");
        // The guard gives the table its name back even when a failing QCOMPARE leaves the function
        // early; otherwise the tests after it would lack the table.
        const auto restore = qScopeGuard([this] { db.exec("RENAME TABLE missing TO shifts"); });

        QCOMPARE(edit("shift", days), QStringList{"warning: Naplánovanie zmeny zlyhalo!"});
        QCOMPARE(markLeave(days), QStringList{interruptionFailed});
        // The plan keeps the times 8-16 that insertPlan() gave it. Shift 1 of the plant would have
        // made them 6-14.
        QCOMPARE(records() + plans(), QStringList{"7 15. shift 1 fund 8 8-16"});
    }

    void readsOnlyPeopleAndDaysFromTheSelection()
    {
        aid = 1;
        QTest::ignoreMessage(QtCriticalMsg, "WebWorker::dbMakePlanFromShift() - NO days!");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("JSON parse ERROR \\(at: \\d+\\)"));
        // Broken JSON, a bare list, keys that are not "u" and a positive number, and a value that
        // is no list. The last text has days out of range: 4294967301 is 2^32 + 5 and would become
        // 5 if cut to 32 bits.
        for (const char *days : {"", "{\"u7\":[5", "[5]", "{\"7\":[5],\"x7\":[5],\"u\":[5],\"u0\":[5],\"u7\":5}",
                                 "{\"u7\":[0,-5,\"\",\"x\",null,2215119600,4294967295,4294967301]}"}) {
            QCOMPARE(edit("free", days), QStringList{"warning: Zápis plánovaného voľna zlyhal!"});
        }
        // A list of 1001 entries for one person writes nothing either, and none of these posts
        // leaves an announcement.
        const QString endless = "{\"u7\":[" + QString("86400,").repeated(1000) + "86400]}";
        QCOMPARE(edit("free", endless), QStringList{"warning: Zápis plánovaného voľna zlyhal!"});
        QCOMPARE(site.takeAnnouncements(), QStringList());

        // Leading zeros do no harm, "u007" is person 7, and a day as late as the end of 2037 can
        // still be planned.
        edit("shift", QString("{\"u007\":[%1,%2]}").arg(at(friday)).arg(at("2037-12-31")));
        QCOMPARE(plans(), QStringList({"7 15. shift 1 fund 8 6-14", "7 31. shift 1 fund 8 6-14"}));
    }

    void writesNothingOfAForgedSelection_data() { addEveryPlanWrite(false); }

    void writesNothingOfAForgedSelection()
    {
        QFETCH(QVariantMap, form);
        QFETCH(QString, message);
        // Administrator 1 is not bound to a list of people, so uid 999 has to be refused for not
        // existing and not for want of rights.
        aid = 1;
        // Nobody is 999, and here the day of 12 seconds began an hour before them.
        insertPlan(db, 999, friday);
        insertRecord(999, friday + " 08:00");
        // The first %1 to the last become Friday's midnight. Person 7 gets three days that are all
        // dropped: "12", "-5" and Friday at 10:00, which is not the start of a day.
        const QString forged =
            QString("{\"u' OR 1=1 -- \":[%1],\"u-2147483648\":[%1],\"u999\":[%1],\"u7\":[\"12\",\"-5\",%2]}")
                .arg(at(friday))
                .arg(at(friday + " 10:00"));
        // The plan and the record of uid 999 are part of this snapshot, so a deletion that took
        // the forged uid at its word would show.
        const QStringList before = records() + plans();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping \"u' OR 1=1 -- \", which names no person"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping \"u-2147483648\", which names no person"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping 3 days of uid 7 that cannot be stored"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipping uid 999, who does not exist"));

        // Adds the fields that all four forms share; formName and mode come from the data row. The
        // edit forms thus carry an iid as well.
        form.insert({{"days", forged}, {"gid", plant}, {"shift", 1}, {"iid", leave}});
        QCOMPARE(post(form), QStringList{message});
        QCOMPARE(records() + plans(), before);
        QCOMPARE(site.takeAnnouncements(), QStringList());
    }

    void plansAMonthOfFiveHundredPeopleOrNothing()
    {
        aid = 1;
        QStringList month;
        for (QDate date(2024, 3, 1); date.month() == 3; date = date.addDays(1))
            month += date.toString(Qt::ISODate);
        QMap<uint, QStringList> everybody;
        QStringList people;
        // 500 people with the 31 days of March make the 15500 rows counted below.
        for (uint uid = 100; uid < 600; ++uid) {
            everybody[uid] = month;
            people += QString("(%1, 1)").arg(uid);
        }
        db.exec("INSERT INTO people (uid, status) VALUES " + people.join(", "));
        const QString days = selection(everybody);
        {
            // Only rows of the highest uid are refused, so the rows of the other 499 people could
            // be written and must be undone. The braces end the failure before the posts that have
            // to succeed.
            const FailingWrites failing(db, "INSERT", "plan", "NEW.uid = 599");
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("dbMakePlanFromShift\\(\\) SQL Error:"));
            QCOMPARE(edit("shift", days), QStringList{"warning: Naplánovanie zmeny zlyhalo!"});
            QCOMPARE(db.count("plan"), 0);
            QCOMPARE(site.takeAnnouncements(), QStringList());
        }
        edit("shift", days);
        markLeave(days);
        QCOMPARE(db.count("plan"), 15500);
        QCOMPARE(db.count("atten_data"), 15500);
        // One deletion removes the plans and also the records that markLeave() made, as these are
        // manual and not locked.
        edit("delete", days);
        QCOMPARE(db.count("plan") + db.count("atten_data"), 0);
    }

    void refusesThoseWhoMayNotEdit()
    {
        const QStringList refusal{"danger: Na zobrazenie stránky nemáte dostatočné oprávnenia"};
        const QString days = selection({{7, {friday}}});
        // Status 1 lets an administrator read but not edit. It is set for administrator 1 too,
        // whose different rights are checked at the end.
        db.exec("UPDATE admins SET status = 1");
        QCOMPARE(edit("shift", days), refusal);
        QCOMPARE(markLeave(days), refusal);
        QCOMPARE(site.employee(7).post("/tovik/plan", {{"formName", "planEditForm"}, {"days", days}}).messages(),
                 refusal);
        aid = 1;
        QCOMPARE(edit("shift", days), refusal);
        // Counted before the last post, because that one is meant to write.
        QCOMPARE(db.count("plan") + db.count("atten_data"), 0);

        // With the same status administrator 1 may not edit the plan but may still enter an
        // interruption.
        QCOMPARE(markLeave(days), QStringList{interruptionPlanned});
    }

    void leavesLockedDaysAlone()
    {
        insertDay(db, 7, thursday, {{"lock", 1}});
        insertPlan(db, 7, thursday);
        const QString lockedPlan = "7 14. shift 1 fund 8 8-16";
        // Thursday is named twice, once a minute after midnight. Neither entry may get past the
        // lock, and the warning comes once.
        const QString days = selection({{7, {thursday, thursday + " 00:01", friday}}});

        QCOMPARE(edit("shift", days), QStringList({lockedDays, "info: Zmena bola naplánovaná"}));
        QCOMPARE(plans(), QStringList({lockedPlan, "7 15. shift 1 fund 8 6-14"}));
        QCOMPARE(markLeave(days), QStringList({lockedDays, interruptionPlanned}));
        // Friday was planned by the post before, so the record starts at 06:00 and lasts the 480
        // minutes of that plan.
        QCOMPARE(records(), QStringList{"7 15. 06:00 480"});

        // This record has no lock set itself. It survives the deletion because its day is locked.
        insertRecord(7, thursday + " 08:00");
        QCOMPARE(edit("delete", days), QStringList({lockedDays, "info: Plán bol zmazaný"}));
        QCOMPARE(plans(), QStringList{lockedPlan});
        QCOMPARE(records(), QStringList{"7 14. 08:00 60"});
    }

    void doesNotStartAnInterruptionOnALockedNextDay()
    {
        // Two hours in the middle of the night shift begin at 1:00.
        db.exec("UPDATE inters SET durat = 0");
        // The reference fund of two hours sets the length. Centred in the eight hours from 22:00
        // it starts (8 - 2) / 2 = 3 hours in, at 1:00 on the 15th.
        db.exec("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = ?", {hm(2)});
        insertDay(db, 7, friday, {{"lock", 1}});
        // The selected Thursday is free for both, but person 7's record would begin on his locked
        // Friday. He gets neither record nor plan, while person 8 gets both.
        markLeave(selection({{7, {thursday}}, {8, {thursday}}}), plant, 2);
        QCOMPARE(records() + plans(), QStringList({"8 15. 01:00 120", "8 14. shift 2 fund 7 22-6"}));
    }

    void deletesTheManualRecordsOfTheCalendarDay()
    {
        // The first of the two days has 23 hours, the second 25.
        const QString days = selection({{7, {"2024-03-31", "2024-10-27"}}, {9, {"2024-03-31"}}});
        // Deleting removes the row itself, even one already marked as deleted, so it is missing
        // from plans() below.
        insertPlan(db, 7, "2024-03-31", {{"del", 1}});
        insertPlan(db, 7, "2024-04-02");
        insertRecord(7, "2024-03-31 00:00");
        // This record and the next must stay: one is locked, the other was not entered by hand.
        insertRecord(7, "2024-03-31 08:00", {{"lock", 1}});
        insertRecord(7, "2024-03-31 09:00", {{"man", 0}});
        // Midnight plus 24 hours would reach 01:00 on 1 April, because the day has 23 hours, and
        // would wrongly take this record along.
        insertRecord(7, "2024-04-01 00:30");
        // Midnight plus 24 hours would end at 23:00 on this day of 25 hours and miss this record,
        // which has to go.
        insertRecord(7, "2024-10-27 23:30");
        // Person 9 is in the selection but not among the administrator's people, so his record
        // stays.
        insertRecord(9, "2024-03-31 10:00");

        QCOMPARE(edit("delete", days), QStringList{"info: Plán bol zmazaný"});
        QCOMPARE(plans(), QStringList{"7 2. shift 1 fund 8 8-16"});
        QCOMPARE(records(), QStringList({"7 31. 08:00 60", "7 31. 09:00 60", "7 1. 00:30 60", "9 31. 10:00 60"}));
        QCOMPARE(site.takeAnnouncements(), oneAnnouncement);

        // Nothing deletable is left, so the same post now counts as failed and announces nothing.
        QCOMPARE(edit("delete", days), QStringList{"warning: Zmazanie plánu zlyhalo!"});
        QCOMPARE(site.takeAnnouncements(), QStringList());
    }

    void keepsThePlanWhenItsRecordsCannotBeDeleted()
    {
        insertPlan(db, 7, friday);
        insertRecord(7, friday + " 08:00");
        // The plan and its records are deleted together: when the records cannot go, the plan has
        // to come back.
        const FailingWrites failing(db, "DELETE", "atten_data");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("DELETE FROM atten_data FAILED!"));

        QCOMPARE(edit("delete", selection({{7, {friday}}})), QStringList{"warning: Zmazanie plánu zlyhalo!"});
        QCOMPARE(db.count("plan"), 1);
    }

    void placesTheInterruptionInTheDay_data()
    {
        QTest::addColumn<int>("durat");
        QTest::addColumn<QVariantMap>("plan");
        QTest::addColumn<uint>("gid");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("expected"); // the record and the plan afterwards

        using Map = QVariantMap;
        // A stored plan goes before the posted shift 2: the record starts at the plan's 8:00 and
        // lasts its fund of 4 hours, 240 minutes.
        QTest::newRow("the plan before the shift")
            << 2 << Map{{"fond", hm(4)}} << plant << 2 << "7 15. 08:00 240, 7 15. shift 1 fund 4 8-16";
        // With durat 0 the 4 hours are centred between 8 and 16, so they start at 10:00. A deleted
        // plan still gives the times and stays deleted.
        QTest::newRow("centred in a deleted plan") << 0 << Map{{"fond", hm(4)}, {"del", 1}} << plant << 2
                                                   << "7 15. 10:00 240, 7 15. shift 1 fund 4 8-16 deleted";
        // Without a plan the posted shift is used and planned as well. With durat 1 the record
        // lasts the whole 8 hours from 22 to 6, not the fund of 7.
        QTest::newRow("night shift") << 1 << Map{} << plant << 2 << "7 15. 22:00 480, 7 15. shift 2 fund 7 22-6";
        QTest::newRow("stored night shift") << 0 << Map{{"fixed_entry", hm(22)}, {"fixed_leave", hm(6)}} << plant << 2
                                            << "7 15. 08:00 480, 7 15. shift 1 fund 8 22-6";
        // The reference fund of 5 hours is centred in the office's 9 to 15, half an hour after 9.
        // A group with one shift gets no plan row.
        QTest::newRow("only shift, reference fund") << 0 << Map{} << office << 1 << "7 15. 09:30 300";
        // A plan without a fund has no hours to fill, so no record arises and the plan stays as it
        // was.
        QTest::newRow("day off") << 2 << Map{{"fond", 0}} << plant << 1 << "7 15. shift 1 fund 0 8-16";
        QTest::newRow("unknown shift") << 2 << Map{} << plant << 3 << "";
        QTest::newRow("shift 257, which is no shift 1") << 2 << Map{} << plant << 257 << "";
    }

    void placesTheInterruptionInTheDay()
    {
        QFETCH(int, durat);
        QFETCH(QVariantMap, plan);
        QFETCH(uint, gid);
        QFETCH(int, shift);
        db.exec("UPDATE inters SET durat = ?", {durat});
        db.exec("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = ? WHERE gid = ?", {hm(5), office});
        // An empty map means that the day has no plan at all, unlike a plan with the default
        // values.
        if (!plan.isEmpty())
            insertPlan(db, 7, friday, plan);

        const QStringList messages = markLeave(selection({{7, {friday}}}), gid, shift);
        QTEST((records() + plans()).join(", "), "expected");
        // The expected message follows from the rows: success only if a record was written.
        QCOMPARE(messages, QStringList{records().isEmpty() ? interruptionFailed : interruptionPlanned});
    }

    void skipsADayThatHoldsAnInterruption()
    {
        // Lies outside the shift of 6 to 14 and was not entered by hand, yet as leave it takes up
        // the whole Thursday.
        insertRecord(7, thursday + " 23:30", {{"man", 0}});
        insertRecord(7, friday + " 06:00", {{"iid", 1}, {"man", 0}});
        // A deleted record does not hold the day, so person 8 gets his Thursday.
        insertRecord(8, thursday + " 09:00", {{"del", 1}});
        insertRecord(8, friday + " 06:00", {{"iid", 1}, {"man", 0}, {"lock", 1}});

        // Person 7's record of type 1 gives way, and the page says so; person 8's is locked.
        QCOMPARE(markLeave(selection({{7, {thursday, friday}}, {8, {thursday, friday}}})),
                 QStringList({"info: Počet nahradených prerušení: 1", interruptionPlanned}));
        // Selects just the new records: the inserted ones are deleted, of another type or not
        // manual.
        QCOMPARE(records("man AND NOT del AND iid = 2"), QStringList({"7 15. 06:00 480", "8 14. 06:00 480"}));
    }

    void needsAGroupAndAType()
    {
        const QString days = selection({{7, {friday}}});
        // With a stored plan the day has its times already, so the first failure must come from
        // the missing group.
        insertPlan(db, 7, friday);
        QCOMPARE(markLeave(days, 0), QStringList{interruptionFailed});
        QCOMPARE(markLeave(days, plant, 1, 0), QStringList{interruptionFailed});
        // 65536 + 2 would be the valid type 2 if cut to 16 bits.
        QCOMPARE(markLeave(days, plant, 1, 65536 + leave), QStringList{interruptionFailed});
        QCOMPARE(records(), QStringList());
    }

    void leavesRequestOnlyPeopleToTheSupervisor()
    {
        const QString refusal = "danger: Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!";
        // insert() returns the key of the new branch, which is bound as the person's bid in the
        // same statement.
        db.exec("UPDATE people SET bid = ? WHERE uid = 7", {db.insert("branches", {{"onlyRequest", 1}})});

        QCOMPARE(markLeave(selection({{7, {friday}}})), QStringList{refusal});
        // The refusal concerns person 7 alone; person 8 in the same post still gets his record.
        QCOMPARE(markLeave(selection({{7, {friday}}, {8, {friday}}})), QStringList({refusal, interruptionPlanned}));
        // The page leaves an empty list behind for somebody whose cells were deselected.
        QCOMPARE(markLeave(selection({{7, {}}, {8, {thursday}}})), QStringList{interruptionPlanned});
        QCOMPARE(records("uid = 7"), QStringList());

        aid = 1;
        // Administrator 1 may enter what administrator 2 was refused, with branch and type
        // unchanged.
        QCOMPARE(markLeave(selection({{7, {friday}}})), QStringList{interruptionPlanned});
        aid = 2;
        // The refusal needs both the branch and the type: with request 0 administrator 2 may write
        // too. Thursday is used because Friday now holds a record.
        db.exec("UPDATE inters SET request = 0");
        QCOMPARE(markLeave(selection({{7, {thursday}}})), QStringList{interruptionPlanned});
    }

    void writesNothingWhenAProtectedFundWouldGoNegative()
    {
        db.insert("funds", {{"fid", 1}, {"iid", leave}, {"unit", 2}, {"noNegative", 1}});
        // Unit 2 counts hundredths of a day: person 7 has two days left and person 8 one.
        db.exec("INSERT INTO funds_status (uid, fid, month, value) VALUES (7, 1, 202402, 200), (8, 1, 202402, 100)");

        const QStringList messages = markLeave(selection({{7, {thursday, friday}}, {8, {thursday, friday}}}));
        QCOMPARE(messages.size(), 1);
        // Only person 8 is short, hence the count of 1, but person 7 gets nothing either: the post
        // is refused as a whole.
        QVERIFY(messages[0].contains("stav fondu nemôže byť záporný") && messages[0].endsWith(": 1)!"));
        QCOMPARE(db.count("plan") + db.count("atten_data"), 0);

        // Friday counts once though it is listed twice, so person 8 draws exactly his 100 and ends
        // at 0, which is allowed. With person 7's two days that makes three records.
        QCOMPARE(markLeave(selection({{7, {thursday, friday}}, {8, {friday, friday}}})),
                 QStringList{interruptionPlanned});
        QCOMPARE(db.count("atten_data"), 3);

        // Person 8 has used up his day, though the calculation has yet to draw it.
        QVERIFY(markLeave(selection({{8, {thursday, thursday}}})).value(0).endsWith(": 1)!"));
        QCOMPARE(db.count("atten_data"), 3);
    }

    void measuresADayThatKeepsItsPlanByThePersonsOwnGroup_data()
    {
        QTest::addColumn<uint>("ownGroup");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("message");
        const QString refusal = "danger: Celodenné prerušenie nemôže byť vytvorené - ";
        QTest::newRow("two days of his own shift") << plant << 200 << interruptionPlanned;
        QTest::newRow("a hundredth short") << plant << 199
                                           << refusal
                                                  + "stav fondu nemôže byť záporný (počet zamestnancov u ktorých "
                                                    "by sa fond dostal do záporných čísel: 1)!";
        // Without a group there is no shift of his own to measure the hours by, so even a balance
        // of 0 lets the interruption through.
        QTest::newRow("no group of his own draws nothing") << 0u << 0 << interruptionPlanned;
    }

    void measuresADayThatKeepsItsPlanByThePersonsOwnGroup()
    {
        QFETCH(uint, ownGroup);
        QFETCH(int, balance);
        // Posts the office as group while the person belongs to the plant: the posted group places
        // the record, his own decides how much of the fund it draws, 8 / 4 = 2 days or 200.
        QFETCH(QString, message);
        // The office's only shift leaves the day unplanned: its eight hours fill two of person 7's own shifts.
        db.exec("UPDATE shifts SET fond = ? WHERE gid = ? AND shift = 1", {hm(4), plant});
        db.exec("UPDATE people SET gid = ? WHERE uid = 7", {ownGroup});
        db.insert("funds", {{"fid", 1}, {"iid", leave}, {"unit", 2}, {"noNegative", 1}});
        db.insert("funds_status", {{"uid", 7}, {"fid", 1}, {"month", 202402}, {"value", balance}});

        QCOMPARE(markLeave(selection({{7, {friday}}}), office), QStringList{message});
        // The record starts with the office's shift at 9:00 and lasts its fund of eight hours, not
        // the six hours until 15:00.
        QCOMPARE(records(), message == interruptionPlanned ? QStringList{"7 15. 09:00 480"} : QStringList());
        QCOMPARE(plans(), QStringList());
    }

    void leavesADayAloneThatAnotherWriteTakesMeanwhile()
    {
        db.insert("funds", {{"fid", 1}, {"iid", leave}, {"unit", 2}, {"noNegative", 1}});
        // Ten days are more than enough, so the fund cannot be the reason for the failure.
        db.insert("funds_status", {{"uid", 7}, {"fid", 1}, {"month", 202402}, {"value", 1000}});
        // An approval holds person 7 and writes his Friday, and commits once the plan write waits for him.
        RivalWrite rival(db.name(), 7, [&](const Sql &sql) {
            sql.exec("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (7, ?, ?, ?, 1)", leave,
                     at(friday + " 08:00"), hm(4));
        });
        const QStringList messages = markLeave(selection({{7, {friday}}}));
        // The other write has to be finished before the rows are read and compared.
        rival.finish();

        QCOMPARE(messages, QStringList{interruptionFailed});
        // Friday looked free when the post began. Only a check made after waiting for person 7
        // finds the four hours, and then neither a record nor a plan is added.
        QCOMPARE(records() + plans(), QStringList{"7 15. 08:00 240"});
    }

    void waitsForAnotherWriteThatHoldsAPerson_data() { addEveryPlanWrite(true); }

    void waitsForAnotherWriteThatHoldsAPerson()
    {
        QFETCH(QVariantMap, form);
        // Friday is not selected but needs a row: the plan write marks it as well, and the rival
        // changes it.
        for (const QString &date : {thursday, friday})
            insertDay(db, 7, date);
        // Gives the deletion something to delete, and with its 4 hours differs from what the shift
        // would store, so each of the four forms has something to change.
        insertPlan(db, 7, thursday, {{"fond", hm(4)}});
        // Another program holds person 7 and then writes a day that the plan marks: neither gives way to the other.
        RivalWrite rival(db.name(), 7, {}, [&](const Sql &sql) {
            sql.exec("UPDATE atten SET fond = 60 WHERE uid = 7 AND `date` = ?", at(friday));
        });
        form.insert({{"days", selection({{7, {thursday}}})}, {"gid", plant}, {"shift", 1}, {"iid", leave}});
        const QStringList messages = post(form);
        rival.finish();

        QTEST(messages.value(0), "message");
        // Friday shows both writes: the fund of 60 from the rival and the -1 from the plan. If
        // either had been rolled back or overwritten, one of the values would be missing.
        QCOMPARE(db.rows("SELECT fond, ok FROM atten ORDER BY `date`"), QStringList({"0|-1", "60|-1"}));
    }

    void commitsPlansAndRecordsTogetherBeforeItSignals()
    {
        const QString days = selection({{7, {friday}}});
        QStringList seenByOthers;
        // The connection ends with this object. It is declared after the list that the lambda
        // fills, so it is destroyed first and the lambda cannot run on a list that is gone.
        const QObject context;
        // Reads the rows at the moment of the signal through the test's own database object, so it
        // notes what is visible by then.
        connect(site.worker.get(), &WebWorker::recordCreated, &context, [&] { seenByOthers += records() + plans(); });
        {
            const FailingWrites failing(db, "INSERT", "atten_data");
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SQL Error on write:"));
            QCOMPARE(markLeave(days), QStringList{interruptionFailed});
            // The plan belongs to the same transaction as the record and goes when the record
            // cannot be written.
            QCOMPARE(plans(), QStringList());
        }
        markLeave(days);
        // The list holds the rows once, so the failed post sent no signal, and the second sent its
        // signal after both rows could be read.
        QCOMPARE(seenByOthers, QStringList({"7 15. 06:00 480", "7 15. shift 1 fund 8 6-14"}));
    }
};

QTEST_MAIN(TestPlanWrites)
#include "tst_writes.moc"
