#pragma once

#include "mailrecord.h"

#include <QObject>
#include <QSqlDatabase>

/// The queue of outgoing mail. Tovik Web only writes its rows; another program delivers them.
class MailRepository : public QObject
{
    Q_OBJECT

public:
    explicit MailRepository(QObject *parent = nullptr);

    void setDB(const QSqlDatabase &database) { db = database; }

    quint8 debugLevel = 0;

public slots:
    /// The id of the queued mail; 0 when it lacks its sender, recipient or subject; -1 after a database failure.
    int addMail(const MailRecord &mail);
    /// The empty record when there is no such mail.
    MailRecord loadMail(uint mid);
    /// Makes a mail wait for its delivery again.
    bool resetMail(uint mid);

private:
    QSqlDatabase db;
};
