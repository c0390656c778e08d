/*
 * Checks the mails that filing, deciding and editing a request put into the emails table: who gets
 * them, what they say and which calendar invitation they carry. The tests call the repository
 * directly and read the newest row back through lastMail(); invitation() decodes the attachment
 * from that row's JSON. Invitations are compared as unfolded text and also parsed with libical,
 * since the library tolerates some faults that only a look at the raw bytes reveals.
 */
#include "repositoryfixture.h"

#include <QJsonDocument>
#include <QtTest>

#include <libical/ical.h>

#include <memory>

using namespace Firm;

namespace {

using Calendar = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

/// What the calendar library found wrong in a component and its parts.
QStringList errorsOf(icalcomponent *component)
{
    // libical records faults as X-LIC-ERROR properties inside the component concerned, so the
    // whole tree has to be walked. The position of a first/next loop is kept in the component
    // itself, so the recursion into a part does not disturb the loop over its parent.
    QStringList errors;
    for (icalproperty *error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); error;
         error = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY))
        errors += QString::fromUtf8(icalproperty_get_xlicerror(error));
    for (icalcomponent *part = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        errors += errorsOf(part);
    return errors;
}

/// The content lines of an invitation, unfolded.
QString unfolded(const QByteArray &invitation)
{
    // A long line is continued after a line end and one space; removing these three bytes joins it
    // again. The copy is needed because replace() changes its object.
    return QString::fromUtf8(QByteArray(invitation).replace("\r\n ", ""));
}

} // namespace

class TestNotifications : public QObject, RepositoryFixture
{
    Q_OBJECT

    RequestRecord leave;

    QString lastMail(const QString &column) const
    {
        return db.value("SELECT `" + column + "` FROM emails ORDER BY mid DESC LIMIT 1").toString();
    }

    QByteArray invitation() const
    {
        // A missing attachment, or one with another name or type, gives an empty array, so checks
        // for expected text fail instead of passing unnoticed.
        const QJsonValue attachment = QJsonDocument::fromJson(lastMail("data").toUtf8())["attachments"][0];
        const bool named = attachment["name"] == "invite.ics" && attachment["type"] == "text/calendar";
        return named ? QByteArray::fromBase64(attachment["content"].toString().toLatin1()) : QByteArray();
    }

private slots:
    void init()
    {
        resetFixture();
        // The fixed rid 12 makes the next request number 13. The %7 in the reason looks like a
        // marker of QString::arg() and has to reach the mail unchanged.
        leave = repository->getRequest(addRequest(db, "2024-03-20", "2024-03-21", {{"rid", 12}, {"reason", "100%7"}}));
    }

    void tellsTheDecidingAdministrators()
    {
        // Each of the three lacks one condition: 3 has no request right for person 7, 4 has status
        // 0, and 5 has no usable address. Only the boss may get the mail.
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
        // The link in the mail must end with the request's number, without the trailing "/a" of
        // the page that was open.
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
        // "boss" is not an address, so the global sender steps in. With the variable set below it
        // also replaces the person's own valid address, which makes two mails in all.
        repository->curAdmin.mail = "boss";
        repository->addRequest(leave, true);
        db.setVar("useGlobalMailForRequests", 1);
        repository->addRequest(leave, false);
        QCOMPARE(db.count("emails", "`from` = 'tovik@example.org'"), 2);
    }

    void aCustomListReplacesTheRecipients()
    {
        // The list mixes commas, a semicolon, a line break and a tab as separators. An entry that
        // is no address is skipped with a warning, and the rest still get their mail.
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
        // No URL is set, so the link is built from the server variables, with every underscore of
        // the database name turned into a slash.
        const QString link = "http://tovik.example:8080/" + tenant.name().replace('_', '/') + "/tovik/requests/5";
        QVERIFY(tenant.value("SELECT body FROM emails").toString().endsWith(link));
    }

    void invitesToAnApprovedAbsenceOnly()
    {
        repository->setGenerateICS(true);
        repository->closeRequest(12, 2, 'A', "", true, true, "a@example.org b@example.org");
        // One distinct value means that both recipients get the same invitation, which is why it
        // lists them all as attendees.
        QCOMPARE(db.value("SELECT COUNT(DISTINCT data) FROM emails").toInt(), 1);

        const QString attendee = "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:";
        const QStringList parts{
            "BEGIN:VCALENDAR\r\nPRODID:-//KORVANE//TOVIK ?//EN\r\n",
            "\r\nORGANIZER;CN=Ján Šéf (boss);SENT-BY=\"mailto:\":MAILTO:tovik@example.org\r\n",
            "\\nZamestnanec:  Eva Nagy \\nPrerušenie",
            "\r\nSUMMARY;LANGUAGE=sk-SK:Dovolenka -  Eva Nagy \r\n",
            "Time:20240320T000000\r\nDTEND;TZID=Central Europe Standard Time:20240321T235959\r\nUID:{",
            "\r\nDTSTAMP:20240313T090000Z\r\n",
            "\r\nCREATED:20240313T090000Z\r\n" + attendee + "a@example.org\r\n" + attendee + "b@example.org\r\n"
                + attendee + "boss@example.org\r\nBEGIN:VALARM\r\n"};
        for (const QString &part : parts)
            QVERIFY2(unfolded(invitation()).contains(part), qPrintable(part));

        // Invitations are still switched on, but a cancelled request must not carry one; the empty
        // column reads as "".
        close(12, 'S');
        QCOMPARE(lastMail("data"), "");
    }

    void outsideTextCannotChangeTheInvitation()
    {
        // The reason imitates template markers and a calendar line, and the name below tries to
        // close its quotes and start a new line. Both have to come out as plain text.
        db.exec("UPDATE requests SET reason = ?", {"{UID}\nBEGIN:VALARM {DTEND}"});
        repository->curAdmin.name = "X\";ROLE=Y:\r\nEND:VEVENT";
        repository->setGenerateICS(true);
        close(12, 'A');

        const QString text = unfolded(invitation());
        // A line break let through from outside would raise this count.
        QCOMPARE(text.count("\r\n"), 49 + 2);
        QCOMPARE(text.count("ATTENDEE"), 2);
        QVERIFY(text.contains("\\n{UID}\\nBEGIN:VALARM {DTEND}\\n"));
        // The double quote becomes an apostrophe and the line break a space. The whole name is
        // quoted because it contains a semicolon and a colon, which would otherwise end the
        // parameter.
        QVERIFY(text.contains("\r\nORGANIZER;CN=\"X';ROLE=Y: END:VEVENT (boss)\";SENT-BY="));
    }

    void aCalendarReadsTheInvitationAsWritten()
    {
        // Holds the characters that iCalendar text must escape, plus CRLF and a lone CR. The tail
        // is 40 * (2 + 3) = 200 bytes of multi-byte characters, so folding at 75 bytes has to
        // happen within it.
        const QString reason = "Lekár, zubár; 8:00\r\nkarta \\ 2\rkoniec\t" + QString("ž€").repeated(40);
        db.exec("UPDATE requests SET reason = ?", {reason});
        repository->curAdmin.name = "Záhorák, Peter";
        repository->setGenerateICS(true);
        close(12, 'A');
        const QByteArray text = invitation();

        // The pointer frees the calendar on every exit, including a failed check that returns
        // early. The event below belongs to the calendar and is not freed by itself.
        const Calendar calendar(icalparser_parse_string(text.constData()), icalcomponent_free);
        QVERIFY(calendar);
        // Adds its findings to the components as error properties, so it has to run before
        // errorsOf() collects them.
        icalrestriction_check(calendar.get());
        QCOMPARE(errorsOf(calendar.get()), QStringList());
        icalcomponent *event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
        QVERIFY(event);
        QCOMPARE(icalcomponent_count_properties(event, ICAL_STATUS_PROPERTY), 1);
        // Escaped calendar text knows a single kind of line break, so the line ends of the mail
        // are reduced to \n before comparing.
        QCOMPARE(QString::fromUtf8(icalcomponent_get_description(event)),
                 lastMail("body").replace(QRegularExpression("\r\n|\r"), "\n"));
        QVERIFY(QString::fromUtf8(icalcomponent_get_description(event))
                    .contains(QString(reason).replace("\r\n", "\n").replace('\r', '\n')));
        icalproperty *organizer = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY);
        QCOMPARE(QString::fromUtf8(icalproperty_get_parameter_as_string(organizer, "CN")), "Záhorák, Peter (boss)");
        QCOMPARE(QString::fromUtf8(icalproperty_get_organizer(organizer)), "MAILTO:tovik@example.org");
        QCOMPARE(icalcomponent_count_properties(event, ICAL_ATTENDEE_PROPERTY), 2);

        const icaltimetype created =
            icalproperty_get_created(icalcomponent_get_first_property(event, ICAL_CREATED_PROPERTY));
        for (const icaltimetype &stamp : {icalcomponent_get_dtstamp(event), created}) {
            QVERIFY(icaltime_is_utc(stamp));
            QCOMPARE(qint64(icaltime_as_timet(stamp)), Clock::seconds());
        }
        QCOMPARE(icaltime_as_ical_string(icalcomponent_get_dtstart(event)), "20240320T000000");
        QCOMPARE(icaltime_as_ical_string(icalcomponent_get_dtend(event)), "20240321T235959");

        // What the library forgives: lines of other ends, and too long or folded inside a character.
        QVERIFY(text.endsWith("\r\n"));
        // Equal counts mean that each \n has its \r before it; the next line proves the reverse.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        QCOMPARE(text.count('\r'), text.count("\r\n"));
        for (const QByteArray &line : text.split('\n')) {
            // The limit is 75 bytes without the line end; the extra one is the \r that splitting
            // at \n leaves behind.
            QVERIFY2(line.size() <= 75 + 1, line.constData());
            // A character cut in two would decode to replacement characters and no longer give the
            // same bytes.
            QVERIFY2(QString::fromUtf8(line).toUtf8() == line, line.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
