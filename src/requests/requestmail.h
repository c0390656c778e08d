#pragma once

#include <QStringList>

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
    static constexpr QChar type = u'R'; ///< of its rows in the mail queue

    MailAction action;
    QString adminName;
    QString personName;
    QString interName;
    QString link;

    QString subject() const;
    QString body(MailRecipient recipient, const RequestRecord &rec) const;
};

/// The valid addresses of a list as a user types it, in their order. Each other part is logged.
QStringList parseMailAddresses(const QString &list);
