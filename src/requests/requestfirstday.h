#pragma once

#include <QSqlDatabase>

struct RequestRecord;

/// The first working day that a request concerns. That is the day of its start, except for the half of a night shift
/// that starts after midnight: it belongs to the day on which the shift began.
uint firstDayOf(const QSqlDatabase &db, const RequestRecord &rec);
