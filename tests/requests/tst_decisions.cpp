/*
 * Checks what a decision on a request answers and what it leaves in the database, by posting the
 * forms of a test site as a signed-in visitor. Before each data row the fixture is rebuilt and one
 * open request of person 7, for 20 and 21 March 2024, is stored; its number is shared by the tests
 * through a field. A typical test lets administrator 2 decide, compares the message on the page,
 * and then the rows of the requests, absences, plan and mails. Function pairs named alike with the
 * suffix _data supply the rows that QFETCH and QTEST read. Three tests bring in further threads or
 * connections, where the order of locking, signalling and committing is what matters.
 */
#include "connection.h"
#include "dbhelper.h"
#include "requestsrepository.h"
#include "rivalwrite.h"
#include "sitefixture.h"
#include "sql.h"
#include "transaction.h"

#include <QtTest>

#include <future>

using namespace Firm;

// QObject has to stay the first base, as moc requires of a class with several. The fixture is
// inherited privately, so its site, database and helpers are reached as plain members. The field
// rid is set anew by init and holds the request that most tests decide on.
class TestDecisions : public QObject, SiteFixture
{
    Q_OBJECT

    uint rid = 0;

    // Reads the row afresh at each call, so it shows what is committed and not what a page claims.
    // The letters met here are N for an open request, A approved, D rejected and S cancelled.
    QString status() const { return db.value("SELECT status FROM requests WHERE rid = ?", {rid}).toString(); }

    /// Decides on a connection of its own, and commits only once somebody waits for the request.
    void decideSlowly(QChar act, std::promise<void> &decided) const
    {
        {
            // A Qt connection may be used only in the thread that made it, so this one is cloned
            // by name inside the rival's thread. The inner block bounds the lifetime of all that
            // uses it.
            const QSqlDatabase own = QSqlDatabase::cloneDatabase(db.name(), "rival");
            openConnection(own);
            RequestsRepository repository;
            repository.setDB(own);
            // Opened before the request is closed, so that the changed row stays locked until the
            // commit. Without it the change would be committed at once and the other decision
            // would have nothing to wait for.
            Transaction transaction(own);
            repository.closeRequest(rid, 1, act, "");
            // Signalled after the write and before the commit: from here on the row is held, and
            // the main thread may start its own attempt.
            decided.set_value();
            // Finds another connection to the same schema whose running statement names requests
            // and then rid. The query's own text fits that pattern too, hence the exclusion of
            // CONNECTION_ID(); otherwise it would find itself and the commit would come too early.
            const QString waiting = "SELECT COUNT(*) FROM information_schema.processlist "
                                    "WHERE db = DATABASE() AND id != CONNECTION_ID() AND info LIKE '%requests%rid%'";
            // Polls for up to 30 seconds. The result is dropped on purpose of the flow: if nobody
            // turns up the commit still follows, so the test ends with a failed comparison at
            // worst and does not hang.
            std::ignore = QTest::qWaitFor([&] { return Sql(own, "rival:").value(waiting).toBool(); }, 30000);
            std::ignore = transaction.commit();
        }
        // Comes after the block, when the local handle, the repository and the transaction are
        // gone, and before the removal, which needs the last handle released. The name "rival" is
        // then free for the next data row.
        DBHelper::database = {}; // a connection that is removed while in use is never closed
        QSqlDatabase::removeDatabase("rival");
    }

private slots:
    // QtTest calls this before each test function and again before each of its data rows, so no
    // row sees what another one wrote.
    void init()
    {
        // The reset goes first, since it creates the tables that addRequest writes to.
        resetFixture();
        rid = addRequest(db, "2024-03-20", "2024-03-21");
    }

    // The column first is the letter the rival commits, second is the letter the boss posts
    // meanwhile, or "edit" for the request's own form. A late decision gets a warning that the
    // request is closed already, a late edit an error.
    void theSecondOfTwoDecisionsSeesTheFirst_data()
    {
        QTest::addColumn<QChar>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("two approvals") << QChar('A') << "A"
                                       << "warning: Žiadanku sa nepodarilo potvrdiť (už je uzavretá)!";
        QTest::newRow("two rejections") << QChar('D') << "D"
                                        << "warning: Žiadanku sa nepodarilo zamietnuť (už je uzavretá)!";
        QTest::newRow("an edit during the approval") << QChar('A') << "edit"
                                                     << "danger: Žiadanku sa nepodarilo aktualizovať";
    }

    void theSecondOfTwoDecisionsSeesTheFirst()
    {
        QFETCH(QChar, first);
        QFETCH(QString, second);
        db.exec("UPDATE admins SET mail = 'boss@example.org'");
        // Signed in before the rival starts, so that the login is over before any row is held.
        Visitor boss = site.admin(2);
        std::promise<void> decided;
        // The lambda takes its variables by reference, so the thread has to be waited for before
        // this function's locals go.
        const std::unique_ptr<QThread> rival(QThread::create([&] { decideSlowly(first, decided); }));
        rival->start();
        // Returns once the rival has written but not committed. Starting the boss's action earlier
        // could let it win, and the expected messages would be swapped.
        decided.get_future().wait();
        // Runs in the main thread and is held up at the locked request. That wait is what the
        // rival looks for before it commits, so the boss goes on with a request that has just been
        // closed.
        const Response page =
            second == "edit" ? file(boss, {{"rid", rid}, {"dateTo", "2024-03-28"}}) : decide(boss, rid, second);
        rival->wait();

        QTEST(page.messages().value(0), "message");
        // The first decision stands, and there is one mail in all: the refused second action adds
        // none.
        QCOMPARE(status(), first);
        QCOMPARE(db.count("emails"), 1);
    }

    // The column meanwhile is what happens between showing the form and posting it. An approval in
    // between does not stop a cancellation, which then takes both absences back; an edit stops
    // either decision. The count of absences is two while an approval stands, one for each day,
    // and zero otherwise.
    void aDecisionIsTakenOnTheRequestAsItWasShown_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("absences");
        QTest::newRow("a rejection after an approval")
            << "A"
            << "D"
            << "warning: Žiadanku sa nepodarilo zamietnuť (už je uzavretá)!" << 2;
        QTest::newRow("a cancellation after an approval") << "A"
                                                          << "S"
                                                          << "info: Žiadanka bola stornovaná" << 0;
        QTest::newRow("an approval after an edit")
            << "edit"
            << "A"
            << "warning: Žiadanku sa nepodarilo potvrdiť - medzitým bola zmenená!" << 0;
        QTest::newRow("a cancellation after an edit")
            << "edit"
            << "S"
            << "warning: Žiadanku sa nepodarilo stornovať - medzitým bola zmenená!" << 0;
    }

    void aDecisionIsTakenOnTheRequestAsItWasShown()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, letter);
        Visitor boss = site.admin(2);
        const QString form = QString("%1/%2/%3").arg(list).arg(rid).arg(letter.toLower());
        // Kept from before the change. Since decide() reads a new value only if the fields have
        // none, passing this one later posts the form as an outdated page would.
        const QString shown = boss.get(form).captures("name=\"shown\" value=\"([^\"]*)\"").value(0);
        // Fifteen days in place of two.
        const QString changed = meanwhile == "A"
                                    ? decide(boss, rid, "A").messages().value(0)
                                    : file(boss, {{"rid", rid}, {"dateTo", "2024-04-03"}}).messages().value(0);
        // Makes sure that the change in between really took place; if it had been refused, the
        // outdated value would still be current and the rest would prove nothing.
        QCOMPARE(changed, meanwhile == "A" ? "info: Žiadanka bola potvrdená" : "info: Žiadanka bola aktualizovaná");
        // Holds the whole request row and the absences, so a refusal that touched even one column
        // would show.
        const auto stored = [this] { return db.rows("SELECT * FROM requests") + absences(db); };
        const QStringList before = stored();

        const Response page = decide(boss, rid, letter, {{"shown", shown}});
        QTEST(page.messages().value(0), "message");
        QTEST(db.count("atten_data"), "absences");
        if (!page.messages().value(0).startsWith("info:"))
            QCOMPARE(stored(), before);
        // The detail page that follows shows the request as it is now.
        QVERIFY(page.contains(meanwhile == "A" ? "03-20" : "2024-04-03"));
        // With the value shown now, the same letter goes through, so the earlier refusal was due
        // to the outdated form alone. Just the prefix is compared because the wording differs
        // between approval and cancellation.
        if (meanwhile == "edit") {
            QCOMPARE(decide(boss, rid, letter).messages().value(0).left(5), "info:");
            QCOMPARE(status(), letter);
        }
    }

    // The column closing is a statement with one parameter, which the test fills with midnight of
    // 21 March. The first two rows close the second day of the leave and leave the first one open,
    // so a cancellation that went day by day would remove half. The last row closes from 22 March
    // on, the day after the leave, and must not matter.
    void aCancellationRemovesAllThatTheApprovalWroteOrNothing_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("message");
        const QString refused =
            "danger: Žiadanku sa nepodarilo stornovať! Dochádzka v časovom rozsahu žiadanky je uzavretá";
        QTest::newRow("a locked absence") << "UPDATE atten_data SET `lock` = 1 WHERE `from` > ?" << refused;
        QTest::newRow("a closed day") << "UPDATE atten SET `lock` = 3 WHERE `date` = midnightFromTs(?)" << refused;
        QTest::newRow("neither") << "UPDATE atten SET `lock` = 3 WHERE `date` >= ? + 86400"
                                 << "info: Žiadanka bola stornovaná";
    }

    void aCancellationRemovesAllThatTheApprovalWroteOrNothing()
    {
        QFETCH(QString, closing);
        // The statements that close a day only update rows of atten, so the days have to exist
        // beforehand, including the one after the leave.
        for (const char *day : {"2024-03-20", "2024-03-21", "2024-03-22"})
            db.insert("atten", {{"uid", 7}, {"date", at(day)}});
        Visitor boss = site.admin(2);
        QCOMPARE(decide(boss, rid, "A").messages().value(0), "info: Žiadanka bola potvrdená");
        // Runs after the approval, because the locked absence is one that the approval has
        // written.
        db.exec(closing, {at("2024-03-21")});
        // The column request is read besides the absences, so that a refused cancellation which
        // merely cut their tie to the request would be noticed.
        const auto stored = [this] {
            return db.rows("SELECT status FROM requests") + absences(db) + db.rows("SELECT request FROM atten_data");
        };
        const QStringList before = stored();

        QFETCH(QString, message);
        QCOMPARE(decide(boss, rid, "S").messages().value(0), message);
        // After a success the letter S is the whole list: both queries on the absences give no
        // rows.
        if (message.startsWith("info:"))
            QCOMPARE(stored(), QStringList{"S"});
        else
            QCOMPARE(stored(), before);
    }

    void aFailedApprovalChangesNothing()
    {
        Visitor boss = site.admin(2);
        // Lets the absence of 20 March in and fails that of 21 March, which starts after midnight.
        // The approval therefore breaks off halfway, and the empty tables below show that the
        // first day was taken back as well.
        const FailingWrites failing(db, "INSERT", "atten_data", QString("NEW.`from` > %1").arg(at("2024-03-21")));
        QCOMPARE(decide(boss, rid, "A").messages(),
                 QStringList{"danger: Žiadanku sa nepodarilo potvrdiť! Zlyhal zápis do databázy"});
        QCOMPARE(status(), "N");
        QCOMPARE(db.count("atten_data") + db.count("plan") + db.count("emails"), 0);
    }

    void doesNotApproveMoreThanTheFund()
    {
        // One day in the fund against a request for two. The fund blocks just the approval: the
        // rejection that follows still goes through.
        grantLeave(1);
        Visitor boss = site.admin(2);
        QCOMPARE(decide(boss, rid, "A").messages(),
                 QStringList{"danger: Žiadanku sa nepodarilo potvrdiť - stav fondu nemôže byť záporný!"});
        QCOMPARE(status(), "N");
        decide(boss, rid, "D");
        QCOMPARE(status(), "D");
    }

    // Two leaves of two days each draw on one fund. Four days are just enough; with three, the
    // second leave would end at 2 + 2 = 4, one day below zero. The second leave is refused both
    // when it is approved and when it is filed.
    void theSecondAbsenceCountsTheFirstBeforeItIsCalculated_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("passes");
        for (const char *second : {"approval", "filing"}) {
            QTest::addRow("%s, just enough", second) << second << 4 << true;
            QTest::addRow("%s, a day short", second) << second << 3 << false;
        }
    }

    void theSecondAbsenceCountsTheFirstBeforeItIsCalculated()
    {
        QFETCH(QString, second);
        QFETCH(int, days);
        grantLeave(days);
        Visitor boss = site.admin(2);
        QCOMPARE(decide(boss, rid, "A").messages(), QStringList{"info: Žiadanka bola potvrdená"});
        // The filing goes through the form and its check, while addRequest stores the other
        // request directly, so that the approval is the first to test the fund.
        const QStringList messages = second == "filing"
                                         ? file(boss, {{"dateFrom", "2024-03-25"}, {"dateTo", "2024-03-26"}}).messages()
                                         : decide(boss, addRequest(db, "2024-03-25", "2024-03-26"), "A").messages();
        QFETCH(bool, passes);
        QCOMPARE(messages.value(0).startsWith("info:"), passes);
        // Filing writes no absence, so four are expected only after a second approval; in the
        // other rows the two of the first leave remain.
        QCOMPARE(db.count("atten_data"), second == "approval" && passes ? 4 : 2);
    }

    // Both parts come to 0.50 of a day: four of the eight planned hours, and 3:45 of the first
    // shift's 7:30. A balance of 50 hundredths is thus used up exactly, and 0 is refused. An empty
    // refusal means that both filing and approval pass.
    void measuresAPartOfADayByARealDay_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<int>("balance"); // hundredths of a day
        QTest::addColumn<int>("firstShift");
        QTest::addColumn<QString>("refusal");
        // Half of Wednesday's plan of eight hours in shift 5, which the office lacks.
        const QVariantMap half{{"segment", 1}, {"day1", "2024-03-20"}, {"shift", "5_0"}};
        // Half of the office's first shift on Thursday, which has no plan.
        const QVariantMap span{{"iid", Doctor},       {"segment", 2},      {"day2", "2024-03-21"},
                               {"timeFrom", "08:00"}, {"timeTo", "11:45"}, {"shift", ""}};
        const QString negative = "stav fondu nemôže byť záporný";
        const int firstShift = hm(7, 30);
        QTest::newRow("half a foreign shift, half a day left") << half << 50 << firstShift << "";
        QTest::newRow("half a foreign shift, nothing left") << half << 0 << firstShift << negative;
        QTest::newRow("a time span, half a day left") << span << 50 << firstShift << "";
        QTest::newRow("a time span, nothing left") << span << 0 << firstShift << negative;
        // The first shift's fund is set to zero here, so there is no day to measure the span by,
        // and it passes even with nothing left.
        QTest::newRow("a time span on a day without a fund draws nothing") << span << 0 << 0 << "";
    }

    void measuresAPartOfADayByARealDay()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(int, balance);
        QFETCH(int, firstShift);
        QFETCH(QString, refusal);
        // The fields of the half day name no type, and file() then posts leave, so the fund has to
        // be made for leave as well.
        const uint iid = fields.value("iid", Leave).toUInt();
        db.exec("UPDATE shifts SET fond = ? WHERE gid = ? AND shift = 1", {firstShift, Office});
        // Gives Wednesday a plan of its own from 8:00 to 16:00 in shift 5. The half day is
        // measured by these eight hours; Thursday, the day of the span, gets no such row.
        db.insert("plan", {{"uid", 7},
                           {"day", at("2024-03-20")},
                           {"shift", 5},
                           {"fond", hm(8)},
                           {"fixed_entry", hm(8)},
                           {"fixed_leave", hm(16)}});
        const uint fid = db.insert("funds", {{"iid", iid}, {"unit", 2}, {"info", 1}, {"noNegative", 1}});
        db.insert("funds_status", {{"uid", 7}, {"fid", fid}, {"month", 202401}, {"value", balance}});
        Visitor boss = site.admin(2);

        const QString filed = file(boss, fields).messages().value(0);
        QVERIFY2(refusal.isEmpty() ? filed == "info: Žiadanka bola vytvorená"
                                   : filed.startsWith("danger: Žiadanku sa nepodarilo vytvoriť - " + refusal),
                 qPrintable(filed));
        // The approval tests the same, on a request that was filed while the fund was not protected.
        if (!refusal.isEmpty()) {
            // The first attempt was refused and stored nothing. Protection is lifted just for the
            // second filing and restored before the approval, which then has to find the shortage
            // by itself.
            db.exec("UPDATE funds SET noNegative = 0");
            file(boss, fields);
            db.exec("UPDATE funds SET noNegative = 1");
        }
        // file() gives back a page and no number, so the newest request is taken; the one from
        // init has a lower number.
        const uint filedRid = db.value("SELECT MAX(rid) FROM requests").toUInt();
        const QString approved = decide(boss, filedRid, "A").messages().value(0);
        QVERIFY2(refusal.isEmpty() ? approved == "info: Žiadanka bola potvrdená"
                                   : approved.startsWith("danger: Žiadanku sa nepodarilo potvrdiť - " + refusal),
                 qPrintable(approved));
        QCOMPARE(db.count("atten_data"), refusal.isEmpty() ? 1 : 0);
    }

    void ofSixteenApprovalsAtOnceOnlyThoseThatFitPass()
    {
        // Two days for sixteen requests of one day each: whichever approvals come first, exactly
        // two fit.
        grantLeave(2);
        QList<uint> rids;
        // Weekends and 29 March are passed over, so the sixteen days run from 14 March to 5 April,
        // all of them different. No approval can therefore fail because its absence starts at the
        // same time as another's.
        for (QDate day(2024, 3, 14); rids.size() < 16; day = day.addDays(1)) {
            if (day.dayOfWeek() < Qt::Saturday && day != QDate(2024, 3, 29))
                rids.append(addRequest(db, day.toString(Qt::ISODate), day.toString(Qt::ISODate)));
        }
        // A slow insertion keeps each approval between its check and its commit while the others check.
        db.exec("CREATE TRIGGER slow BEFORE INSERT ON atten_data FOR EACH ROW DO SLEEP(0.2)");
        // Starts with no permits, so the threads stop at acquire() until all sixteen are released
        // together.
        QSemaphore start;
        std::vector<std::future<QStringList>> answers;
        for (const uint each : qAsConst(rids)) {
            // The request's number is copied because the loop variable changes, and the cookies
            // are made here, in the calling thread, before the new one runs. The launch policy
            // forces a thread for each request; a deferred call would run one after another in
            // get().
            answers.push_back(std::async(std::launch::async, [&, each, cookies = site.admin(2).cookies] {
                // Each thread has a worker of its own, and they share the site's database manager.
                // The visitor refers to the worker, which therefore has to be declared first and
                // live as long.
                WebWorker worker;
                worker.setThreading(true);
                worker.setDatabaseManager(&site.manager);
                Visitor boss([&](const auto &...request) { return worker.buildResponse(request...); });
                boss.cookies = cookies;
                // Comes after all the preparation, so that the approvals themselves overlap and
                // not the setting up.
                start.acquire();
                return decide(boss, each, "A").messages();
            }));
        }
        // All threads are launched by now. Were get() called before this, it would wait for an
        // answer that cannot come.
        start.release(int(rids.size()));
        int approved = 0;
        for (auto &answer : answers)
            approved += answer.get() == QStringList{"info: Žiadanka bola potvrdená"};
        // Dropped after the last get(), when no approval is running any more, and before the
        // comparisons, which leave the function at the first failure.
        db.exec("DROP TRIGGER slow");

        // Fewer than two would mean that an approval which fits was lost among the others, more
        // than two that the fund was overdrawn.
        QCOMPARE(approved, 2);
        QCOMPARE(db.count("requests", "status = 'A'"), 2);
        QCOMPARE(db.count("atten_data"), 2);
    }

    // The start of 21 March is taken either by the approved request from init or by a record with
    // no request behind it. The refusal has to be the same for both.
    void anApprovalTakesNoOtherRecordsPlace_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("another request's absence") << false;
        QTest::newRow("a record written by hand") << true;
    }

    void anApprovalTakesNoOtherRecordsPlace()
    {
        QFETCH(bool, byHand);
        Visitor boss = site.admin(2);
        if (byHand)
            db.insert("atten_data", {{"uid", 7}, {"iid", Doctor}, {"from", at("2024-03-21 08:15")}, {"duration", 60}});
        else
            decide(boss, rid, "A");
        // Overlaps the first request on 21 March alone. The 22nd is free, so an approval that
        // wrote what it could would leave a trace there.
        const uint second = addRequest(db, "2024-03-21", "2024-03-22");
        // Covers absences, plan, days, requests and mails, the five tables where a half-done
        // approval could show.
        const auto written = [this] {
            return db.rows("SELECT * FROM atten_data") + db.rows("SELECT * FROM plan") + db.rows("SELECT * FROM atten")
                   + db.rows("SELECT rid, status FROM requests") + db.rows("SELECT mid FROM emails");
        };
        const QStringList before = written();

        QCOMPARE(decide(boss, second, "A").messages(),
                 QStringList{"danger: Žiadanku sa nepodarilo potvrdiť! Dňa 21. 3. 2024 už v rovnakom čase začína iné "
                             "prerušenie"});
        QCOMPARE(written(), before);
        // The refused request has written nothing, so its cancellation must not take away the
        // record at the shared start. The 27000 seconds expected of the first request are seven
        // and a half hours for each day.
        decide(boss, second, "S");
        const QStringList first =
            byHand ? QStringList{"03-21 08:15 60"} : QStringList{"03-20 08:15 27000", "03-21 08:15 27000"};
        QCOMPARE(absences(db), first);
    }

    // The column kept is what is left after the request is cancelled at the end. An absence whose
    // type was changed by an edit has lost its request (NULL) and survives; in the other rows the
    // list is empty. The %1 stands for the request's number.
    void aRequestsAbsenceGivesWayOnlyToItsOwnEdit_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("iid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("kept");
        // The start is the request's, and the request goes with all of its absences.
        const QString refused = "danger: Prerušenie sa nepodarilo vytvoriť - v rovnakom čase začína neprítomnosť "
                                "žiadanky #%1, ktorú je možné upraviť, alebo žiadanku stornovať";
        QTest::newRow("a record at the absence's start") << "range" << int(Sickness) << refused << QStringList{};
        QTest::newRow("a whole day at the absence's start") << "all day" << int(Leave) << refused << QStringList{};
        QTest::newRow("the absence's type changed") << "edit" << int(Sickness) << "info: Prerušenie bolo aktualizované"
                                                    << QStringList{"03-21 08:15 27000|3|NULL"};
        // Saved as it was, it stays the request's, and goes with it.
        QTest::newRow("the absence's type kept")
            << "edit" << int(Leave) << "danger: Prerušenie sa nepodarilo aktualizovať" << QStringList{};
    }

    void aRequestsAbsenceGivesWayOnlyToItsOwnEdit()
    {
        QFETCH(QString, variant);
        QFETCH(int, iid);
        QFETCH(QString, message);
        QFETCH(QStringList, kept);
        Visitor boss = site.admin(2);
        boss.cookies["personUid"] = "7";
        decide(boss, rid, "A");
        // Sick on the second day of the leave.
        const QString detail = "/tovik/attendance/detail/" + QString::number(at("2024-03-21"));
        QVariantMap form{{"formName", "interForm"}, {"url", detail}, {"uid", 7}, {"adrId", 0}, {"allDay", 0}};
        form.insert({{"day", at("2024-03-21")}, {"iid", iid}, {"time1", "08:15"}, {"time2", "10:00"}});
        // With adrId 0 the form adds a record; with the id of the absence on 21 March it edits
        // that one.
        if (variant == "edit")
            form["adrId"] = db.value("SELECT id FROM atten_data WHERE `from` = ?", {at("2024-03-21 08:15")});
        // A whole day by the form starts at the shift's fixed entry.
        if (variant == "all day") {
            // The leave starts at 08:15 but a whole day at 08:00, so the absence is moved to 08:00
            // first. Without that the two would not begin together and there would be no clash to
            // refuse.
            form.insert({{"allDay", 1}, {"shift", "1_0"}});
            db.exec("UPDATE atten_data SET `from` = ? WHERE `from` = ?",
                    {at("2024-03-21 08:00"), at("2024-03-21 08:15")});
        }
        // The number is padded to four digits, request 1 being shown as #0001. Messages without a
        // place for it stay as they are.
        QCOMPARE(boss.post(detail + (variant == "all day" ? "/add/adf" : "/add/ad"), form).messages().value(0),
                 message.arg(rid, 4, 10, QChar('0')));

        // Succeeds in all rows, whether or not one of the absences has left the request by then.
        QCOMPARE(decide(boss, rid, "S").messages().value(0), "info: Žiadanka bola stornovaná");
        QCOMPARE(datedRows(db,
                           "SELECT `from`, CONCAT(duration, '|', iid, '|', IFNULL(request, 'NULL')) FROM atten_data",
                           "MM-dd hh:mm"),
                 kept);
    }

    // Checks that an approval meeting a held person waits its turn and then passes, in place of
    // failing on a lock.
    void anApprovalWaitsForAWriteThatHoldsThePerson()
    {
        // The rival marks the days by an update, which needs rows of person 7 to lock.
        for (const char *day : {"2024-03-20", "2024-03-21"})
            db.insert("atten", {{"uid", 7}, {"date", at(day)}});
        Visitor boss = site.admin(2);
        // A larger write of protected absences holds person 7, and marks his days once the approval waits.
        RivalWrite rival(
            db.name(), 7,
            [](const Sql &sql) {
                // The rows belong to person 8 and lie in early 1970, so they cannot collide with
                // the leave. Their number matters: InnoDB ends a deadlock by rolling back the
                // transaction that changed fewer rows, so if the two ever locked in opposite
                // order, the approval would be the one to fail.
                for (int day = 1; day <= 40; ++day)
                    sql.exec("INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (8, 3, ?, 60)", day * 86400);
            },
            [](const Sql &sql) { sql.exec("UPDATE atten SET ok = -1 WHERE uid = 7"); });
        const Response page = decide(boss, rid, "A");
        // Ends the rival before the comparisons, since a failed one returns from the test at once.
        rival.finish();

        QCOMPARE(page.messages().value(0), "info: Žiadanka bola potvrdená");
        QCOMPARE(status(), "A");
        // Counts person 7 alone, because the rival's rows are in the same table.
        QCOMPARE(db.count("atten_data", "uid = 7"), 2);
    }

    // The span starts at 08:00. Ending at 09:00 it gives an absence of 3600 seconds, ending at
    // 08:00 it is refused, with the same words whether or not a protected fund is involved.
    void aTimeSpanOfNoLengthIsNotApproved_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("protectedFund");
        QTest::addColumn<QString>("message");
        const QString refused =
            "danger: Žiadanku sa nepodarilo potvrdiť! 'Dátum - do' nemôže byť menší ako 'Dátum - od'!";
        QTest::newRow("an hour") << "09:00" << false << "info: Žiadanka bola potvrdená";
        QTest::newRow("no length") << "08:00" << false << refused;
        QTest::newRow("no length, of a protected fund") << "08:00" << true << refused;
    }

    /// Such a request is stored by another program, or was filed before the form refused it. Its absence would take
    /// the start from a real record.
    void aTimeSpanOfNoLengthIsNotApproved()
    {
        QFETCH(QString, to);
        QFETCH(bool, protectedFund);
        if (protectedFund) {
            // Holds a full day, so the refusal cannot come from a lack of balance.
            const uint fid = db.insert("funds", {{"iid", Doctor}, {"unit", 2}, {"info", 1}, {"noNegative", 1}});
            db.insert("funds_status", {{"uid", 7}, {"fid", fid}, {"month", 202401}, {"value", 100}});
        }
        // Stored directly, as the form would not be the way to get a span of no length into the
        // table.
        const uint span = addRequest(db, "2024-03-21", "2024-03-21",
                                     {{"iid", Doctor},
                                      {"type", RequestType::make(RequestKind::Interruption, Segment::TimeSpan)},
                                      {"from", at("2024-03-21 08:00")},
                                      {"to", at("2024-03-21 " + to)}});
        Visitor boss = site.admin(2);

        QFETCH(QString, message);
        QCOMPARE(decide(boss, span, "A").messages(), QStringList{message});
        const bool approved = message.startsWith("info:");
        QCOMPARE(db.value("SELECT status FROM requests WHERE rid = ?", {span}).toString(), approved ? "A" : "N");
        QCOMPARE(absences(db), approved ? QStringList{"03-21 08:00 3600"} : QStringList());
        QCOMPARE(db.count("emails"), approved ? 1 : 0);
    }

    // N is a status but no decision, and the others are a wrong case, two letters and nothing. For
    // "a" the address is the same as for a real approval, since decide() lowers the letter there,
    // so the posted status must be checked by itself.
    void refusesWhatIsNoDecision()
    {
        Visitor boss = site.admin(2);
        for (const char *letter : {"N", "a", "AD", ""})
            QCOMPARE(decide(boss, rid, letter).messages().value(0), "danger: Požadovaná stránka nebola nájdená");
        // The request after the one from init does not exist.
        QCOMPARE(decide(boss, rid + 1, "A").errorBox(), 404);
        QCOMPARE(status(), "N");
    }

    // A missing request is answered with status 200 and a box saying 404, a failed read with 503
    // in both status and title. Both the detail and the decision form have to tell the two apart.
    void aRequestThatCannotBeReadIsNotCalledMissing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString missing = "danger: Požadovaná stránka nebola nájdená";
        const QString failed = "danger: Nepodarilo sa načítať údaje z databázy!";
        for (const auto &[name, page] : {std::pair("detail", ""), std::pair("decision form", "/a")}) {
            QTest::addRow("%s of no request", name) << page << true << 200 << "" << missing;
            QTest::addRow("%s unreadable", name) << page << false << 503 << "Chyba 503" << failed;
        }
    }

    void aRequestThatCannotBeReadIsNotCalledMissing()
    {
        QFETCH(QString, page);
        QFETCH(bool, readable);
        Visitor boss = site.admin(2);
        const uint shown = readable ? rid + 1 : rid;
        // Renaming the table makes the reading of requests fail while the login and the rest of
        // the database keep working. The name is put back before any comparison, as a failed one
        // would leave the function with the table still away.
        if (!readable)
            db.exec("RENAME TABLE requests TO requests_away");
        const Response answer = boss.get(QString("%1/%2%3").arg(list).arg(shown).arg(page));
        if (!readable)
            db.exec("RENAME TABLE requests_away TO requests");

        QTEST(answer.status, "status");
        QTEST(answer.messages().value(0), "message");
        QFETCH(QString, title);
        if (!title.isEmpty())
            QVERIFY(answer.contains("<title>Tovik Web - " + title + "</title>"));
        QCOMPARE(answer.errorBox(), answer.status == 200 ? 404 : answer.status);
    }

    void anApprovalThatCannotReadTheLockedDaysSaysTheWriteFailed()
    {
        Visitor boss = site.admin(2);
        // Done after the login and undone before the comparisons. The approval cannot learn which
        // days are locked, so it has to stop and leave the request open.
        db.exec("RENAME TABLE atten TO atten_away");
        const Response page = decide(boss, rid, "A");
        db.exec("RENAME TABLE atten_away TO atten");

        QCOMPARE(page.messages().value(0), "danger: Žiadanku sa nepodarilo potvrdiť! Zlyhal zápis do databázy");
        QCOMPARE(status(), "N");
        QCOMPARE(db.count("atten_data"), 0);
    }

    // Statements with < or > are refused, while ≤ and ≥ are other characters and are kept exactly
    // as typed.
    void storesTheStatementAsTypedOrNotAtAll_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("stored");
        QTest::newRow("approved, a tag") << "A"
                                         << "Áno <b>hneď</b>" << false;
        QTest::newRow("denied, comparisons") << "D"
                                             << "dní < 5 a fond > 3" << false;
        QTest::newRow("approved") << "A"
                                  << "Áno, dní ≤ 5" << true;
        QTest::newRow("denied") << "D"
                                << "Nie, fond ≥ 3" << true;
    }

    void storesTheStatementAsTypedOrNotAtAll()
    {
        QFETCH(QString, letter);
        QFETCH(QString, statement);
        QFETCH(bool, stored);
        Visitor boss = site.admin(2);
        const Response page = decide(boss, rid, letter, {{"statement", statement}});
        // The form comes back with the message, so the administrator can correct the text and send
        // it again.
        if (!stored) {
            QCOMPARE(page.messages(),
                     QStringList{"danger: Znaky \"<\" a \">\" tu nie je možné použiť, a preto nebolo nič uložené."});
            QVERIFY(page.contains("requestStatForm"));
        }
        // A refused statement stops the decision too: the request stays N and its statement NULL,
        // and the absences and mails below stay empty. A stored rejection sends a mail but writes
        // no absence.
        QCOMPARE(db.rows("SELECT status, statement FROM requests"),
                 QStringList{stored ? letter + '|' + statement : "N|NULL"});
        QCOMPARE(db.count("atten_data") > 0, stored && letter == "A");
        QCOMPARE(db.count("emails") > 0, stored);
    }

    // The expected absence begins with the shift of the month's group: 22:00 for 28800 seconds,
    // which is eight hours, or 06:00 for 21600, which is six.
    void measuresEachMonthByItsOwnGroup_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("absence");
        QTest::newRow("this month, by nights") << "2024-03-20" << QStringList{"03-20 22:00 28800"};
        QTest::newRow("next month, by early shifts") << "2024-04-02" << QStringList{"04-02 06:00 21600"};
    }

    void measuresEachMonthByItsOwnGroup()
    {
        QFETCH(QString, day);
        // Person 7 works nights this month, and early shifts of six hours from next month on.
        db.exec("INSERT INTO `groups` (gid, name, rid, shifts) VALUES (3, 'Early', 1, 2)");
        // The values go in as fund, entry and leave of each shift: six hours from 6:00 to 12:00,
        // then six hours from 12:00 to 18:00.
        db.exec(
            "INSERT INTO shifts (gid, shift, fond, fixed_entry, fixed_leave) VALUES (3, 1, ?, ?, ?), (3, 2, ?, ?, ?)",
            {hm(6), hm(6), hm(12), hm(6), hm(12), hm(18)});
        db.setVar("groupsPlanEnabled", 1);
        // The column since is a year and month, and a row holds until the next one: nights cover
        // January to March, group 3 begins in April. The person's own group is still the office,
        // so a result by office hours would show that the plan of groups was passed over.
        db.exec("INSERT INTO groups_plan (uid, since, gid) VALUES (7, 202401, ?), (7, 202404, 3)", {Nights});
        // Removes the request from init, so that the one added below is the person's only request.
        db.exec("DELETE FROM requests");
        Visitor boss = site.admin(2);
        QCOMPARE(decide(boss, addRequest(db, day, day), "A").messages(), QStringList{"info: Žiadanka bola potvrdená"});
        QTEST(absences(db), "absence");
        // Shift 1 is planned in either month, so the number alone would not tell the groups apart;
        // the hour of the fixed entry, 22 or 6, does.
        QCOMPARE(planDays(db), QStringList{day.mid(5) + " 1"});
        QCOMPARE(datedRows(db, "SELECT day, fixed_entry DIV 3600 FROM plan", "MM-dd"),
                 QStringList{day.mid(5) + (day.startsWith("2024-03") ? " 22" : " 6")});
    }

    // A span of three hours would pass by the office's fund, 3 / 7.5 = 0.40, and fails by that of
    // April, 3 / 6 = 0.50. This row therefore shows which group was used.
    void measuresASpanByTheDayFundOfItsMonthsGroup_data()
    {
        QTest::addColumn<QString>("timeTo");
        QTest::addColumn<bool>("passes");
        // Of six hours, with 0.40 of a day left; seven and a half hours of this month's group make three of 0.40.
        QTest::newRow("three hours, 0.50") << "09:00" << false;
        QTest::newRow("two hours, 0.33") << "08:00" << true;
    }

    void measuresASpanByTheDayFundOfItsMonthsGroup()
    {
        QFETCH(QString, timeTo);
        QFETCH(bool, passes);
        db.exec("INSERT INTO `groups` (gid, name, rid, shifts) VALUES (3, 'Early', 1, 1)");
        db.exec("INSERT INTO shifts (gid, shift, fond, fixed_entry, fixed_leave) VALUES (3, 1, ?, ?, ?)",
                {hm(6), hm(6), hm(12)});
        db.setVar("groupsPlanEnabled", 1);
        db.exec("INSERT INTO groups_plan (uid, since, gid) VALUES (7, 202401, ?), (7, 202404, 3)", {Office});
        const uint fid = db.insert("funds", {{"iid", Doctor}, {"unit", 2}, {"info", 1}, {"noNegative", 1}});
        // Forty hundredths of a day: enough for two hours of six, 0.33, and short of three.
        db.insert("funds_status", {{"uid", 7}, {"fid", fid}, {"month", 202401}, {"value", 40}});
        Visitor boss = site.admin(2);

        const QVariantMap span{{"iid", Doctor},       {"segment", 2},     {"day2", "2024-04-02"},
                               {"timeFrom", "06:00"}, {"timeTo", timeTo}, {"shift", ""}};
        const QString filed = file(boss, span).messages().value(0);
        QCOMPARE(filed.startsWith("info: Žiadanka bola vytvorená"), passes);
        // What the form let through has to pass at the approval as well, so both must measure by
        // the same group.
        if (passes) {
            const uint filedRid = db.value("SELECT MAX(rid) FROM requests").toUInt();
            QCOMPARE(decide(boss, filedRid, "A").messages().value(0), "info: Žiadanka bola potvrdená");
        } else {
            QVERIFY2(filed.contains("stav fondu nemôže byť záporný"), qPrintable(filed));
        }
        QCOMPARE(db.count("atten_data"), passes ? 1 : 0);
    }

    // The form, the message and the subject follow the decider's language. In the body the Slovak
    // "bola" of the sentence stays, with single words of the chosen language around it, and the
    // percent signs are wildcards of LIKE.
    void speaksTheDecidersLanguageExceptInTheMailsBody_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::newRow("English") << "EN"
                                 << "Approve request #"
                                 << "info: The request was approved"
                                 << "There was confirmed request form in attendance system"
                                 << "%bola confirmed administr%Statement:%";
        QTest::newRow("German") << "DE"
                                << "Antrag: Genehmigen"
                                << "info: Der Antrag wurde genehmigt"
                                << "Im Anwesenheitssystem wurde ein bestätigt Antrag"
                                << "%bola bestätigt administr%Äusserung:%";
    }

    void speaksTheDecidersLanguageExceptInTheMailsBody()
    {
        QFETCH(QString, language);
        QFETCH(QString, form);
        QFETCH(QString, message);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        Visitor boss = site.admin(2);
        // The language comes from this cookie, so it is set before the first page is fetched.
        boss.cookies["lng"] = language;
        QVERIFY(boss.get(QString("%1/%2/a").arg(list).arg(rid)).text().contains(form));
        QCOMPARE(decide(boss, rid, "A").messages(), QStringList{message});
        QCOMPARE(db.rows("SELECT subject FROM emails"), QStringList{subject});
        QCOMPARE(db.count("emails", QString("body LIKE '%1'").arg(body)), 1);
    }

    // Follows the field with the invited addresses through three decisions, each of which posts
    // it: without the module, with it, and as the employee.
    void letsTheAdministratorChooseWhoIsInvited()
    {
        Visitor boss = site.admin(2);
        const QString form = QString("%1/%2/a").arg(list).arg(rid);
        const QVariantMap chosen{{"emails", "team@example.org"}};
        QVERIFY(!boss.get(form).contains("\"emails\""));
        // Without the module the form has no such field, and the posted address is ignored: the
        // mail goes to the employee.
        decide(boss, addRequest(db, "2024-03-25", "2024-03-25"), "A", chosen);

        site.worker->setEnabledModules({"ICal"});
        // With the module on, the field is there and comes filled with the employee's address.
        QCOMPARE(boss.get(form).captures("name=\"emails\"[^>]*>([^<]*)"), QStringList{"eva@example.org"});
        decide(boss, rid, "A", chosen);
        Visitor employee = site.employee(7);
        // The employee cancels his own approved request. The mail goes to the administrator, and
        // the posted address has no effect.
        decide(employee, rid, "S", chosen);
        // The second column tells whether the mail carries data, which is so just for the approval
        // made with the module on. Sorting by mid keeps the order of the three decisions.
        QCOMPARE(db.rows("SELECT `to`, data IS NOT NULL FROM emails ORDER BY mid"),
                 (QStringList{"eva@example.org|0", "team@example.org|1", "boss@example.org|0"}));
    }
};

// Supplies main() with an application object. The moc file is included below because the class
// with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestDecisions)
#include "tst_decisions.moc"
