/*
 * Posts the forms that add, edit and delete interruptions of person 7, and checks the answers
 * against the stored records, the shift plans, the day marks and the announcements. save() and
 * remove() return the messages, records() reads the table back, and page() fetches a form of 12
 * March. Many tests first call protectLeave(), which gives leave a balance that must not fall
 * below zero, and then try an amount that just fits and one that is a hundredth of a day short.
 * Others measure whole days by shifts and reference values, or check the types that a branch
 * admits only by request. Two tests run a RivalWrite beside the form, so that the save has to wait
 * for another write on the same person.
 */
#include "recordingsite.h"
#include "rivalwrite.h"

class TestInterruptionForms : public QObject
{
    Q_OBJECT

    using Site = RecordingSite;
    Site site;

    // These are lists because messages() returns one; tests that expect a reason append it to the
    // first element.
    const QStringList created{"info: Prerušenie bolo vytvorené"};
    const QStringList notCreated{"danger: Prerušenie sa nepodarilo vytvoriť"};
    const QStringList notUpdated{"danger: Prerušenie sa nepodarilo aktualizovať"};

    QStringList save(const QVariantMap &changes = {})
    {
        // The defaults describe four hours of leave on 12 March, the day used when none is posted.
        // An adrId of 0 creates a record, any other value edits that one.
        QVariantMap fields{{"iid", Site::Leave}, {"time1", "08:00"}, {"time2", "12:00"}, {"adrId", 0}, {"allDay", 0}};
        fields.insert(changes);
        return Site::post(site.admin(Site::Editor), "/add/ad", "interForm", fields).messages();
    }

    QStringList remove(uint id)
    {
        return Site::post(site.admin(Site::Editor), "", "deleteInterForm", {{"adrId", id}}).messages();
    }

    Response page(const QString &path) { return site.admin(Site::Editor).get(Site::detailPath("2024-03-12") + path); }

    QStringList records() const
    {
        // The duration is shown in whole minutes. The query takes in records of all people,
        // deleted ones too, in the order of writing.
        return site.db.rows("SELECT FROM_UNIXTIME(`from`, '%d. %H:%i'), duration DIV 60, iid, man, del "
                            "FROM atten_data ORDER BY id");
    }

    /// Leave draws on a fund of days that must not go negative.
    uint protectLeave(int hundredthsOfDays)
    {
        // The balance is written for January and still applies to days in March. It counts
        // hundredths of a day: 250 appears in the type select as 2.5.
        const uint fid = site.db.insert("funds", {{"iid", Site::Leave}, {"unit", 2}, {"noNegative", 1}, {"info", 1}});
        site.db.insert("funds_status", {{"uid", 7}, {"fid", fid}, {"month", 202401}, {"value", hundredthsOfDays}});
        return fid;
    }

private slots:
    void init() { site.reset(); }

    void addsATimeRange_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("duration");
        QTest::newRow("within a day") << "2024-03-12"
                                      << "08:00"
                                      << "09:15" << hm(8) << hm(1, 15);
        // An end earlier than the beginning belongs to the next day: 24 + 6 - 22 gives 8 hours.
        QTest::newRow("overnight") << "2024-03-12"
                                   << "22:00"
                                   << "06:00" << hm(22) << hm(8);
        // Both times count from the midnight of their own day, so the length of the first day
        // enters the sum: 23 + 6 - 22 gives 7 hours, and 25 + 6 - 22 gives 9 in October.
        QTest::newRow("23 hours") << "2024-03-31"
                                  << "22:00"
                                  << "06:00" << hm(22) << hm(7);
        QTest::newRow("25 hours") << "2024-10-27"
                                  << "22:00"
                                  << "06:00" << hm(22) << hm(9);
    }

    void addsATimeRange()
    {
        QFETCH(QString, day);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QCOMPARE(save({{"day", at(day)}, {"time1", begin}, {"time2", end}}), created);
        // The offset is compared in seconds from the day's midnight, not as wall-clock time; the
        // two differ on the days when the clocks change.
        QTEST(site.db.value("SELECT `from` - ? FROM atten_data", {at(day)}).toInt(), "offset");
        QTEST(site.db.value("SELECT duration FROM atten_data").toInt(), "duration");
        QCOMPARE(site.markedDays(), day == "2024-03-12" ? "12 13" : "");
        QCOMPARE(site.takeAnnouncements(), site.db.rows("SELECT CONCAT('atten_data ', id, ' 2') FROM atten_data"));
    }

    void refusesWhatIsNoRecord()
    {
        // The last case looks like 20 minutes, but on the 23-hour day the end lies 23:10 after
        // midnight and the beginning 23:50, so the length would be negative.
        const QVariantMap cases[] = {
            {{"time1", "8"}},
            {{"time2", ""}},
            {{"day", "yesterday"}},
            {{"iid", 1000}},
            {{"day", at("2024-03-31")}, {"time1", "23:50"}, {"time2", "00:10"}},
        };
        for (const QVariantMap &fields : cases)
            QCOMPARE(save(fields), notCreated);
        QCOMPARE(records(), QStringList());
    }

    void refusesARangeOfNoLength()
    {
        // Equal times could also be read as a full turn of the clock, so they get a message of
        // their own. An hour from the same start is accepted right after.
        QCOMPARE(save({{"day", at("2024-03-12")}, {"time2", "08:00"}}),
                 QStringList{"danger: Prerušenie sa nepodarilo vytvoriť - čas 'do' musí byť iný ako čas 'od'"});
        QCOMPARE(records(), QStringList());
        QCOMPARE(save({{"day", at("2024-03-12")}, {"time2", "09:00"}}), created);
        QCOMPARE(records(), QStringList{"12. 08:00|60|3|1|0"});
    }

    /// The start of a record written by hand is the hand's to give to another, and the page says what gave way.
    void aNewRecordTakesThePlaceOfOneByHandAndSaysWhich()
    {
        site.db.insert("atten_data",
                       {{"uid", 7}, {"iid", Site::Doctor}, {"from", at("2024-03-12 08:00")}, {"duration", hm(1)}});
        QCOMPARE(save({{"day", at("2024-03-12")}}),
                 (QStringList{created[0], "info: Nahradilo prerušenie Lekár <b> 12. 3. 2024 08:00-09:00 (01:00)"}));
        // One row remains: the new record has taken over the start at 08:00 along with its own
        // type and length.
        QCOMPARE(records(), QStringList{"12. 08:00|240|3|1|0"});
        // Nothing starts at 13:00, so the answer holds no second message about a replaced record.
        QCOMPARE(save({{"day", at("2024-03-12")}, {"time1", "13:00"}, {"time2", "14:00"}}), created);
    }

    void addsAWholeDay_data()
    {
        QTest::addColumn<QString>("shift");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("plan");
        // Mode 1 takes the shift's fixed window, 08:00 to 16:30, which is 510 minutes. The plan's
        // 59400 seconds are that 16:30.
        QTest::newRow("fixed window") << "1_0" << 1 << "12. 08:00|510|3|1|0"
                                      << "1|59400";
        // Mode 0 takes the reference value of 27000 seconds, 450 minutes, and centres it in the
        // window: the middle is 12:15, and 3:45 before it is 08:30.
        QTest::newRow("reference fund") << "1_0" << 0 << "12. 08:30|450|3|1|0"
                                        << "1|59400";
        // Times in the plan run past 24 hours for a night shift: 108000 seconds are 30 hours, that
        // is 06:00 on the next day.
        QTest::newRow("night shift") << "2_0" << 1 << "12. 22:00|480|3|1|0"
                                     << "2|108000";
        // Without a window the 450 minutes are centred on noon, which gives 08:15, and no plan is
        // written for a shift the group does not have.
        QTest::newRow("unknown shift") << "9_0" << 0 << "12. 08:15|450|3|1|0"
                                       << "";
    }

    void addsAWholeDay()
    {
        QFETCH(QString, shift);
        QFETCH(int, mode);
        site.db.exec("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 27000");
        site.db.exec("UPDATE inters SET durat = ?", {mode});

        QCOMPARE(save({{"allDay", 1}, {"shift", shift}, {"time1", ""}, {"time2", ""}}), created);
        QTEST(records().join(' '), "record");
        QTEST(site.db.rows("SELECT shift, fixed_leave FROM plan WHERE day = ?", {at("2024-03-12")}).join(' '), "plan");
    }

    void wholeDayOfALaterMonthIsMeasuredByThatMonthsGroup()
    {
        // From April on, person 7 works early shifts of six hours.
        site.db.exec("INSERT INTO `groups` (gid, name, shifts) VALUES (2, 'Early', 1)");
        site.db.insert("shifts",
                       {{"gid", 2}, {"shift", 1}, {"fond", hm(6)}, {"fixed_entry", hm(6)}, {"fixed_leave", hm(12)}});
        // With this setting on, the group comes from groups_plan by month: group 1 from January,
        // group 2 from April.
        site.db.setVar("groupsPlanEnabled", 1);
        site.db.exec("INSERT INTO groups_plan (uid, since, gid) VALUES (7, 202401, 1), (7, 202404, 2)");
        site.db.exec("UPDATE inters SET durat = 1");
        const QString april = QString::number(at("2024-04-02"));
        const Response form = site.admin(Site::Editor).get(Site::detailPath("2024-04-02") + "/add/adf");
        // The form already has to offer April's shift. The same shift 1_0 in group 1 runs from
        // 08:00 to 16:30.
        QCOMPARE(form.captures("<option value=\"(\\d_\\d\">.*?)</option>"),
                 QStringList{"1_0\">1.  (06:00 - 12:00) fond 06:00"});

        QCOMPARE(save({{"allDay", 1}, {"shift", "1_0"}, {"day", april}, {"url", ""}}), created);
        QCOMPARE(records(), QStringList{"02. 06:00|360|3|1|0"});
        // The plan stores the fund and the entry in seconds; 21600 is both six hours and 06:00.
        QCOMPARE(site.db.rows("SELECT shift, fond, fixed_entry FROM plan"), QStringList{"1|21600|21600"});
    }

    void wholeDayThatBeginsAfterMidnightBelongsToItsShiftsDay()
    {
        // Three hours centred in the night shift from 22:00 to 06:00 begin at 00:30, on the day
        // after the shift's own.
        site.db.exec("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = ?", {hm(3)});
        site.lock("2024-03-11");
        // The record itself would begin on the 12th, which is not locked. It is refused because
        // its shift belongs to the locked 11th, and no plan may be left behind either.
        QCOMPARE(save({{"allDay", 1}, {"shift", "2_0"}, {"day", at("2024-03-11")}}), notCreated);
        QCOMPARE(site.db.count("plan"), 0);

        QCOMPARE(save({{"allDay", 1}, {"shift", "2_0"}}), created);
        QCOMPARE(records(), QStringList{"13. 00:30|180|3|1|0"});
    }

    void wholeDayNeedsALength()
    {
        // No shift is named and the reference value is not switched on as in the tests above, so
        // nothing gives a length.
        QCOMPARE(save({{"allDay", 1}, {"shift", ""}}),
                 QStringList{"danger: Nepodarilo sa vypočítať dĺžku celodenného prerušenia"});
        QCOMPARE(records(), QStringList());
    }

    void editChangesOnlyTheType()
    {
        const uint id = site.addRecord("2024-03-12 22:30", {{"iid", 1002}});
        QVERIFY(page("/edit/ad/" + QString::number(id)).contains("penalizácia 12. 3. 2024 22:30-00:30 (02:00)"));

        // An edit takes the start and the length from the stored record. The posted from, durat,
        // allDay and shift must change nothing, so the record keeps 22:30 and 120 minutes and no
        // plan appears.
        const QVariantMap forged{
            {"adrId", id}, {"from", at("2024-03-11")}, {"durat", 1}, {"allDay", 1}, {"shift", "1_0"}};
        QCOMPARE(save(forged), QStringList{"info: Prerušenie bolo aktualizované"});
        QCOMPARE(records(), QStringList{"12. 22:30|120|3|1|0"});
        QCOMPARE(site.db.count("plan"), 0);
        // The record now has this type already, so the same edit changes nothing. It is answered
        // as a failure and not announced again.
        QCOMPARE(save(forged), notUpdated);
        QCOMPARE(site.takeAnnouncements(), QStringList{QString("atten_data %1 2").arg(id)});
    }

    void lockedAndDeletedRecordsStayAsTheyAre()
    {
        const uint locked = site.addRecord("2024-03-12 08:00", {{"lock", 1}});
        const uint deleted = site.addRecord("2024-03-12 14:00", {{"del", 1}});
        const QStringList before = site.snapshot();

        // The new record would start at 08:00 like the locked one. A record written by hand gives
        // way there, a locked one does not.
        QCOMPARE(save(), notCreated);
        QCOMPARE(save({{"adrId", locked}}), notUpdated);
        QCOMPARE(save({{"adrId", deleted}}), notUpdated);
        QCOMPARE(remove(locked), QStringList{"danger: Prerušenie sa nepodarilo zmazať"});
        QCOMPARE(site.snapshot(), before);
        QCOMPARE(site.takeAnnouncements(), QStringList());
    }

    void secondDeletionOfAStartRemovesTheRow()
    {
        // The first pass leaves the work record at 08:00 marked as deleted. In the second pass the
        // doctor's record has the same start, where a deleted row already stands, so it is removed
        // from the table instead of being marked.
        for (const uint iid : {Site::Work, Site::Doctor}) {
            const uint id = site.addRecord("2024-03-12 08:00", {{"iid", iid}});
            QCOMPARE(remove(id), QStringList{"info: Prerušenie bolo zmazané"});
            QCOMPARE(site.takeAnnouncements(), QStringList{QString("atten_data %1 2").arg(id)});
        }
        QCOMPARE(records(), QStringList{"12. 08:00|120|1|0|1"});
    }

    void protectedFundMayReachZeroButNotLess()
    {
        // Half a day is available. A whole day draws 100 hundredths and would leave -50.
        protectLeave(50);
        const QString reason = " - stav fondu nemôže byť záporný";
        QCOMPARE(save({{"allDay", 1}, {"shift", "1_0"}}), QStringList{notCreated[0] + reason});
        // Eight hours of work turned into leave draw a whole day. The posted durat of 1 must not
        // make the edit look cheaper.
        const uint id = site.addRecord("2024-03-11 08:00", {{"duration", hm(8)}});
        QCOMPARE(save({{"adrId", id}, {"from", at("2024-03-11 08:00")}, {"durat", 1}}),
                 QStringList{notUpdated[0] + reason});

        // Four hours are half of the first shift, but the whole of this plan.
        site.db.insert("plan", {{"uid", 7}, {"day", at("2024-03-13")}, {"fond", hm(4)}});
        QCOMPARE(save({{"day", at("2024-03-13")}}), QStringList{notCreated[0] + reason});
        // The 12th has no plan, so four hours count against the eight of the shift: 50 drawn from
        // 50 leaves exactly zero, which is allowed.
        QCOMPARE(save(), created);
        QCOMPARE(records(), (QStringList{"11. 08:00|480|1|0|0", "12. 08:00|240|3|1|0"}));
    }

    void wholeDayOfAShiftTheGroupLacksDrawsOnTheDaysFund_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<QStringList>("messages");
        // Eight hours of the reference value against the eight of the first shift draw 100
        // hundredths, so 100 ends at zero and 99 at -1.
        QTest::newRow("a day left") << 100 << created;
        QTest::newRow("a hundredth short") << 99 << QStringList{notCreated[0] + " - stav fondu nemôže byť záporný"};
    }

    void wholeDayOfAShiftTheGroupLacksDrawsOnTheDaysFund()
    {
        QFETCH(int, balance);
        // Measured by the reference value, the record fills the day of the group's first shift.
        site.db.exec("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = ?", {hm(8)});
        // Mode 0 makes the reference value the length, as the window of shift 9 does not exist.
        site.db.exec("UPDATE inters SET durat = 0");
        protectLeave(balance);
        QTEST(save({{"allDay", 1}, {"shift", "9_0"}}), "messages");
    }

    void timeRangeDrawsOnTheDaysPlanElseOnTheGroupsShift_data()
    {
        QTest::addColumn<int>("planFund"); // -1 for a day without a plan
        QTest::addColumn<int>("shiftFund");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QStringList>("messages");
        const QStringList negative{notCreated[0] + " - stav fondu nemôže byť záporný"};
        // A plan with a fund of 0 is not the same as no plan: on a day off the leave draws
        // nothing, even though the shift has eight hours.
        QTest::newRow("a planned day off, nothing left") << 0 << hm(8) << 0 << created;
        QTest::newRow("a planned working day, nothing left") << hm(8) << hm(8) << 0 << negative;
        // Four hours of eight draw 50 hundredths, so a balance of 50 suffices and 49 does not.
        QTest::newRow("no plan, half the shift left") << -1 << hm(8) << 50 << created;
        QTest::newRow("no plan, a hundredth short") << -1 << hm(8) << 49 << negative;
        // With a fund of 0 there is no day to take a share of, and the leave draws nothing.
        QTest::newRow("no fund at all, nothing left") << -1 << 0 << 0 << created;
    }

    void timeRangeDrawsOnTheDaysPlanElseOnTheGroupsShift()
    {
        QFETCH(int, planFund);
        QFETCH(int, shiftFund);
        QFETCH(int, balance);
        // Four hours of leave: nothing of a day off, half a day of eight hours.
        if (planFund >= 0)
            site.db.insert("plan", {{"uid", 7}, {"day", at("2024-03-12")}, {"fond", planFund}});
        site.db.exec("UPDATE shifts SET fond = ?", {shiftFund});
        QFETCH(QStringList, messages);
        protectLeave(balance);
        QCOMPARE(save(), messages);
        // A refusal must also leave no record behind.
        QCOMPARE(site.db.count("atten_data"), messages == created ? 1 : 0);
    }

    void waitsForAWriteThatHoldsThePersonBeforeItWrites()
    {
        // A larger write of protected leave holds person 7, and marks his days once this one waits.
        RivalWrite rival(
            site.db.name(), 7,
            [](const Sql &sql) {
                // InnoDB tends to end a deadlock by rolling back the transaction that changed
                // fewer rows. These forty rows make that the form's, so a save that wrote before
                // waiting for the person would fail here. They belong to person 8 and do not
                // collide with the new record.
                for (int day = 1; day <= 40; ++day)
                    sql.exec("INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (8, 3, ?, 60)", day * 86400);
            },
            [](const Sql &sql) { sql.exec("UPDATE atten SET ok = -1 WHERE uid = 7"); });
        const QStringList messages = save({{"iid", Site::Doctor}});
        // The rival is finished before the checks, since a failing QCOMPARE returns from the test
        // at once.
        rival.finish();

        QCOMPARE(messages, created);
        // The rival's rows were written first and records() lists everyone's, so the form's record
        // is the last.
        QCOMPARE(records().last(), "12. 08:00|240|2|1|0");
    }

    void editIsCheckedOnTheRecordAsItStandsWhenWritten_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<QStringList>("messages");
        // The hour has grown to eight by the time the edit may write, which draws 100 hundredths
        // instead of about 13. An edit judged by the earlier length would pass with 99 as well.
        QTest::newRow("a day left") << 100 << QStringList{"info: Prerušenie bolo aktualizované"};
        QTest::newRow("a hundredth short") << 99 << QStringList{notUpdated[0] + " - stav fondu nemôže byť záporný"};
    }

    void editIsCheckedOnTheRecordAsItStandsWhenWritten()
    {
        QFETCH(int, balance);
        protectLeave(balance);
        const uint id = site.addRecord("2024-03-12 08:00", {{"duration", hm(1)}});
        // Another write at the same start takes the hour of work over for the whole day, once the edit waits for it.
        RivalWrite rival(site.db.name(), 7, {}, [id](const Sql &sql) {
            sql.exec("UPDATE atten_data SET duration = ? WHERE id = ?", hm(8), id);
        });
        // The form posts the hour it was shown, which no longer matches the row once the rival has
        // written.
        const QStringList messages = save({{"adrId", id}, {"from", at("2024-03-12 08:00")}, {"durat", hm(1)}});
        rival.finish();

        QTEST(messages, "messages");
        QCOMPARE(site.db.value("SELECT iid FROM atten_data").toUInt(), balance < 100 ? Site::Work : Site::Leave);
    }

    void aDayCountsAsAWhole_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("message");
        // The day already holds 50 and the new half adds 50. With 100 at the start, 50 are left
        // after the first half and 0 after the second.
        QTest::newRow("a half beside a half") << false << 100 << created[0];
        QTest::newRow("a half beside a half, a hundredth short") << false << 99 << notCreated[0];
        // The edited record has drawn 100 already. That amount has to be given back before the day
        // is drawn again, or the edit would count twice and end at -100.
        QTest::newRow("an edited record") << true << 100 << "info: Prerušenie bolo aktualizované";
        QTest::newRow("an edited record, a hundredth short") << true << 99 << notUpdated[0];
    }

    void aDayCountsAsAWhole()
    {
        QFETCH(bool, edit);
        QFETCH(int, balance);
        // The calculation has drawn the 12th's leave: a half of the day, or the whole day that is to be edited.
        const uint fid = protectLeave(balance);
        const int drawn = edit ? 100 : 50;
        // The record is leave already, but man is 0, so the edit to leave still has something to
        // change.
        const uint id =
            site.addRecord("2024-03-12 08:00", {{"iid", Site::Leave}, {"duration", hm(edit ? 8 : 4)}, {"man", 0}});
        // This pair of rows stands for a finished calculation: the movement takes the leave from
        // the fund, and March's status is the balance after it.
        site.db.insert("funds_move", {{"uid", 7}, {"fid", fid}, {"day", at("2024-03-12")}, {"value", -drawn}});
        site.db.insert("funds_status", {{"uid", 7}, {"fid", fid}, {"month", 202403}, {"value", balance - drawn}});

        const QStringList answer = edit ? save({{"adrId", id}}) : save({{"time1", "12:00"}, {"time2", "16:00"}});
        // The reason follows " - " in the message; it is cut off so that the data needs only the
        // first part.
        QTEST(answer.value(0).section(" - ", 0, 0), "message");
    }

    void aRecordThatANewOneReplacesLeavesTheDay_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("message");
        // Half a day is drawn and the balance stands at 50. The replaced half gives 50 back and
        // the whole day takes 100, which ends at zero; counting the old record too would end at
        // -50.
        QTest::newRow("a calculated day, a day left") << true << 100 << created[0];
        QTest::newRow("a calculated day, a hundredth short") << true << 99 << notCreated[0];
        QTest::newRow("a day to calculate, a day left") << false << 100 << created[0];
        QTest::newRow("a day to calculate, a hundredth short") << false << 99 << notCreated[0];
    }

    /// A new whole day of leave takes the start of half a day written by hand, which then draws nothing.
    void aRecordThatANewOneReplacesLeavesTheDay()
    {
        QFETCH(bool, calculated);
        QFETCH(int, balance);
        const uint fid = protectLeave(balance);
        site.addRecord("2024-03-12 08:00", {{"iid", Site::Leave}, {"duration", hm(4)}, {"man", 1}});
        if (calculated) {
            site.db.insert("funds_move", {{"uid", 7}, {"fid", fid}, {"day", at("2024-03-12")}, {"value", -50}});
            site.db.insert("funds_status", {{"uid", 7}, {"fid", fid}, {"month", 202403}, {"value", balance - 50}});
        } else {
            // A day marked with -1 has no movement yet, so its draw has to be worked out from its
            // records, and the one about to be replaced must be left out of that.
            site.db.exec("UPDATE atten SET ok = -1 WHERE `date` = ?", {at("2024-03-12")});
        }

        // Together with the default start this makes eight hours from 08:00, the same start as the
        // half day.
        const QStringList answer = save({{"time2", "16:00"}});
        QTEST(answer.value(0).section(" - ", 0, 0), "message");
        // When refused, the old 240 minutes must still be there, so the replacing may not happen
        // before the balance is checked.
        QCOMPARE(records(), QStringList{balance < 100 ? "12. 08:00|240|3|1|0" : "12. 08:00|480|3|1|0"});
    }

    void typeSelectShowsAYearlyFundsBalanceOfThisYear()
    {
        protectLeave(250);
        // The balance now comes from December of the previous year. It carries over as 2.5 days
        // until the fund is set to lapse yearly, and then shows as 0.
        site.db.exec("UPDATE funds_status SET month = 202312");
        const QString option = "<option value=\"3\" data-type=\"1\" data-segment=\"2\" >(.*?)</option>";
        const QString balance = "[D] Dovolenka - zostatok: <span style=\"color: #000000;\">%1 (dni)</span>";
        QCOMPARE(page("/add/ad").captures(option), QStringList{balance.arg("2.5")});
        site.db.exec("UPDATE funds SET annulYearly = 1");
        QCOMPARE(page("/add/ad").captures(option), QStringList{balance.arg("0")});
    }

    void typeSelectShowsBalancesAndHidesWhatMustBeRequested()
    {
        protectLeave(250);
        const QString option = "<option value=\"3\" data-type=\"1\" data-segment=\"2\" >(.*?)</option>";
        QVERIFY(page("/add/ad").captures(option).value(0).startsWith("[D] Dovolenka - zostatok: <span"));

        site.db.insert("branches", {{"bid", 1}, {"onlyRequest", 1}});
        site.db.exec("UPDATE people SET bid = 1");
        QCOMPARE(page("/add/ad").captures(option), QStringList());
        // The entrance form goes on offering the type in such a branch, and shows it without a
        // balance.
        QCOMPARE(page("/add/ent").captures(option), QStringList{"[D] Dovolenka"});
    }

    /// What the select leaves out for a branch that admits requestable types only through a request.
    void typesThatMustBeRequestedAreRefused_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<bool>("onlyRequest");
        QTest::addColumn<bool>("written");
        // In these rows a type is refused when its request value is not zero and the branch has
        // onlyRequest set. Whether the record is for a whole day makes no difference.
        QTest::newRow("vacation") << 0x21 << false << true << false;
        QTest::newRow("doctor's visit") << 0x11 << false << true << false;
        QTest::newRow("home office") << 0x02 << false << true << false;
        QTest::newRow("vacation all day") << 0x21 << true << true << false;
        QTest::newRow("training") << 0 << false << true << true;
        QTest::newRow("training all day") << 0 << true << true << true;
        QTest::newRow("vacation elsewhere") << 0x21 << false << false << true;
    }

    void typesThatMustBeRequestedAreRefused()
    {
        QFETCH(int, request);
        QFETCH(bool, allDay);
        QFETCH(bool, onlyRequest);
        site.db.insert("inters", {{"iid", 9}, {"shortcut", "X"}, {"name", "Typ"}, {"request", request}});
        site.db.insert("branches", {{"bid", 1}, {"onlyRequest", int(onlyRequest)}});
        site.db.exec("UPDATE people SET bid = 1");
        const QString option = "<option value=\"9\"";
        // The same expectation serves the select and the save, so the form may not offer what the
        // save would refuse, nor hide what it would accept.
        QTEST(page(allDay ? "/add/adf" : "/add/ad").contains(option), "written");

        QVariantMap fields{{"iid", 9}};
        if (allDay)
            fields.insert({{"allDay", 1}, {"shift", "1_0"}});
        QFETCH(bool, written);
        QCOMPARE(save(fields),
                 written ? created
                         : QStringList{"danger: Prerušenie sa nepodarilo vytvoriť - o tento typ prerušenia je potrebné "
                                       "požiadať cez žiadankový systém"});
        QCOMPARE(site.db.count("atten_data"), int(written));
        // The plan of a whole day is written along with the record, so a refused one must leave no
        // plan either.
        QCOMPARE(site.db.count("plan"), int(written && allDay));
        QCOMPARE(site.markedDays(), written ? "12 13" : "");
    }

    void editToATypeThatMustBeRequestedIsRefused()
    {
        site.db.insert("branches", {{"bid", 1}, {"onlyRequest", 1}});
        site.db.exec("UPDATE people SET bid = 1");
        const uint id = site.addRecord("2024-03-12 08:00");
        // The rule looks at the type the record would get. The record of work stays as it is, and
        // a change to the doctor's type is accepted in the same branch.
        QCOMPARE(save({{"adrId", id}}), QStringList{"danger: Prerušenie sa nepodarilo aktualizovať - o tento typ "
                                                    "prerušenia je potrebné požiadať cez žiadankový systém"});
        QCOMPARE(site.db.value("SELECT iid FROM atten_data").toUInt(), Site::Work);
        QCOMPARE(save({{"adrId", id}, {"iid", Site::Doctor}}), QStringList{"info: Prerušenie bolo aktualizované"});
    }

    void shiftSelectOffersTheWorkingShiftsOfTheDaysWeekday()
    {
        site.db.exec("UPDATE `groups` SET type = 1");
        // Here each shift has a row for one weekday. The 12th is a Tuesday, so this is the one row
        // that fits it, and the option's value joins shift and weekday as 1_2.
        site.addShift(1, hm(8), hm(14), {{"dow", 2}});
        // A fund of 0 makes this no working shift, so Wednesday does not offer it.
        site.addShift(1, hm(8), hm(14), {{"dow", 3}, {"fond", 0}});
        site.addShift(2, hm(8), hm(14), {{"dow", 3}, {"flexi_entry", hm(6)}, {"flexi_leave", hm(18)}});
        site.addShift(3, hm(8), hm(14), {{"dow", 3}});
        const QString option = "<option value=\"(\\d_\\d\">.*?)</option>";
        QCOMPARE(page("/add/adf").captures(option), QStringList{"1_2\">1.  (08:00 - 14:00) fond 08:00"});
        const Response wednesday = site.admin(Site::Editor).get(Site::detailPath("2024-03-13") + "/add/adf");
        // The flexible limits appear in brackets around the fixed window. The fund is the shift's
        // own value, 08:00, and not the six hours between 08:00 and 14:00.
        QCOMPARE(wednesday.captures(option), QStringList{"2_3\">2.  ([06:00] 08:00 - 14:00 [18:00]) fond 08:00"});
    }
};

QTEST_MAIN(TestInterruptionForms)
#include "tst_interruptionforms.moc"
