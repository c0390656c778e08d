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

/// Closes a connection that no longer answers, between requests. Until then it counts as open, even when its server has
/// been restarted.
void closeIfLost(QSqlDatabase db);

/// Has the server itself end what the client would give up on, so that no statement that a page has said failed is
/// carried out later. Each connection that is opened from then on in this copy of the database code waits for another
/// connection's row or table lock at most so many seconds, and at most a second less than its read timeout; and on
/// MariaDB its statements run half a second less than that timeout. The plugin sets it for its connections, which serve
/// requests; those of the host, such as its rounds through the tenants, keep the limits of the server. A negative
/// number asks for none.
void limitStatements(int lockWaitSeconds);
