#pragma once

#include <QSqlDatabase>

/// What the plugin needs of a database beyond its tables, which other programs of the attendance system may have made
/// without it. Each gives an empty text when the open connection has all of it, and else says what it lacks.
///
/// An attendance database: the stored functions that its statements call.
QString lackOfAttendanceDatabase(const QSqlDatabase &db);
/// An info database: the table of tenants with the columns that are read and stamped.
QString lackOfInfoDatabase(const QSqlDatabase &db);
