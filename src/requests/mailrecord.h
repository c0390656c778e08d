#pragma once

#include <QMetaType>
#include <QString>

/// One row of the table `emails`: a mail to one recipient.
struct MailRecord
{
    uint mid = 0;
    QChar type;     ///< "R" for a request notification
    QString status; ///< kept by the delivery program, as are `sent` and `done`
    QString from;
    QString to;
    QString subject;
    QString body;
    uint created = 0;
    quint16 sent = 0;
    uint done = 0;
    uint aid = 0;    ///< the administrator who caused it
    uint uid = 0;    ///< the person whom it concerns
    QByteArray data; ///< the attachments, as JSON
};

Q_DECLARE_METATYPE(MailRecord)
