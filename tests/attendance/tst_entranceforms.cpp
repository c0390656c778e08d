/*
 * Posts the entrance, deletion and note forms for one person and checks what follows: the message,
 * the stored rows, the days marked for calculation and the announcements. save() sends a valid
 * form that a test spoils or extends by a field or two, and entrances() reads the table back in
 * the order of writing. FailingWrites makes one kind of statement fail on one table, to show what
 * an interrupted save leaves behind. Two tests skip the forms and call the worker's own functions,
 * after opening its database themselves.
 */
#include "recordingsite.h"

class TestEntranceForms : public QObject
{
    Q_OBJECT

    using Site = RecordingSite;
    Site site;

    Response save(const QVariantMap &changes = {})
    {
        // An entId of 0 asks for a new entrance, another value for an edit of that row. Changes
        // overwrite these defaults by key, so a test names just the fields it is about. No day is
        // given here, and the entrance then lands on 12 March.
        QVariantMap fields{{"iid", Site::Doctor}, {"type", 0}, {"time", "07:30"}, {"entId", 0}};
        fields.insert(changes);
        return Site::post(site.admin(Site::Editor), "/add/ent", "entranceForm", fields);
    }

    QStringList entrances() const
    {
        return site.db.rows(
            "SELECT FROM_UNIXTIME(`date`, '%d. %H:%i'), iid, type, tid, aid, del, description FROM inters_data ORDER BY id");
    }

    // After an edit this is the id of the row that replaced the old one, and that is the id
    // announced.
    QString lastId() const { return site.db.value("SELECT MAX(id) FROM inters_data").toString(); }

private slots:
    void init() { site.reset(); }

    void addsAnEntranceAndShowsTheDay()
    {
        const Response response = save();
        QCOMPARE(response.messages(), QStringList{"info: Prístup bol vytvorený"});
        QVERIFY(response.contains("id=\"entrances-info\""));
        QCOMPARE(entrances(), QStringList{"12. 07:30|2|0|0|2|0|Tovik Web"});
        QCOMPARE(site.markedDays(), "12 13");
        // The marks start at the entrance's day, while lastCalc goes back to midnight of the day
        // before it.
        QCOMPARE(site.db.value("SELECT lastCalc FROM people WHERE uid = 7").toUInt(), at("2024-03-11"));
        QCOMPARE(site.takeAnnouncements(), QStringList{"inters_data " + lastId() + " 2"});
    }

    void editKeepsTheOldRowAsDeleted()
    {
        const uint id = site.addEntrance("2024-03-12 06:05", {{"iid", Site::Doctor}});
        const Response form = site.admin(Site::Editor).get(Site::detailPath("2024-03-12") + "/edit/ent/" + lastId());
        // The two selected options are the type of interruption (2, the doctor) and the direction
        // (1, an arrival), both read from the stored row.
        QCOMPARE(form.captures("<option value=\"(\\d)\"[^>]* selected"), (QStringList{"2", "1"}));
        QVERIFY(form.contains("value=\"06:05\""));
        QVERIFY(form.contains("Lekár &lt;b&gt; príchod 12. 3. 2024 6:05"));

        QCOMPARE(save({{"entId", id}}).messages(), QStringList{"info: Prístup bol aktualizovaný"});
        // An edit never rewrites the row: it inserts a new one with the editor's aid and sets del
        // on the old one, whose time, direction and terminal stay readable.
        QCOMPARE(entrances(), (QStringList{"12. 06:05|2|1|5|0|1|NULL", "12. 07:30|2|0|0|2|0|NULL"}));
        QCOMPARE(site.takeAnnouncements(), QStringList{"inters_data " + lastId() + " 2"});
    }

    void editDoesNotMoveAnEntranceWhenTheClocksChange()
    {
        // By 08:00 the clocks have already changed, so midnight is 7 hours back in March and 9 in
        // October. The time shown by the form is posted back unchanged and has to give the same
        // moment; form and save must therefore count in the same way.
        for (const QString date : {"2024-03-31", "2024-10-27"}) {
            const uint id = site.addEntrance(date + " 08:00");
            const Response form = site.admin(Site::Editor).get(Site::detailPath(date) + "/edit/ent/" + lastId());
            save({{"entId", id}, {"time", form.captures("name=\"time\" value=\"(.*?)\"").value(0)}});
            QCOMPARE(site.db.value("SELECT `date` FROM inters_data WHERE id > ?", {id}).toUInt(), at(date + " 08:00"));
        }
    }

    void editRemovesAnOldRowThatCannotBeMarked()
    {
        const uint id = site.addEntrance("2024-03-12 06:05");
        // With UPDATE failing, the old row cannot get its del mark. It is removed instead, as
        // otherwise both the old and the new entrance would count.
        const FailingWrites failing(site.db, "UPDATE", "inters_data");
        save({{"entId", id}});
        QCOMPARE(entrances(), QStringList{"12. 07:30|2|0|0|2|0|NULL"});
    }

    void failedEditLosesNothingAndShowsThePostedValues()
    {
        const uint id = site.addEntrance("2024-03-12 06:05");
        const QStringList before = site.snapshot();
        // With INSERT failing there is no replacement, so the old row must stay unmarked. The form
        // comes back with the posted direction 0 and 07:30, not with the stored 06:05.
        const FailingWrites failing(site.db, "INSERT", "inters_data");

        const Response response = save({{"entId", id}});
        QCOMPARE(response.messages(), QStringList{"danger: Prístup sa nepodarilo aktualizovať"});
        QCOMPARE(response.captures("<option value=\"(\\d)\"[^>]* selected"), (QStringList{"2", "0"}));
        QVERIFY(response.contains("value=\"07:30\""));
        QCOMPARE(site.snapshot(), before);
        QCOMPARE(site.takeAnnouncements(), QStringList());
    }

    void refusesWhatIsNoEntrance_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The cases include times out of range, a day that is no number, and one that is no
        // midnight: 1710200000 seconds lie 33 minutes and 20 seconds past a full hour. Type 99 is
        // refused for a new entrance, though an existing one of that type can be deleted below.
        const std::pair<const char *, const char *> cases[] = {
            {"time", ""}, {"time", "7"},         {"time", "07:60"}, {"time", "-1:00"}, {"time", "31:00"}, {"day", "x"},
            {"day", "0"}, {"day", "1710200000"}, {"type", "2"},     {"type", ""},      {"iid", "0"},      {"iid", "99"},
        };
        for (const auto &[field, value] : cases)
            QTest::addRow("%s '%s'", field, value) << field << value;
    }

    void refusesWhatIsNoEntrance()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QCOMPARE(save({{field, value}}).messages(), QStringList{"danger: Prístup sa nepodarilo vytvoriť"});
        QCOMPARE(entrances(), QStringList());
    }

    void timeThatRunsIntoALockedDayIsRefused()
    {
        // Times count from midnight, and 31 March has 23 hours. So 23:30 there means half past
        // midnight on 1 April, and the lock of that day decides.
        insertDay(site.db, Site::Person, "2024-04-01", {{"lock", 1}});
        save({{"day", at("2024-03-31")}, {"time", "23:30"}});
        QCOMPARE(entrances(), QStringList());
    }

    void deletesOnceAndNamesTheAdministrator()
    {
        const uint id = site.addEntrance("2024-03-12 06:05", {{"iid", 99}});
        // Both calls post the same entrance. The second finds it deleted already and is refused,
        // so aid keeps naming the first administrator and one announcement is made.
        const auto remove = [&](const Visitor &admin) {
            return Site::post(admin, "/del/ent/" + lastId(), "deleteEntranceForm", {{"entId", id}}).messages();
        };
        QCOMPARE(remove(site.admin(Site::Editor)), QStringList{"info: Prístup bol zmazaný"});
        QCOMPARE(remove(site.supervisor()), QStringList{"danger: Prístup sa nepodarilo zmazať"});
        QCOMPARE(entrances(), QStringList{"12. 06:05|99|1|5|2|1|NULL"});
        QCOMPARE(site.takeAnnouncements(), QStringList{"inters_data " + lastId() + " 2"});
    }

    void storeTakesOnlyKnownColumnsFromItsMap()
    {
        site.worker->dbOpen();
        // The last two keys are no columns of the table and must be left out. Had the last one
        // reached the statement, the row would not read del 0.
        QVariantMap entrance{{"uid", 7}, {"date", at("2024-03-12")}, {"name", "Práca"}, {"del` = 1 -- ", 1}};
        QVERIFY(site.worker->dbSaveEntrance(entrance));
        QCOMPARE(entrance["created"].toUInt(), at("2024-03-13 10:00"));
        // The first save has written back into the map, as created shows. Saving the same map
        // again changes the stored row instead of adding a second one.
        entrance["iid"] = 2;
        QVERIFY(site.worker->dbSaveEntrance(entrance));
        QCOMPARE(entrances(), QStringList{"12. 00:00|2|0|0|0|0|NULL"});
    }

    void savesANoteAsTyped()
    {
        const auto note = [this](const QString &date) {
            // The apostrophe and the character outside the basic plane must survive, while the
            // null character is dropped.
            const QVariantMap fields{{"note", QString("Doctor's ") + QChar(0) + "🩺"}, {"day", at(date)}};
            return Site::post(site.employee(Site::Person), "", "addEmployeeNote", fields).messages();
        };
        QCOMPARE(note("2024-03-12"), QStringList{"info: Poznámka bola vytvorená"});
        QCOMPARE(site.db.rows("SELECT dom, employeeNote FROM atten WHERE employeeNote != ''"),
                 QStringList{"12|Doctor's 🩺"});
        QCOMPARE(site.markedDays(), "12 13");
        QCOMPARE(site.takeAnnouncements(), QStringList());
        // The 14th is the day after the site's current one, and a note for it is refused.
        QCOMPARE(note("2024-03-14"), QStringList{"danger: Poznámka nebola vytvorená"});
    }

    void storesANoteAsTypedOrNotAtAll_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("stored");
        // The refused notes hold an opening bracket with a closing one after it, which could pass
        // for a tag. A bracket of one kind alone is stored as it is.
        QTest::newRow("comparisons") << "x<5 a y>3" << false;
        QTest::newRow("all a tag") << "<teplota>" << false;
        QTest::newRow("a closing bracket") << "38 °C > 37" << true;
        QTest::newRow("an opening bracket") << "x < 5" << true;
        QTest::newRow("none") << "x ≤ 5 a y ≥ 3" << true;
    }

    void storesANoteAsTypedOrNotAtAll()
    {
        QFETCH(QString, note);
        QFETCH(bool, stored);
        // The earlier note shows that a refusal neither clears nor shortens what was there, and no
        // day is marked either.
        site.db.exec("UPDATE atten SET employeeNote = 'Lekár 8:00' WHERE dom = 12");
        const Response answer = Site::post(site.employee(Site::Person), "", "addEmployeeNote", {{"note", note}});
        QCOMPARE(answer.messages(),
                 QStringList{stored
                                 ? "info: Poznámka bola vytvorená"
                                 : "danger: Znaky \"<\" a \">\" tu nie je možné použiť, a preto nebolo nič uložené."});
        QCOMPARE(site.db.value("SELECT employeeNote FROM atten WHERE dom = 12").toString(),
                 stored ? note : "Lekár 8:00");
        QCOMPARE(site.markedDays(), stored ? "12 13" : "");
    }

    void batchMarksEachPersonFromHisOwnDay()
    {
        insertDay(site.db, Site::Colleague, "2024-03-12");
        insertDay(site.db, Site::Colleague, "2024-03-13");
        site.lock("2024-03-11");
        site.worker->dbOpen();
        // Each person is marked from his own first day: the colleague's 12th stays unmarked
        // because his begins on the 13th. Person 7 begins on the 11th, but that day is locked and
        // gets no mark.
        const QMap<uint, uint> firstDays{{Site::Person, at("2024-03-11")}, {Site::Colleague, at("2024-03-13")}};

        QVERIFY(site.worker->setLastCalcMulti(firstDays));
        QCOMPARE(site.db.rows("SELECT uid, dom FROM atten WHERE ok = -1 ORDER BY uid, dom"),
                 (QStringList{"7|12", "7|13", "8|13"}));
        QCOMPARE(site.db.rows("SELECT FROM_UNIXTIME(lastCalc, '%d. %H') FROM people ORDER BY uid"),
                 (QStringList{"10. 00", "13. 00"}));

        // The day before this one begins, east of Greenwich, before second 0 of Unix time. The
        // value has to stop at 0, since an unsigned number would wrap to a huge one.
        QVERIFY(site.worker->setLastCalcMulti({{Site::Colleague, at("1970-01-02")}}));
        QCOMPARE(site.db.value("SELECT lastCalc FROM people WHERE uid = 8").toUInt(), 0u);

        const FailingWrites noMarks(site.db, "UPDATE", "atten");
        QVERIFY(!site.worker->setLastCalcMulti(firstDays));
        const FailingWrites noMove(site.db, "UPDATE", "people");
        // This first day is earlier than the one before, so the row in people has to move, which
        // now fails. The failure for atten is still in force here.
        QVERIFY(!site.worker->setLastCalcMulti({{Site::Person, at("2024-03-01")}}));
        QCOMPARE(site.takeAnnouncements(), QVector<QString>(3, "~setLastCalcMulti 0 2").toList());
    }
};

QTEST_MAIN(TestEntranceForms)
#include "tst_entranceforms.moc"
