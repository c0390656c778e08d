#pragma once

#include "mailrecord.h"

#include <QStringList>

class QSqlDatabase;
class QUrl;
struct RequestRecord;

/// Whom a notification goes to.
enum class MailRecipient {
    Admin,  ///< the administrators who decide the person's requests
    Person, ///< the person whose request it is
};

/// What happened to the request.
enum class MailAction { Created, Edited, Approved, Rejected, Cancelled };

/// The wording of a notification about a request, in the language in force.
struct RequestMail
{
    MailAction action;
    QString adminName;
    QString personName;
    QString interName;
    QString link;

    /// The request's page on the site that the address belongs to.
    static QString linkTo(QUrl address, const QString &urlPrefix, uint rid);

    /// The mail without its sender and recipient.
    MailRecord compose(MailRecipient recipient, const RequestRecord &rec) const;
};

/// The valid addresses of a list as a user types it, in their order. Each other part is logged.
QStringList parseMailAddresses(const QString &list);

/// Queues a copy of the mail for each recipient, and gives those for whom it succeeded.
QStringList queueRequestMail(const QSqlDatabase &db, quint8 debugLevel, MailRecord mail, const QStringList &recipients);
