#pragma once

#include "dbmanager.h"
#include "sql.h"

/// The info database for the length of one operation. A connection serves only the thread that made it, so any other
/// thread gets a clone, which ends with the operation. It takes the manager's mutex only to read its settings, so it is
/// made while the mutex is free. While another caller tries to open the info database, and for a few seconds after a
/// failed attempt, it stays closed.
class DBManager::InfoConnection
{
public:
    enum Opening { OpenIfClosed, LeaveClosed };

    explicit InfoConnection(DBManager &manager, Opening opening = OpenIfClosed);
    ~InfoConnection();
    Q_DISABLE_COPY_MOVE(InfoConnection)

    explicit operator bool() const { return db.isOpen(); }
    Sql sql(const char *label) const { return {db, label}; }

private:
    QSqlDatabase db;
    QString cloneName;
    bool closeAfterwards = false;
};
