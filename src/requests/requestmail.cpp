#include "requestmail.h"

#include "requestsrepository.h"
#include "tovik.h"

#include <QRegularExpression>

namespace {

// These three go out in Slovak in every language.
constexpr char bodyToPerson[] = "Dobrý deň,\nŽiadanka bola %1 administrátorom %2\nZamestnanec: %3\r\nPrerušenie: %4\n"
                                "Dátum: %5 - %6\nPoznámka:\n%7\n\n";
constexpr char linkLine[] = "Detail žiadanky: %1\r\n";
constexpr char bodyToAdmins[] = "Dobrý deň,\r\nv dochádzkovom systéme bola %1 nasledujúca žiadanka:\r\n"
                                "Zamestnanec: %2\r\nPrerušenie: %3\r\nDátum: %4 - %5\r\nPoznámka:\r\n%6\r\n\r\n"
                                "Detail žiadanky: %7";

QString wordOf(MailAction action)
{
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
    return TOVIK::dateFromTs(moment).toString("d. M. yyyy");
}

} // namespace

QString RequestMail::subject() const
{
    return RequestsRepository::tr("V dochádzkovom systéme bola %1 žiadanka").arg(wordOf(action));
}

QString RequestMail::body(MailRecipient recipient, const RequestRecord &rec) const
{
    const QString word = wordOf(action);
    const QString from = dateText(rec.from);
    const QString to = dateText(rec.to);
    if (recipient == MailRecipient::Admin)
        return QString(bodyToAdmins).arg(word, personName, interName, from, to, rec.reason, link);

    QString text = QString(bodyToPerson).arg(word, adminName, personName, interName, from, to, rec.reason);
    if (action != MailAction::Created && action != MailAction::Edited)
        text += RequestsRepository::tr("Vyjadrenie:\n%1\n\n").arg(rec.statement);
    return text + QString(linkLine).arg(link);
}

QStringList parseMailAddresses(const QString &list)
{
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
