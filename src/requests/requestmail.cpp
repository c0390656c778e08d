/*
 * Puts a request's event into words and hands the mail to the queue. RequestMail::compose picks
 * one of two body texts by recipient and fills it from the record and the names it holds;
 * queueRequestMail then stores one copy per address. parseMailAddresses turns a typed list into
 * the addresses to queue for. No state is kept between calls, so the caller adds the
 * administrator's id, the sender and the attachment to the composed mail before it is queued.
 */
#include "requestmail.h"

#include "mailrepository.h"
#include "requestsrepository.h"
#include "tovik.h"

#include <QRegularExpression>

namespace {

constexpr QChar requestMailType = u'R';

// These three go out in Slovak in every language.
constexpr char bodyToPerson[] = "Dobrý deň,\nŽiadanka bola %1 administrátorom %2\nZamestnanec: %3\r\nPrerušenie: %4\n"
                                "Dátum: %5 - %6\nPoznámka:\n%7\n\n";
constexpr char linkLine[] = "Detail žiadanky: %1\r\n";
constexpr char bodyToAdmins[] = "Dobrý deň,\r\nv dochádzkovom systéme bola %1 nasledujúca žiadanka:\r\n"
                                "Zamestnanec: %2\r\nPrerušenie: %3\r\nDátum: %4 - %5\r\nPoznámka:\r\n%6\r\n\r\n"
                                "Detail žiadanky: %7";

QString wordOf(MailAction action)
{
    // Without a default branch a compiler can warn when MailAction gains a value that has no word
    // here; the empty text after the switch serves only a value outside the enumeration.
    switch (action) {
    case MailAction::Created:
        return RequestsRepository::tr("vytvorená");
    case MailAction::Edited:
        return RequestsRepository::tr("upravená");
    case MailAction::Approved:
        return RequestsRepository::tr("potvrdená");
    case MailAction::Rejected:
        return RequestsRepository::tr("zamietnutá");
    case MailAction::Cancelled:
        return RequestsRepository::tr("stornovaná");
    }
    return {};
}

QString dateText(uint moment)
{
    // Day and month have no leading zero, so the fifth of March starts with "5. 3.".
    return TOVIK::dateFromTs(moment).toString("d. M. yyyy");
}

QString bodyOf(const RequestMail &mail, MailRecipient recipient, const RequestRecord &rec)
{
    // The names bind by position, so they must follow the order in which RequestMail declares its
    // fields.
    const auto &[action, adminName, personName, interName, link] = mail;
    const QString word = wordOf(action);
    const QString from = dateText(rec.from);
    const QString to = dateText(rec.to);
    // All values go into a single arg() call, which replaces in one pass: a "%1" typed into the
    // reason stays as it is.
    if (recipient == MailRecipient::Admin)
        return QString(bodyToAdmins).arg(word, personName, interName, from, to, rec.reason, link);

    QString text = QString(bodyToPerson).arg(word, adminName, personName, interName, from, to, rec.reason);
    // Only the three decisions carry a statement; a created or edited request has none to show.
    if (action != MailAction::Created && action != MailAction::Edited)
        text += RequestsRepository::tr("Vyjadrenie:\n%1\n\n").arg(rec.statement);
    return text + QString(linkLine).arg(link);
}

} // namespace

QString RequestMail::linkTo(QUrl address, const QString &urlPrefix, uint rid)
{
    // With the prefix "/zir/abc" and rid 7 the path becomes "/zir/abc/tovik/requests/7". The
    // address is a copy, so the caller's URL keeps its path.
    address.setPath(QString("%1/tovik/requests/%2").arg(urlPrefix, QString::number(rid)));
    return address.toString();
}

MailRecord RequestMail::compose(MailRecipient recipient, const RequestRecord &rec) const
{
    MailRecord mail;
    mail.type = requestMailType;
    mail.uid = rec.uid;
    mail.subject = RequestsRepository::tr("V dochádzkovom systéme bola %1 žiadanka").arg(wordOf(action));
    mail.body = bodyOf(*this, recipient, rec);
    return mail;
}

QStringList parseMailAddresses(const QString &list)
{
    // simplified() has already turned tabs and line breaks into single blanks, so the blank is the
    // only white space to split at. "x, ;y" gives the parts "x" and "y"; duplicates are kept.
    static const QRegularExpression separator("[ ,;]");
    QStringList addresses;
    for (const QString &part : list.simplified().split(separator, Qt::SkipEmptyParts)) {
        if (TOVIK::validEmail(part))
            addresses.append(part);
        else
            qWarning("RequestsRepository::sendRequestMail() - e-mail address '%s' is NOT valid!", qUtf8Printable(part));
    }
    return addresses;
}

// One failure does not stop the others, so the result can be shorter than the list of recipients.
// The mail is taken by value because its `to` is overwritten in each round.
QStringList queueRequestMail(const QSqlDatabase &db, quint8 debugLevel, MailRecord mail, const QStringList &recipients)
{
    MailRepository queue;
    queue.debugLevel = debugLevel;
    queue.setDB(db);
    QStringList queued;
    for (const QString &recipient : recipients) {
        mail.to = recipient;
        const int mid = queue.addMail(mail);
        if (mid > 0)
            queued.append(recipient);
        else if (mid == 0)
            qWarning("RequestsRepository::sendRequestMail() - mail not created!");
        else
            qCritical("RequestsRepository::sendRequestMail() - mail not created!");
    }
    return queued;
}
