/*
 * Tests how requests are stored, edited and decided, against a real database. A test adds a
 * request, closes it with the letter A, D or S and compares the outcome, which is "done" or the
 * message of a refusal. Tests of refusals and failures also take state() before and after, so that
 * a decision that stops halfway shows up as a difference. Failing writes, renamed tables and a
 * rival writer provoke the cases that ordinary data does not reach.
 */
#include "repositoryfixture.h"
#include "rivalwrite.h"

#include <QtTest>

using namespace Firm;

class TestRepository : public QObject, RepositoryFixture
{
    Q_OBJECT

    /// Everything that a decision writes.
    QStringList state() const
    {
        // A table that a decision newly writes has to be added here, or the comparisons before and
        // after will miss it.
        return db.rows("SELECT status, aid, statement FROM requests") + absences(db) + planDays(db)
               + db.rows("SELECT ok FROM atten") + db.rows("SELECT lastCalc FROM people")
               + db.rows("SELECT subject FROM emails");
    }

private slots:
    void init() { resetFixture(); }

    void convertsToAndFromAHash()
    {
        // The status is left out and must become New. The shift 0x18003 holds two values at once,
        // number 3 and half 2.
        const auto rec = RequestRecord::fromVariantHash({{"rid", "5"}, {"type", 18}, {"shift", 0x18003}, {"to", 9}});
        QCOMPARE(rec.status, RequestStatus::New);
        QCOMPARE(rec.segment(), Segment::HalfShift);
        QVERIFY(rec.shiftHalf() == 2 && rec.shiftNumber() == 3);

        QVariantHash hash = rec.toVariantHash();
        QCOMPARE(hash.size(), 13);
        // An administrator who was never set is written as null, but a start that was never set is
        // not.
        QVERIFY(hash["aid"].isNull() && !hash["from"].isNull());
        QCOMPARE(RequestRecord::fromVariantHash(hash).toVariantHash(), hash);
        hash["status"] = "Approved";
        QCOMPARE(RequestRecord::fromVariantHash(hash).status, RequestStatus::Approved);
    }

    void editsARequestAndMailsOnlyAChange()
    {
        RequestRecord rec = repository->getRequest(addRequest(db, "2024-03-20", "2024-03-21"));
        // An edit does not store the administrator, so this change alone counts as none: the
        // update returns 0 and sends no mail. The single mail below comes from the new reason.
        rec.aid = 5;
        QCOMPARE(repository->updateRequest(rec), 0);
        rec.reason = "More";
        QCOMPARE(repository->updateRequest(rec), 1);
        QCOMPARE(db.rows("SELECT reason, aid, statement FROM requests"), QStringList{"More|NULL|NULL"});
        QCOMPARE(db.rows("SELECT subject FROM emails"), QStringList{"V dochádzkovom systéme bola upravená žiadanka"});
    }

    void placesWholeDays_data()
    {
        QTest::addColumn<int>("iid");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("plans");
        // The values are the shift, its fund, its entry and its leave, the last three in seconds.
        const auto plan = [](const char *day, const char *values) {
            return QString("INSERT INTO plan (uid, day, shift, fond, fixed_entry, fixed_leave) VALUES (7, %1, %2)")
                .arg(at(day))
                .arg(values);
        };
        // The request runs from Thursday 28 March to Monday 1 April 2024. With the holiday on the
        // 29th and the weekend left out, two days remain, each with 27000 seconds or 7.5 hours
        // from 08:15.
        QTest::newRow("holiday and weekend are skipped")
            << int(Leave) << "" << QStringList{"03-28 08:15 27000", "04-01 08:15 27000"}
            << QStringList{"03-28 1", "04-01 1"};
        // The clocks go forward on 31 March, so 22 hours after its midnight it is 23:00. The
        // absence then lasts 25200 seconds, 7 hours instead of 8, and still ends at 06:00.
        QTest::newRow("a type that is taken on days off")
            << int(Sickness) << "UPDATE people SET gid = 2"
            << QStringList{"03-28 22:00 28800", "03-29 22:00 28800", "03-30 22:00 28800", "03-31 23:00 25200",
                           "04-01 22:00 28800"}
            << QStringList{"03-28 1", "03-29 1", "03-30 1", "03-31 1", "04-01 1"};
        // The day planned with shift 0 gets no absence and keeps its plan.
        QTest::newRow("a planned day off") << int(Leave) << plan("2024-03-28", "0, 0, 0, 0")
                                           << QStringList{"04-01 08:15 27000"} << QStringList{"03-28 0", "04-01 1"};
        // A plan outweighs the holiday: the 29th gets its 21600 seconds from 20:00 (72000). The
        // leave, 7200, is less than the entry and so means 02:00 on the next day.
        QTest::newRow("a planned night on the holiday")
            << int(Doctor) << plan("2024-03-29", "3, 21600, 72000, 7200")
            << QStringList{"03-28 08:00 28800", "03-29 20:00 21600", "04-01 08:00 28800"}
            << QStringList{"03-28 1", "03-29 3", "04-01 1"};
        // The update joins nothing, so it changes all groups and all types at once. Each day then
        // takes the 14400 seconds of the reference fund.
        QTest::newRow("the reference fund")
            << int(Leave)
            << "UPDATE `groups`, inters SET refFund = 1, refFundAllDay = 1, refFundValue = 14400, durat = 0"
            << QStringList{"03-28 10:00 14400", "04-01 10:00 14400"} << QStringList{"03-28 1", "04-01 1"};
        QTest::newRow("only free days") << int(Leave) << "UPDATE `groups` SET days = 127" << QStringList()
                                        << QStringList();
        // An empty table of shifts is no failure: the approval still ends with "done" and places
        // nothing. A table that cannot be read is refused, as tested further down.
        QTest::newRow("no day fund") << int(Leave) << "DELETE FROM shifts" << QStringList() << QStringList();
    }

    void placesWholeDays()
    {
        QFETCH(int, iid);
        QFETCH(QString, change);
        if (!change.isEmpty())
            db.exec(change);
        const uint rid = addRequest(db, "2024-03-28", "2024-04-01", {{"iid", iid}});

        QVariantList listed;
        const QStringList before = state();
        // With false and a list the call only collects the absences. The state must stay as it
        // was, and the list is later compared in size with the rows that the approval writes.
        repository->makeAttenDataFromRequest(repository->getRequest(rid), false, &listed);
        QCOMPARE(state(), before);

        QCOMPARE(close(rid, 'A'), "done");
        QTEST(absences(db), "expected");
        QTEST(planDays(db), "plans");
        QCOMPARE(listed.size(), db.count("atten_data", QString("man AND request = %1 AND iid = %2").arg(rid).arg(iid)));
    }

    void anInformationWritesNoAttendance()
    {
        // This day is here to show that the approval leaves it unmarked.
        db.insert("atten", {{"uid", 7}, {"date", at("2024-03-20")}});
        QCOMPARE(close(addRequest(db, "2024-03-20", "2024-03-20", {{"iid", Trip}, {"type", 2}}), 'A'), "done");
        // Counts cannot be negative, so a sum of 0 means that all three are 0.
        QCOMPARE(db.count("atten_data") + db.count("plan") + db.count("atten", "ok = -1"), 0);
        QCOMPARE(db.count("emails"), 1);
    }

    void takesNoOtherRecordsPlaceAndCancelsNoLockedOnes_data()
    {
        QTest::addColumn<int>("lock");
        QTest::newRow("an open record") << 0;
        QTest::newRow("a locked record") << 1;
    }

    void takesNoOtherRecordsPlaceAndCancelsNoLockedOnes()
    {
        QFETCH(int, lock);
        // The other record starts at 08:15 on the second of three days, just when the leave would
        // start. The first day could already be written by then, so the unchanged state shows that
        // it does not stay behind.
        const uint other = db.insert(
            "atten_data", {{"uid", 7}, {"iid", 9}, {"from", at("2024-03-21 08:15")}, {"duration", 60}, {"lock", lock}});
        const uint rid = addRequest(db, "2024-03-20", "2024-03-22");
        const QStringList before = state();
        QCOMPARE(close(rid, 'A'), "Dňa 21. 3. 2024 už v rovnakom čase začína iné prerušenie");
        QCOMPARE(state(), before);

        db.exec("DELETE FROM atten_data WHERE id = ?", {other});
        QCOMPARE(close(rid, 'A'), "done");
        // Locks just the last of the three absences. That is enough to refuse the whole
        // cancellation, and the two open ones stay as well.
        db.exec("UPDATE atten_data SET `lock` = 1 WHERE `from` > ?", {at("2024-03-22")});
        const QStringList approved = state();
        QCOMPARE(close(rid, 'S'), "Dochádzka v časovom rozsahu žiadanky je uzavretá");
        QCOMPARE(state(), approved);
    }

    void doesNotRejectAnApprovedRequest()
    {
        const uint rid = addRequest(db, "2024-03-20", "2024-03-20");
        QCOMPARE(close(rid, 'A'), "done");
        const QStringList approved = state();
        // Only a cancellation can follow an approval; a rejection finds the request closed.
        QCOMPARE(close(rid, 'D'), "Žiadanka je už uzavretá");
        QCOMPARE(state(), approved);
    }

    void waitsForAnotherWriteThatHoldsThePerson_data()
    {
        QTest::addColumn<QString>("acts");
        QTest::newRow("an approval") << "A";
        QTest::newRow("a cancellation") << "AS";
    }

    void waitsForAnotherWriteThatHoldsThePerson()
    {
        QFETCH(QString, acts);
        for (const char *day : {"2024-03-20", "2024-03-21"})
            db.insert("atten", {{"uid", 7}, {"date", at(day)}});
        const uint rid = addRequest(db, "2024-03-20", "2024-03-20");
        // Runs all letters but the last, which is the one that meets the rival. For "AS" the
        // request is approved first, for "A" nothing happens here.
        for (const QChar act : acts.chopped(1))
            close(rid, act);
        // Another program holds person 7 and then writes a day that the decision marks.
        RivalWrite rival(db.name(), 7, {}, [](const Sql &sql) {
            sql.exec("UPDATE atten SET fond = 60 WHERE `date` = ?", at("2024-03-21"));
        });
        const QString outcome = close(rid, acts.back());
        rival.finish();

        QCOMPARE(outcome, "done");
        // Both writes must survive: the fund of 60 from the rival and the mark -1 from the
        // decision. The day after the request is marked too.
        QCOMPARE(db.rows("SELECT fond, ok FROM atten ORDER BY `date`"), QStringList({"0|-1", "60|-1"}));
    }

    void refusesWithoutAChange()
    {
        db.insert("atten", {{"uid", 7}, {"date", at("2024-03-20")}, {"lock", 1}});
        const auto spanFrom = [this](uint from) {
            return db.insert("requests",
                             {{"uid", 7}, {"iid", Doctor}, {"type", 33}, {"from", from}, {"to", from + 60}});
        };
        const uint partOfLockedDay = spanFrom(at("2024-03-20 09:00"));
        // One second decides: a request that began before now can no longer be cancelled with
        // false, while one that begins right now still can.
        const uint begun = spanFrom(at(now) - 1);
        const uint beginning = spanFrom(at(now));
        const uint rejected = addRequest(db, "2024-03-21", "2024-03-21", {{"status", "D"}});
        const QStringList before = state();

        QCOMPARE(close(partOfLockedDay, 'A'), "Dochádzka v časovom rozsahu žiadanky je uzavretá");
        QCOMPARE(close(rejected, 'A'), "Žiadanka je už uzavretá");
        QVERIFY(close(begun, 'S', false).startsWith("Žiadanku nieje možné dodatočne stornovať"));
        // An unknown request gives an empty outcome and no message.
        QCOMPARE(close(999, 'D'), "");
        QCOMPARE(state(), before);

        QCOMPARE(close(beginning, 'S', false), "done");
        // The same request that was refused above goes through without the false.
        QCOMPARE(close(begun, 'S'), "done");
    }

    void changesNothingWhenAWriteFails_data()
    {
        QTest::addColumn<QChar>("act");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("condition");
        QTest::newRow("the decision") << QChar('A') << "UPDATE"
                                      << "requests"
                                      << "TRUE";
        // The condition spares the absence of 20 March and stops that of the 21st, so the failure
        // comes after a row has already been written.
        QTest::newRow("the last absence") << QChar('A') << "INSERT"
                                          << "atten_data" << QString("NEW.`from` > %1").arg(at("2024-03-21"));
        QTest::newRow("the marks") << QChar('A') << "UPDATE"
                                   << "people"
                                   << "TRUE";
        QTest::newRow("a cancellation") << QChar('S') << "DELETE"
                                        << "atten_data"
                                        << "TRUE";
    }

    void changesNothingWhenAWriteFails()
    {
        QFETCH(QChar, act);
        QFETCH(QString, event);
        QFETCH(QString, table);
        QFETCH(QString, condition);
        db.insert("atten", {{"uid", 7}, {"date", at("2024-03-20")}});
        const uint rid = addRequest(db, "2024-03-20", "2024-03-21");
        // There must be an approved request to cancel, and its writes have to be done before they
        // are made to fail.
        if (act == 'S')
            close(rid, 'A');
        const QStringList before = state();

        const FailingWrites failing(db, event, table, condition);
        QCOMPARE(close(rid, act), "Zlyhal zápis do databázy");
        QCOMPARE(state(), before);
    }

    void doesNotApproveWithoutKnowingTheWorkingDays()
    {
        const uint rid = addRequest(db, "2024-03-28", "2024-03-29");
        for (const QString table : {"holidays", "plan", "shifts"}) {
            db.exec("RENAME TABLE " + table + " TO away");
            const QString outcome = close(rid, 'A');
            // The table gets its name back before anything is compared, because a failed
            // comparison leaves the function at once and the table would stay away.
            db.exec("RENAME TABLE away TO " + table);
            // The name on both sides tells in a failure which table it was.
            QCOMPARE(table + ": " + outcome, table + ": Zlyhal zápis do databázy");
            QCOMPARE(repository->getRequest(rid).status, RequestStatus::New);
        }
    }

    void approvesThoughMailAndPlanFail()
    {
        // Mail and plan are extras: unlike the writes tested above, their failure does not undo
        // the approval, and both absences stay.
        const FailingWrites mails(db, "INSERT", "emails");
        const FailingWrites plans(db, "INSERT", "plan");
        QCOMPARE(close(addRequest(db, "2024-03-20", "2024-03-21"), 'A'), "done");
        QCOMPARE(db.count("atten_data"), 2);
    }

    void closesADamagedRequestButSaysSo()
    {
        const uint rid = addRequest(db, "2024-03-20", "2024-03-20", {{"uid", 0}});
        // The message reports a failed check, yet the rejection is stored, so this outcome does
        // not mean that nothing was written.
        QCOMPARE(close(rid, 'D'), "Zlyhalo overenie zápisu do databázy");
        QCOMPARE(repository->getRequest(rid).status, RequestStatus::Rejected);
    }
};

QTEST_GUILESS_MAIN(TestRepository)
#include "tst_repository.moc"
