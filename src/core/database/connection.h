#pragma once

#include <QSqlDatabase>

class QSqlError;

/// The read and write timeouts of a connection whose settings give none, put before its own options. Without them, a
/// statement would wait as long as the system lets it for a server that has stopped answering.
inline constexpr char fallbackTimeouts[] = "MYSQL_OPT_READ_TIMEOUT=10;MYSQL_OPT_WRITE_TIMEOUT=10;";

/// Opens a connection unless it is open, and prepares it for this program. Use it in place of QSqlDatabase::open(), and
/// of QSqlDatabase::database() with its implicit opening. After a failure, the handle's lastError() says why.
bool openConnection(QSqlDatabase db);

/// The process's default connection, opened on demand. It is invalid when there is none, and on any thread but its own.
QSqlDatabase defaultConnection();

/// What a static handle of each thread starts as: the default connection on the main thread, invalid on the others.
QSqlDatabase initialConnection();

/// A connection serves only the thread that made it.
bool belongsToThisThread(const QSqlDatabase &db);

/// Closes a connection that no longer answers. Until then it counts as open, even when its server has been restarted.
void closeIfLost(QSqlDatabase db);

/// A server that has let a statement or an opening wait for its timeout counts as lost on this thread for the rest of
/// the request, and a few seconds at most: statements and openings of its connections then fail at once, rather than
/// each waiting as long, so that a request that has waited once ends soon. The connection that waited is closed.
bool isServerLost(const QSqlDatabase &db);
/// A request begins: the servers count as sound again until they let it wait.
void forgetLostServers();
/// Takes note of a failure that took so long, in milliseconds; others are left alone.
void noteFailureAfter(QSqlDatabase db, const QSqlError &error, qint64 waitedMs);
