#include "requestsrepository.h"

#include "clock.h"
#include "tovik.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace {

constexpr char templatePath[] = ":/files/invite.ics.tpl";
constexpr char alarmBegin[] = "BEGIN:VALARM";

/// Replaces each key by its value in one pass, so that no value is ever taken for a part of the template.
QString fillTemplate(const QString &pattern, const QHash<QString, QString> &values)
{
    QStringList keys = values.keys();
    std::transform(keys.begin(), keys.end(), keys.begin(), qOverload<const QString &>(QRegularExpression::escape));

    QString text;
    int copied = 0;
    for (auto matches = QRegularExpression(keys.join('|')).globalMatch(pattern); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        text += pattern.mid(copied, match.capturedStart() - copied) + values[match.captured()];
        copied = match.capturedEnd();
    }
    return text + pattern.mid(copied);
}

/// Octets of a content line before it is folded, the CR LF not counted.
constexpr int lineOctets = 75;

/// A text as the value of a parameter. Such a value has no escapes: it cannot hold a quote or a control character, and
/// one with ",", ";" or ":" is quoted, since these would end it.
QString parameterValue(const QString &text)
{
    static const QRegularExpression controls("[\\x00-\\x1f\\x7f]+");
    static const QRegularExpression separators("[,;:]");
    const QString value = QString(text).replace('"', '\'').replace(controls, " ");
    return value.contains(separators) ? '"' + value + '"' : value;
}

QString attendeeLines(const QStringList &addresses)
{
    QString lines;
    for (const QString &address : addresses)
        lines += QString("ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:%1\n").arg(address);
    return lines;
}

/// A line ended by CR LF, and folded into parts of at most 75 octets, each further part after a blank. A fold never
/// falls inside a character.
QByteArray foldedLine(const QByteArray &line)
{
    QByteArray folded;
    int start = 0;
    for (int width = lineOctets; line.size() - start > width; width = lineOctets - 1) {
        int end = start + width;
        while ((line.at(end) & 0xC0) == 0x80)
            --end;
        folded += line.mid(start, end - start) + "\r\n ";
        start = end;
    }
    return folded + line.mid(start) + "\r\n";
}

/// The lines of a filled template as content lines.
QByteArray contentLines(const QString &text)
{
    QByteArray lines;
    for (const QString &line : text.split('\n', Qt::SkipEmptyParts))
        lines += foldedLine(line.toUtf8());
    return lines;
}

QByteArray attachmentList(const QByteArray &invitation)
{
    const QJsonObject attachment{
        {"content", QString::fromLatin1(invitation.toBase64())}, {"name", "invite.ics"}, {"type", "text/calendar"}};
    return QJsonDocument(QJsonObject{{"attachments", QJsonArray{attachment}}}).toJson(QJsonDocument::Indented);
}

} // namespace

QByteArray RequestsRepository::makeInvitation(const MailRecord &mail, const RequestRecord &rec,
                                              const QStringList &recipients, const QString &personName,
                                              const QString &interName)
{
    if (debugLevel)
        qDebug("RequestsRepository::makeInvitation(uid: %u, recipients: %s)", mail.uid,
               qUtf8Printable(recipients.join(',')));
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical("RequestsRepository::makeInvitation() - cant open file '%s' - terminated!", templatePath);
        return {};
    }

    QStringList attendees = recipients;
    if (TOVIK::validEmail(curAdmin.mail))
        attendees.append(curAdmin.mail);
    const auto onDayOf = [this](uint moment, QTime time) {
        return QDateTime(TOVIK::dateFromTs(moment), time, Qt::UTC).toString(iCalendarDTFormat);
    };
    const QString now = Clock::now().toUTC().toString(iCalendarDTFormat) + 'Z';
    const QHash<QString, QString> values{
        {"{APP_VERSION}", QString("TOVIK %1").arg(TOVIK::appVersion)},
        {"{ORGANIZER}", parameterValue(curAdmin.getName())},
        {"{RECIPIENT_EMAIL}", mail.to},
        {"{ORGANIZER_EMAIL}", globalEmail},
        {"{DESCRIPTION}", icsEncode(mail.body)},
        {"{SUMMARY}", icsEncode(QString("%1 - %2").arg(interName, personName))},
        {"{DTSTART}", onDayOf(rec.from, {0, 0})},
        {"{DTEND}", onDayOf(rec.to, {23, 59, 59})},
        {"{UID}", QUuid::createUuid().toString()},
        {"{DTSTAMP}", now},
        {"{CREATED}", now},
        {alarmBegin, attendeeLines(attendees) + alarmBegin},
    };
    return attachmentList(contentLines(fillTemplate(QString::fromUtf8(file.readAll()), values)));
}

QString RequestsRepository::icsEncode(const QString &text)
{
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    static const QRegularExpression controls("[\\x00-\\x08\\x0b-\\x1f\\x7f]");
    QString value = QString(text).replace('\\', "\\\\").replace(',', "\\,").replace(';', "\\;");
    return value.replace(lineBreak, "\\n").remove(controls);
}
