/*
 * Checks the mail queue against a database that is cleared before each test: records go in through
 * addMail() or plain SQL and are read back through loadMail() or SQL.
 */
#include "mailrepository.h"
#include "testdatabase.h"

#include <QtTest>

class TestMailRepository : public QObject
{
    Q_OBJECT

    TestDatabase db;
    // Declared after db and so destroyed before it, while the database object it got its
    // connection from still exists.
    MailRepository mails;

    static MailRecord bareMail()
    {
        MailRecord mail;
        mail.from = "a@example.org";
        mail.to = "b@example.org";
        mail.subject = "Žiadanka";
        return mail;
    }

private slots:
    void init()
    {
        db.clear();
        mails.setDB(db.connection());
    }

    void readsBackWhatItQueued()
    {
        MailRecord mail = bareMail();
        mail.type = 'R';
        // A quote, both kinds of line end and a four-byte character have to survive the round
        // trip.
        mail.body = "It's\r\nfine 🎄\n";
        mail.aid = 2;
        mail.uid = 7;
        mail.data = "{}";
        const MailRecord stored = mails.loadMail(uint(mails.addMail(mail)));
        QCOMPARE(std::tie(stored.type, stored.from, stored.to, stored.subject, stored.aid, stored.uid, stored.data),
                 std::tie(mail.type, mail.from, mail.to, mail.subject, mail.aid, mail.uid, mail.data));
        QCOMPARE(stored.body, mail.body);
        QCOMPARE(stored.status, "Q");
        QVERIFY(stored.created > 0);
        // An unknown id gives a record whose mid is 0.
        QCOMPARE(mails.loadMail(stored.mid + 1).mid, 0u);
    }

    void storesWhatIsMissingAsNull()
    {
        QVERIFY(mails.addMail(bareMail()) > 0);
        // An unset aid is stored as 0, the other three as NULL.
        QCOMPARE(db.rows("SELECT type, aid, uid, data FROM emails"), QStringList{"NULL|0|NULL|NULL"});
    }

    void tellsARefusalFromAFailure()
    {
        for (QString MailRecord::*field : {&MailRecord::from, &MailRecord::to, &MailRecord::subject}) {
            MailRecord mail = bareMail();
            (mail.*field).clear();
            // 0 stands for refused input, here an empty mandatory field; -1 below stands for a
            // failed write.
            QCOMPARE(mails.addMail(mail), 0);
        }
        const FailingWrites failing(db, "INSERT", "emails");
        // Must be announced before the call that logs it; if the message does not come, the test
        // fails.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^MailRepository::addMail\\(\\) SQL ERROR:"));
        QCOMPARE(mails.addMail(bareMail()), -1);
        QCOMPARE(db.count("emails"), 0);
    }

    void queuesADeliveredMailAgain()
    {
        const uint mid = db.insert("emails", {{"status", "sent"}, {"done", 5}, {"apiID", "x"}});
        QVERIFY(mails.resetMail(mid));
        QCOMPARE(db.rows("SELECT status, done, apiID FROM emails"), QStringList{"Q|NULL|NULL"});
        // An id without a row yields false.
        QVERIFY(!mails.resetMail(mid + 1));
    }
};

QTEST_GUILESS_MAIN(TestMailRepository)
#include "tst_mailrepository.moc"
