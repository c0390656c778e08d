#include "repositoryfixture.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Firm;

class TestNotifications : public QObject, RepositoryFixture
{
    Q_OBJECT

    RequestRecord leave;

    QString lastMail(const QString &column) const
    {
        return db.value("SELECT `" + column + "` FROM emails ORDER BY mid DESC LIMIT 1").toString();
    }

    QString invitation() const
    {
        const QJsonValue attachment = QJsonDocument::fromJson(lastMail("data").toUtf8())["attachments"][0];
        const bool named = attachment["name"] == "invite.ics" && attachment["type"] == "text/calendar";
        return named ? QByteArray::fromBase64(attachment["content"].toString().toLatin1()) : QByteArray();
    }

private slots:
    void init()
    {
        resetFixture();
        leave = repository->getRequest(addRequest(db, "2024-03-20", "2024-03-21", {{"rid", 12}, {"reason", "100%7"}}));
    }

    void tellsTheDecidingAdministrators()
    {
        db.exec("INSERT INTO admins (aid, mail, status) VALUES (3, 'only.sees@example.org', 2), "
                "(4, 'left@example.org', 0), (5, 'no address', 2)");
        db.exec("INSERT INTO admins_people (aid, uid, request) VALUES (3, 7, 0), (4, 7, 1), (5, 7, 1)");
        QCOMPARE(repository->addRequest(leave, false), 13);

        QCOMPARE(db.rows("SELECT type, `from`, `to`, aid, uid, subject FROM emails"),
                 QStringList{"R|eva@example.org|boss@example.org|0|7|V dochádzkovom systéme bola vytvorená žiadanka"});
        QCOMPARE(lastMail("body"), "Dobrý deň,\r\nv dochádzkovom systéme bola vytvorená nasledujúca žiadanka:\r\n"
                                   "Zamestnanec:  Eva Nagy \r\nPrerušenie: Dovolenka\r\n"
                                   "Dátum: 20. 3. 2024 - 21. 3. 2024\r\nPoznámka:\r\n100%7\r\n\r\n"
                                   "Detail žiadanky: http://localhost:80/tovik/requests/13");
    }

    void tellsThePersonOfADecision()
    {
        repository->setUrl(QUrl("https://firm.example/tovik/requests/12/a"));
        close(12, 'A');
        QCOMPARE(db.rows("SELECT `from`, `to`, aid, data FROM emails"),
                 QStringList{"boss@example.org|eva@example.org|2|NULL"});
        QCOMPARE(lastMail("body"),
                 "Dobrý deň,\nŽiadanka bola potvrdená administrátorom Ján Šéf (boss)\n"
                 "Zamestnanec:  Eva Nagy \r\nPrerušenie: Dovolenka\nDátum: 20. 3. 2024 - 21. 3. 2024\n"
                 "Poznámka:\n100%7\n\nVyjadrenie:\nÁno\n\n"
                 "Detail žiadanky: https://firm.example/tovik/requests/12\r\n");
        repository->addRequest(leave);
        QVERIFY(!lastMail("body").contains("Vyjadrenie"));
    }

    void fallsBackOnTheGlobalSender()
    {
        repository->curAdmin.mail = "boss";
        repository->addRequest(leave, true);
        db.setVar("useGlobalMailForRequests", 1);
        repository->addRequest(leave, false);
        QCOMPARE(db.count("emails", "`from` = 'tovik@example.org'"), 2);
    }

    void aCustomListReplacesTheRecipients()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("e-mail address 'nobody' is NOT valid!"));
        repository->closeRequest(12, 2, 'D', "", true, true, "a@example.org, b@example.org;\nnobody\tc@example.org");
        QCOMPARE(db.rows("SELECT `to` FROM emails ORDER BY mid"),
                 (QStringList{"a@example.org", "b@example.org", "c@example.org"}));
    }

    void linksIntoTheTenant()
    {
        const TestDatabase tenant("schema.sql", "zir_acme");
        tenant.setVar("server.host", "tovik.example");
        tenant.setVar("server.port", 8080);
        RequestsRepository theirs;
        theirs.setDB(tenant.connection());
        theirs.setGlobalEmail("tovik@example.org");
        theirs.sendRequestMail(MailRecipient::Admin, 5, MailAction::Edited, leave, false, true, "a@example.org");
        const QString link = "http://tovik.example:8080/" + tenant.name().replace('_', '/') + "/tovik/requests/5";
        QVERIFY(tenant.value("SELECT body FROM emails").toString().endsWith(link));
    }

    void invitesToAnApprovedAbsenceOnly()
    {
        repository->setGenerateICS(true);
        repository->closeRequest(12, 2, 'A', "", true, true, "a@example.org b@example.org");
        QCOMPARE(db.value("SELECT COUNT(DISTINCT data) FROM emails").toInt(), 1);

        const QString attendee = "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:";
        const QStringList parts{"BEGIN:VCALENDAR\nPRODID:-//KORVANE//TOVIK ?//EN\n",
                                "\nORGANIZER;CN=Ján Šéf (boss);SENT-BY=\"mailto:\":MAILTO:tovik@example.org\n",
                                "\\nZamestnanec:  Eva Nagy \\r\\nPrerušenie",
                                "\nSUMMARY;LANGUAGE=sk-SK:Dovolenka -  Eva Nagy \n",
                                "Time:20240320T000000\nDTEND;TZID=Central Europe Standard Time:20240321T235959\nUID:{",
                                "\nCREATED:20240313T100000\n" + attendee + "a@example.org\r\n" + attendee
                                    + "b@example.org\r\n" + attendee + "boss@example.org\r\nBEGIN:VALARM\n"};
        for (const QString &part : parts)
            QVERIFY2(invitation().contains(part), qPrintable(part));

        close(12, 'S');
        QCOMPARE(lastMail("data"), "");
    }

    void outsideTextCannotChangeTheInvitation()
    {
        db.exec("UPDATE requests SET reason = ?", {"{UID}\nBEGIN:VALARM {DTEND}"});
        repository->curAdmin.name = "X\";ROLE=Y:\r\nEND:VEVENT";
        repository->setGenerateICS(true);
        close(12, 'A');

        const QString text = invitation();
        QCOMPARE(text.count('\n'), 50 + 2);
        QCOMPARE(text.count("ATTENDEE"), 2);
        QVERIFY(text.contains("\\n{UID}\\nBEGIN:VALARM {DTEND}\\n"));
        QVERIFY(text.contains("\nORGANIZER;CN=\"X';ROLE=Y:\\r\\nEND:VEVENT (boss)\";SENT-BY="));
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
