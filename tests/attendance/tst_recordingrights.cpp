/*
 * Plays every kind of attendance write, listed in one table, against different visitors, locked
 * days, foreign records and a competing transaction. Each test walks the table, puts the stored
 * rows back where it needs them, posts, and compares a snapshot of the database from before with
 * one from after. The table's mask of users says who may succeed. Since one test covers many
 * writes, the checks carry the write's name as their message.
 */
#include "recordingsite.h"
#include "rivalwrite.h"

namespace {

using Site = RecordingSite;

// One bit per kind of visitor, so that a write can name all who may do it in one mask. Unqualified
// Editor is this flag; Site::Editor is a different constant, used as an administrator's id.
enum User { Employee = 1, Reader = 2, Editor = 4, Stranger = 8, Outsider = 16, Supervisor = 32 };

const std::pair<User, const char *> users[] = {
    {Employee, "employee"},
    {Reader, "status 1"},
    {Editor, "status 2"},
    {Stranger, "a stranger's administrator"},
    {Outsider, "no attendance permission"},
    {Supervisor, "supervisor"},
};

constexpr int editors = Editor | Supervisor;
// The id of both the stored entrance and the stored record. The table below repeats it as 40 in
// its paths and fields, so the two must change together.
constexpr uint storedId = 40;

struct Write
{
    const char *name;
    QString page; ///< below the day's detail, or else a whole path
    // Null for the phone's requests, which are posted to a whole path instead of through a form of
    // the day's detail.
    const char *formName;
    QVariantMap fields;
    // Mask of User bits. The note has 4 + 32 + 1 + 2 = 39, so a reader (2) passes; adding an
    // entrance has 36, and 36 & 2 is 0.
    int allowed;
};

const Write writes[] = {
    {"add entrance", "/add/ent", "entranceForm", {{"iid", 1}, {"type", 1}, {"time", "07:30"}}, editors},
    {"edit entrance",
     "/edit/ent/40",
     "entranceForm",
     {{"entId", 40}, {"iid", 1}, {"type", 0}, {"time", "07:30"}},
     editors},
    {"delete entrance", "/del/ent/40", "deleteEntranceForm", {{"entId", 40}}, editors},
    {"add record", "/add/ad", "interForm", {{"iid", 2}, {"time1", "13:00"}, {"time2", "14:00"}}, editors},
    {"add all-day record", "/add/adf", "interForm", {{"iid", 2}, {"allDay", 1}, {"shift", "1_0"}}, editors},
    {"edit record", "/edit/ad/40", "interForm", {{"adrId", 40}, {"iid", 2}}, editors},
    {"delete record", "/del/ad/40", "deleteInterForm", {{"adrId", 40}}, editors},
    {"note", "/add/note", "addEmployeeNote", {{"note", "Meškal vlak"}}, editors | Employee | Reader},
    {"phone", "/tovik/attendance/write/check", nullptr, {{"iid", 1}, {"type", 1}, {"uid", 7}}, editors | Employee},
    {"phone delete", "/tovik/attendance/write/del/40", nullptr, {}, editors | Employee},
};

} // namespace

/// Who may write what for person 7.
class TestRecordingRights : public QObject
{
    Q_OBJECT

    Site site;

    // Returns a visitor aimed at person 7. All but the employee are administrators and choose the
    // person by cookie. Administrator 3 differs from a full editor in one respect per kind: a
    // stranger has the wrong person, a reader status 1, an outsider the wrong permission. For the
    // supervisor he is created too, but not used.
    Visitor logIn(User user)
    {
        if (user == Employee)
            return site.employee(Site::Person);
        site.addAdmin(
            3, {user == Stranger ? Site::Colleague : Site::Person},
            {{"status", user == Reader ? 1 : 2}, {"perms", user == Outsider ? PermPresentPeople : PermAttendance}});
        Visitor admin = user == Supervisor ? site.supervisor() : site.admin(3);
        admin.cookies["personUid"] = QString::number(Site::Person);
        return admin;
    }

    // Gives each write the same start: one entrance and one record with id 40 on 12 March, no
    // note, and all days locked or open. It leaves the ok and fond columns alone, so tests that
    // depend on them set them afterwards.
    void restoreRows(bool locked)
    {
        for (const char *table : {"inters_data", "atten_data", "plan"})
            site.db.exec(QString("DELETE FROM ") + table);
        site.db.exec("UPDATE atten SET employeeNote = NULL, `lock` = ?", {int(locked)});
        site.addEntrance("2024-03-12 06:00", {{"id", storedId}});
        site.addRecord("2024-03-12 06:00", {{"id", storedId}});
        // Throws away whatever is pending, so that a later look at the announcements sees only
        // those of the tested write.
        site.takeAnnouncements();
    }

private slots:
    // Runs before every data row as well, so logIn can add administrator 3 each time.
    void init() { site.reset(); }

    void onlyTheEntitledWriteAndOnlyOnOpenDays_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<bool>("locked");
        for (const auto &[user, name] : users) {
            QTest::addRow("%s, open day", name) << int(user) << false;
            QTest::addRow("%s, locked day", name) << int(user) << true;
        }
    }

    void onlyTheEntitledWriteAndOnlyOnOpenDays()
    {
        QFETCH(int, user);
        QFETCH(bool, locked);
        Visitor visitor = logIn(User(user));

        for (const Write &write : writes) {
            restoreRows(locked);
            const QStringList before = site.snapshot();
            const Response response = write.formName ? Site::post(visitor, write.page, write.formName, write.fields)
                                                     : visitor.post(write.page, write.fields);

            // The lock beats every right, even the supervisor's.
            const bool allowed = (write.allowed & user) && !locked;
            QVERIFY2((site.snapshot() != before) == allowed, write.name);
            // A refusal must also be told to the visitor, and a successful write must show neither
            // kind of message.
            const bool refused = response.messages().join(' ').contains(QRegularExpression("danger:|warning:"));
            QVERIFY2(refused != allowed, write.name);
            // A refused write may not announce anything either.
            QVERIFY2(allowed || site.takeAnnouncements().isEmpty(), write.name);
        }
    }

    void formPagesFollowTheRightToEdit()
    {
        Visitor employee = logIn(Employee);
        Visitor reader = logIn(Reader);
        Visitor editor = site.admin(Site::Editor);
        restoreRows(false);

        for (const Write &write : writes) {
            if (!write.formName)
                continue;
            const QString path = Site::detailPath("2024-03-12") + write.page;
            const Response page = editor.get(path);
            QVERIFY2(page.contains(QString("value=\"%1\"").arg(write.formName)), write.name);
            QVERIFY2(page.contains(">Zrušiť</a>&nbsp;&nbsp;&nbsp;<button class=\"btn btn-"), write.name);
            // An error box of 0 means the page opened. Only the note is open to employee and
            // reader; the other forms give them 403.
            QCOMPARE(employee.get(path).errorBox(), write.allowed & Employee ? 0 : 403);
            QCOMPARE(reader.get(path).errorBox(), write.allowed & Reader ? 0 : 403);
        }
        // An unknown combination, an id of 0 and a missing id are "not found" even for someone
        // with full rights.
        for (const char *page : {"/edit/note", "/del/adf/40", "/del/ent/0", "/del/ad"})
            QCOMPARE(editor.get(Site::detailPath("2024-03-12") + page).errorBox(), 404);
    }

    void theRecordsOwnDayDecidesNotThePostedOne()
    {
        const Visitor editor = site.admin(Site::Editor);
        for (const Write &write : writes) {
            // Only writes to a stored record have a day of their own that can differ from the
            // posted one.
            if (!write.formName || !write.page.endsWith("/40"))
                continue;
            QVariantMap fields = write.fields;
            fields["day"] = at("2024-03-13");

            restoreRows(false);
            site.db.exec("UPDATE atten SET ok = 1");
            // After restoreRows, which would unlock the day again. The posted 13th stays open, so
            // only the record's own 12th can cause the refusal.
            site.lock("2024-03-12");
            const QStringList before = site.snapshot();
            Site::post(editor, write.page, write.formName, fields);
            QCOMPARE(site.snapshot(), before);

            restoreRows(false);
            Site::post(editor, write.page, write.formName, fields);
            // The ok values set above still hold, as the refused post changed nothing. The marked
            // pair is the one that everyWriteWaitsForAnotherThatHoldsThePerson expects without a
            // posted day.
            QCOMPARE(site.markedDays(), "12 13");
        }
    }

    void writesOnlyDaysThatTheDatabaseCanReadBack_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("written");
        QTest::newRow("the last day of 2037") << "2037-12-31" << true;
        // Lies beyond the largest signed 32-bit Unix time, which ends in January 2038, though it
        // still fits the unsigned value of at().
        QTest::newRow("2040") << "2040-03-12" << false;
    }

    void writesOnlyDaysThatTheDatabaseCanReadBack()
    {
        QFETCH(QString, day);
        QFETCH(bool, written);
        const Visitor editor = site.admin(Site::Editor);
        // The day gets its row first, so a refusal cannot come from the day being absent.
        insertDay(site.db, Site::Person, day);
        for (const Write &write : writes) {
            if (!write.formName || write.page.endsWith("/40"))
                continue; // a stored record keeps its own day
            restoreRows(false);
            QVariantMap fields = write.fields;
            fields["day"] = at(day);
            const QStringList before = site.snapshot();
            const Response response = Site::post(editor, write.page, write.formName, fields);

            QVERIFY2((site.snapshot() != before) == written, write.name);
            QVERIFY2(response.messages().join(' ').contains("danger:") != written, write.name);
        }
    }

    void everyWriteWaitsForAnotherThatHoldsThePerson()
    {
        // Another program holds person 7 and then writes a day that every form marks: neither gives way to the other.
        const Visitor editor = site.admin(Site::Editor);
        const uint thirteenth = at("2024-03-13");
        for (const Write &write : writes) {
            if (!write.formName)
                continue; // the phone marks no day
            restoreRows(false);
            // With fond at 0, a 60 found later can only come from the rival; with ok at 1, the
            // marks can only come from the form.
            site.db.exec("UPDATE atten SET ok = 1, fond = 0");
            RivalWrite rival(site.db.name(), Site::Person, {}, [thirteenth](const Sql &sql) {
                sql.exec("UPDATE atten SET fond = 60 WHERE uid = 7 AND `date` = ?", thirteenth);
            });
            const Response response = Site::post(editor, write.page, write.formName, write.fields);
            // Ends the rival before the checks, which need the writes of both sides.
            rival.finish();

            QVERIFY2(!response.messages().join(' ').contains(QRegularExpression("danger:|warning:")), write.name);
            // The form has marked the 13th too, and must not have put back the fond it knew
            // before.
            QVERIFY2(site.db.value("SELECT fond FROM atten WHERE `date` = ?", {thirteenth}).toInt() == 60, write.name);
            QVERIFY2(site.markedDays() == "12 13", write.name);
        }
    }

    void recordsOfOtherPeopleAreOutOfReach()
    {
        const Visitor editor = site.admin(Site::Editor);
        // Person 7 has no row 40 in this test; calling restoreRows would give him one.
        site.addEntrance("2024-03-12 06:00", {{"id", storedId}, {"uid", Site::Colleague}});
        site.addRecord("2024-03-12 06:00", {{"id", storedId}, {"uid", Site::Colleague}});
        const QStringList before = site.snapshot();

        for (const Write &write : writes) {
            QVariantMap forColleague = write.fields;
            forColleague["uid"] = Site::Colleague;
            if (write.formName)
                Site::post(editor, write.page, write.formName, forColleague);
            // Here the form is posted for person 7 with the colleague's id 40. Adding is left out,
            // since that would be a rightful write.
            if (write.formName && write.page.endsWith("/40"))
                Site::post(editor, write.page, write.formName, write.fields);
        }
        site.employee(Site::Person).get("/tovik/attendance/write/del/40");
        // One comparison is enough for all attempts, as none of them may change a thing.
        QCOMPARE(site.snapshot(), before);
    }
};

QTEST_MAIN(TestRecordingRights)
#include "tst_recordingrights.moc"
