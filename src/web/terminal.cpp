#include "clock.h"
#include "sql.h"
#include "webworker.h"

#include <QScopeGuard>

/// The heartbeat of the row by which the attendance system knows this interface as one of its terminals.
bool WebWorker::dbSetTerminal()
{
    trace(2, "WebWorker::dbSetTerminal()");

    // The plugin's timer calls between requests, when a connection left open would go stale and nobody reads messages.
    const bool betweenRequests = !database.isOpen();
    const auto finish = qScopeGuard([&] {
        if (betweenRequests) {
            dbClose();
            messages.clear();
        }
    });
    dbOpen();

    const Sql sql(database, "WebWorker::dbSetTerminal() - SQL ERROR:");
    if (terminalId != 0 || dbLoadTerminalID())
        return sql.exec("UPDATE term SET status = 1, online = ? WHERE tid = ?", Clock::seconds(), terminalId)
            .changedRows();
    return sql
        .exec("INSERT INTO term (ip, mac, name, online, status, type) VALUES ('0.0.0.0', ?, 'Tovik Web', ?, 1, 'WEB') "
              "ON DUPLICATE KEY UPDATE ip = VALUES(ip), mac = VALUES(mac), name = VALUES(name), "
              "online = VALUES(online), status = VALUES(status), type = VALUES(type)",
              terminalMac, Clock::seconds())
        .changedRows();
}

bool WebWorker::dbLoadTerminalID()
{
    trace(2, "WebWorker::dbLoadTerminalID()");
    const QVariant tid = Sql(database, "WebWorker::dbLoadTerminalID() - SQL ERROR:")
                             .value("SELECT tid FROM term WHERE mac = ? LIMIT 1", terminalMac);
    if (tid.isValid())
        terminalId = tid.toUInt();
    return terminalId != 0;
}

/// Whether the person may record on the web terminal.
bool WebWorker::dbCheckPerson(uint personUid) const
{
    trace(2, "WebWorker::dbCheckPerson(%u)", personUid);
    return Sql(database, "WebWorker::dbCheckPerson() - SQL ERROR:")
        .value("SELECT COUNT(*) FROM people_term WHERE uid = ? AND tid = ?", personUid, terminalId)
        .toBool();
}

/// Whether the web terminal offers the interruption type.
bool WebWorker::dbCheckInter(uint iid) const
{
    trace(2, "WebWorker::dbCheckInter(%u)", iid);
    return Sql(database, "WebWorker::dbCheckInter() - SQL ERROR:")
        .value("SELECT COUNT(*) FROM inters_term WHERE iid = ? AND tid = ?", iid, terminalId)
        .toBool();
}

QString WebWorker::dbGetInter(uint iid) const
{
    trace(2, "WebWorker::dbGetInter(%u)", iid);
    return Sql(database, "WebWorker::dbGetInter() - SQL ERROR:")
        .value("SELECT name FROM inters WHERE iid = ? LIMIT 1", iid)
        .toString();
}
