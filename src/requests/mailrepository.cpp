/*
 * Adds, reads and resets single rows of the table `emails` over the connection that setDB hands
 * in, which must come before the other calls. Nothing is cached, so each call with usable
 * arguments goes to the database.
 */
#include "mailrepository.h"

#include "sql.h"

MailRepository::MailRepository(QObject *parent)
    : QObject(parent)
{}

int MailRepository::addMail(const MailRecord &mail)
{
    if (debugLevel)
        qDebug("MailRepository::addMail(from: %s, to: %s, subject: %s)", qUtf8Printable(mail.from),
               qUtf8Printable(mail.to), qUtf8Printable(mail.subject));
    // An empty body is accepted.
    if (mail.from.isEmpty() || mail.to.isEmpty() || mail.subject.isEmpty())
        return 0;

    // No type, a uid of 0 and empty attachments are stored as NULL; loadMail turns them back into
    // the same empty values.
    const QVariant type = mail.type.isNull() ? QVariant() : QString(mail.type);
    const QVariant uid = mail.uid ? mail.uid : QVariant();
    const QVariant data = mail.data.isEmpty() ? QVariant() : mail.data;
    // The creation time comes from the database's clock; the record's own `created`, `status`,
    // `sent` and `done` are ignored.
    const SqlResult result =
        Sql(db, "MailRepository::addMail() SQL ERROR:")
            .exec("INSERT INTO emails (type, `from`, `to`, subject, body, created, aid, uid, data) "
                  "VALUES (?, ?, ?, ?, ?, UNIX_TIMESTAMP(), ?, ?, ?)",
                  type, mail.from, mail.to, mail.subject, mail.body, mail.aid, uid, data);
    return result ? int(result.insertId()) : -1;
}

MailRecord MailRepository::loadMail(uint mid)
{
    if (debugLevel)
        qDebug("MailRepository::loadMail(mid: %u)", mid);
    if (mid == 0)
        return {};

    // After a failure too the map is empty. Reading a missing key gives an invalid value, which
    // converts to 0 or an empty text.
    const QVariantMap row =
        Sql(db, "MailRepository::loadMail() SQL ERROR:").row("SELECT * FROM emails WHERE mid = ?", mid);
    const QString type = row["type"].toString();
    MailRecord mail;
    mail.mid = row["mid"].toUInt();
    // An empty string has no front, hence the check.
    mail.type = type.isEmpty() ? QChar() : type.front();
    mail.status = row["status"].toString();
    mail.from = row["from"].toString();
    mail.to = row["to"].toString();
    mail.subject = row["subject"].toString();
    mail.body = row["body"].toString();
    mail.created = row["created"].toUInt();
    mail.sent = quint16(row["sent"].toUInt());
    mail.done = row["done"].toUInt();
    mail.aid = row["aid"].toUInt();
    mail.uid = row["uid"].toUInt();
    mail.data = row["data"].toByteArray();
    return mail;
}

bool MailRepository::resetMail(uint mid)
{
    if (debugLevel)
        qDebug("MailRepository::resetMail(mid: %u)", mid);
    if (mid == 0)
        return false;
    return Sql(db, "MailRepository::resetMail() SQL ERROR:")
        .exec("UPDATE emails SET status = 'Q', done = NULL, apiID = NULL WHERE mid = ?", mid)
        .changedRows();
}
