#pragma once

#include <QSqlDatabase>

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
