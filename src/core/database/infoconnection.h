#pragma once

#include "dbmanager.h"
#include "sql.h"

#include <optional>

/// The info database for the length of one operation. A connection serves only the thread that made it, so any other
/// thread gets a clone of its own, which it keeps for its next operations. It takes the manager's mutex only to read
/// its settings, so it is made while the mutex is free. After a failed attempt to open it, or a failed statement on
/// it, it stays closed but for one caller every few seconds.
class DBManager::InfoConnection
{
public:
    enum Opening { OpenIfClosed, LeaveClosed };

    explicit InfoConnection(DBManager &manager, Opening opening = OpenIfClosed);
    /// A statement that failed on it begins an outage.
    ~InfoConnection();
    Q_DISABLE_COPY_MOVE(InfoConnection)

    explicit operator bool() const { return usable; }
    Sql sql(const char *label) const { return {db, label}; }

private:
    DBManager &manager;
    QSqlDatabase db;
    bool closeAfterwards = false;
    bool usable = false;
    std::optional<SqlWatch> statements; ///< those of the operation, once it may use the connection
};
