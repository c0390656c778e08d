/*
 * Pins the results of the TOVIK helpers, LoginInfo and Installation to fixed examples, with the
 * expected labels in Slovak. Dates are written in local time, so the examples hold only in a time
 * zone whose clocks change on the days in the first table. A slot ending in _data fills a table,
 * and Qt Test runs the slot of the same name once for each row. One test opens a TestDatabase; it
 * also sets TOVIK::curAdminID and TOVIK::curAdmin, which keep those values afterwards.
 */
#include "installation.h"
#include "logininfo.h"
#include "pseudointers.h"
#include "testdatabase.h"
#include "testtime.h"
#include "tovik.h"

#include <QtTest>

#include <thread>

class TestTovik : public QObject
{
    Q_OBJECT

private slots:
    void stepsOverDaysOfAnyLength_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("hours");
        QTest::newRow("ordinary") << "2024-02-28" << 24;
        QTest::newRow("spring") << "2024-03-31" << 23;
        QTest::newRow("autumn") << "2024-10-27" << 25;
    }

    void stepsOverDaysOfAnyLength()
    {
        QFETCH(QString, day);
        QFETCH(int, hours);
        const qint64 midnight = at(day);
        const qint64 next = midnight + hm(hours);
        // A midnight steps on to the following one, not to itself. Adding a fixed 86400 seconds
        // would miss by an hour on 31 March, which has 82800.
        QCOMPARE(TOVIK::nextMidnight(midnight), next);
        QCOMPARE(TOVIK::nextMidnight(next - 1), next);
        QCOMPARE(TOVIK::prevMidnight(next), midnight);
        QCOMPARE(TOVIK::midnightFromTs(next - 1), midnight);
        // The answer is the time on the clock, 29700 seconds, and not the time elapsed since
        // midnight, which is 26100 on the spring day.
        QCOMPARE(TOVIK::secondsFromTimestamp(at(day + " 08:15")), hm(8, 15));
    }

    void storesTheDaysThatTheDatabaseCanReadBack_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("storable");
        QTest::newRow("1 January 1970, which began before 0 here") << "1970-01-01" << false;
        QTest::newRow("2 January 1970") << "1970-01-02" << true;
        QTest::newRow("the last day of 2037") << "2037-12-31" << true;
        QTest::newRow("its last minute") << "2037-12-31 23:59" << true;
        // All of 2038 is refused, although a signed 32-bit timestamp would last until 19 January.
        QTest::newRow("1 January 2038") << "2038-01-01" << false;
        QTest::newRow("2040") << "2040-03-12" << false;
    }

    void storesTheDaysThatTheDatabaseCanReadBack()
    {
        QFETCH(QString, day);
        QTEST(TOVIK::isStorableDay(moment(day).toSecsSinceEpoch()), "storable");
    }

    void findsTheMonthInLocalTime()
    {
        QCOMPARE(TOVIK::monthFromTimestamp(at("2024-03-01")), 202403);
        // One second before March begins is still February.
        QCOMPARE(TOVIK::monthStrFromTimestamp(at("2024-03-01") - 1), "202402");
        QCOMPARE(TOVIK::monthString(202403), "3 / 2024");
        QCOMPARE(TOVIK::firstDayOfMonth(at("2024-03-31 23:59")), at("2024-03-01"));
        // The result is the midnight that begins the last day, here the 29th of a leap year.
        QCOMPARE(TOVIK::lastDayOfMonth(at("2024-02-10 12:00")), at("2024-02-29"));
    }

    void countsWorkingDays()
    {
        // Four whole weeks give 20 working days, the remaining Monday to Wednesday make 23, and
        // the last argument takes off 2.
        QCOMPARE(TOVIK::workingDaysInMonth(31, Qt::Monday, 2), 21);
        QCOMPARE(TOVIK::workingDaysInMonth(28, Qt::Saturday, 0), 20);
        // A first weekday of 0 lies outside Qt's range of 1 to 7; a full week then yields six days
        // instead of five.
        QCOMPARE(TOVIK::workingDaysInMonth(7, 0, 0), 6);
        // The deduction is not stopped at zero, so a month of no days gives -3.
        QCOMPARE(TOVIK::workingDaysInMonth(0, 9, 3), -3);
        // The five low bits of 0xE0 are clear, which matches the five working days.
        QCOMPARE(TOVIK::workingDaysInWeek(0xE0), 5);
        QCOMPARE(TOVIK::getDayName(4, true) + TOVIK::getDayName(0), "ŠTNedeľa");
    }

    void writesDurations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("text");
        // The sign survives even when the hours shown are zero.
        QTest::newRow("hours") << -90 << 1 << false << "-00";
        // Seconds that are not shown are cut off, not rounded: 90 seconds give one minute.
        QTest::newRow("minutes") << -90 << 2 << false << "-00:01";
        QTest::newRow("seconds") << -90 << 3 << false << "-00:01:30";
        QTest::newRow("long") << hm(100) << 2 << false << "100:00";
        // With the limit set, exactly 24 hours stays as it is; one second more starts again from
        // zero, as the next row shows.
        QTest::newRow("end of the day") << hm(24) << 2 << true << "24:00";
        QTest::newRow("next day") << hm(24) + 1 << 3 << true << "00:00:01";
        QTest::newRow("negative is not folded") << -hm(25) << 2 << true << "-25:00";
    }

    void writesDurations()
    {
        QFETCH(int, seconds);
        QFETCH(int, precision);
        QFETCH(bool, limit);
        QTEST(TOVIK::tsToTimeString(seconds, precision, limit), "text");
    }

    void readsDurations()
    {
        // The sign of "-0:30" has to come from the text, because the number -0 has none. A fourth
        // part makes the seconds drop out, and a text without a colon gives 0. 1193047 hours are
        // 4294969200 seconds, which would wrap to 1904 in 32 bits, so the result stops at the
        // largest int.
        const QMap<QString, int> cases{
            {" -1:30 ", -5400}, {"-0:30", -1800}, {"1:30:15", 5415}, {"1:30:15:20", 5400},
            {":30", 1800},      {"130", 0},       {"x:y", 0},        {"1193047:00", std::numeric_limits<int>::max()}};
        for (const QString &text : cases.keys())
            QCOMPARE(TOVIK::timeStringToTs(text), cases[text]);
    }

    void showsSecondsOnlyOnTheThreadThatAskedForThem()
    {
        QString withSeconds;
        // The flag is set on a second thread and must not reach this one. join() comes before
        // withSeconds is read, so the text is complete by then.
        std::thread([&] {
            TOVIK::timeSecondPrecision = true;
            withSeconds = TOVIK::tsToDateTimeString(at("2024-03-05 09:07:03"));
        }).join();
        QCOMPARE(withSeconds, "05/03/2024 09:07:03");
        QCOMPARE(TOVIK::tsToDateTimeString(at("2024-03-05 09:07:03")), "05/03/2024 09:07");
    }

    void fallsBackForUnknownSteps()
    {
        QCOMPARE(TOVIK::roundValToString(TOVIK::roundIndexToVal(3)), "15 minút");
        QCOMPARE(TOVIK::roundValToString(120), "bez zaokrúhľovania");
        QCOMPARE(TOVIK::dayIssuesIndexFromInterval(120), 0);
        QCOMPARE(TOVIK::dayIssuesIndexFromInterval(1000), 3);
        // Name and shortcut are joined, so one comparison covers both.
        QCOMPARE(getPseudoInterName(penaltyInter) + getPseudoInterShortcut(penaltyInter), "penalizácia!!");
        QCOMPARE(getPseudoInterName(999) + getPseudoInterShortcut(999), "????");
    }

    void namesShifts()
    {
        // Shift 255 gives "UD" whatever else is set here. Otherwise "P" marks a planned day; a
        // shift above 0 adds its number if there is a fund and "V" if there is none. Shift 0 adds
        // "V" only when the day is both planned and free.
        const struct
        {
            quint8 shift;
            bool planned, hasFund, freeDay;
            const char *text;
        } cases[] = {{0, true, false, false, "P"},   {0, false, true, false, ""},   {255, true, false, true, "UD"},
                     {1, true, false, false, "P V"}, {0, true, false, true, "P V"}, {0, false, false, true, ""},
                     {1, true, true, false, "P 1."}, {3, false, true, false, "3."}};
        for (const auto &c : cases)
            QCOMPARE(TOVIK::makeShiftString(c.shift, c.planned, c.hasFund, c.freeDay), c.text);
        // 6 March 2024 is a Wednesday, day 3 in Qt's count, which matches the end of the key. With
        // 0 as the last argument the key ends in 0.
        QCOMPARE(TOVIK::shiftKeyFromNum(at("2024-03-06"), 2, 1), "2_3");
        QCOMPARE(TOVIK::shiftKeyFromNum(at("2024-03-06"), 2, 0), "2_0");
    }

    void choosesReadableColours()
    {
        // With true the answer is black or white, and for greys the switch lies between 100 and
        // 101.
        QCOMPARE(TOVIK::negativeColor(QColor(100, 100, 100), true), QColor(Qt::white));
        QCOMPARE(TOVIK::negativeColor(QColor(101, 101, 101), true), QColor(Qt::black));
        QCOMPARE(TOVIK::negativeColor(Qt::red, false), QColor(Qt::cyan));
        // A plain inverse of 155 would be 100, close to the original grey. The expected 0x32 is
        // 50, which stands out more.
        QCOMPARE(TOVIK::negativeColor(QColor(155, 155, 155), false).name(), "#323232");
    }

    void picksPiecesOutOfTexts()
    {
        QVERIFY(TOVIK::validEmail("Eva.Nagy+1@Acme.example"));
        // The whole text has to be an address. The line feed matters because a regular expression
        // ending in a plain $ also matches before a final one.
        for (const char *text : {"", "eva@acme", "eva@acme.e", "eva@acme.example\n", "x eva@acme.example"})
            QVERIFY2(!TOVIK::validEmail(text), text);
        QCOMPARE(TOVIK::firstInterruption("M [D] 08:00 [L]"), "[D]");
        // A closing bracket ahead of the first opening one yields nothing, even though a complete
        // pair follows.
        QCOMPARE(TOVIK::firstInterruption("] 08:00 [L]"), "");
        QCOMPARE(TOVIK::shortcutFromInters("M  +OCR 08:00"), "OCR");
        // In a Qt input mask # takes a digit or a sign, so one mask serves both positive and
        // negative times.
        QCOMPARE(TOVIK::getMask4timeValue("08:30", true), "#99:99");
        QCOMPARE(TOVIK::getMask4timeValue("-08:30", true), "#99:99");
    }

    void knowsAnAdministratorsRights()
    {
        LoginInfo admin;
        admin.aid = 5;
        admin.perms = PermAttendance | 0x200;
        admin.peopleUids = "12,15";
        // The list is compared by whole numbers: 1 is not found in "12", nor 5 in "15". The
        // administrator's own aid gives no access either.
        QVERIFY(admin.checkPersonAccess(12) && !admin.checkPersonAccess(1) && !admin.checkPersonAccess(5));
        QVERIFY(admin.checkPerm(PermAttendance) && !admin.checkPerm(PermPresentPeople) && !admin.checkPerm(PermNone));
        // 0x200 divided by 256 is 2; the attendance right adds nothing to it.
        QCOMPARE(admin.closurePerms(), 2);
        // This login opens people who are not in peopleUids.
        admin.login = "System";
        QVERIFY(admin.checkPersonAccess(1));
    }

    void servesTheEmbeddingProgramsAdministrator()
    {
        const TestDatabase db;
        // The functions called below take no connection, so the default one is made to point at
        // the test database.
        QSqlDatabase::cloneDatabase(db.connection(), QSqlDatabase::defaultConnection);
        Clock::fix(moment("2024-03-20"));
        // With no attendance stored, the fixed clock decides and the month of today is returned.
        // Once a row exists, its own day comes back, not the first of its month.
        QCOMPARE(TOVIK::findFirstMonth(), at("2024-03-01"));
        db.insert("atten", {{"uid", 7}, {"date", at("2023-05-17")}});
        QCOMPARE(TOVIK::findFirstMonth(), at("2023-05-17"));

        // This must run before curAdminID is set: the same state is refused further down, once an
        // administrator with limited rights is current.
        QVERIFY(TOVIK::guiAccess(GUIStates(0)));
        db.insert("admins_people", {{"aid", 2}, {"uid", 7}});
        // A second administrator's person, who must not appear in the list loaded for aid 2.
        db.insert("admins_people", {{"aid", 3}, {"uid", 8}});
        TOVIK::curAdminID = 2;
        TOVIK::curAdmin.perms = PermAttendance;
        TOVIK::curAdmin.login = "a&b";
        QVERIFY(TOVIK::guiAccess(GUIStates(21)) && !TOVIK::guiAccess(GUIStates(2)) && !TOVIK::guiAccess(GUIStates(0)));
        QVERIFY(TOVIK::loadCurrentAdminPeopleUids());
        QCOMPARE(TOVIK::curAdmin.peopleUids, "7");
        // The & of the login has to be encoded, or it would begin another parameter of the query.
        QCOMPARE(TOVIK::getSupportChatUrl().query(QUrl::FullyEncoded), "company=&mail=&name=a%26b");
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void readsTheInstallationsSettings()
    {
        QVERIFY(TOVIK::validEmail(Installation::current().defaultEmail));

        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("[vendor]\nname=Dochádzka, s.r.o.\n");
        // Closing writes out the buffered text before the file is read by name. The file itself
        // lasts as long as the object.
        file.close();
        // QSettings would split an unquoted value at its comma, so the name must come back in one
        // piece.
        QCOMPARE(Installation::fromFile(file.fileName()).vendorName, "Dochádzka, s.r.o.");
    }
};

QTEST_GUILESS_MAIN(TestTovik)
#include "tst_tovik.moc"
