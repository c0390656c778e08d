#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>

#include <optional>

// What every writer owes to a person's days in table `atten`: it holds the person first, leaves the locked days alone,
// and marks the changed ones for the attendance calculation. A failed statement is logged under the caller's label.

/// Locks the rows of these people in `people`, in uid order, until the caller's transaction ends, and gives the uids of
/// those that exist; nothing after a failure, which is logged under this function's name.
///
/// Every writer of a person's attendance (entrances, interruption records, plan days, notes, the marks of her days)
/// calls it at the start of its transaction, after nothing but the lock of a request that it decides or edits, and
/// before it reads what it writes by. Writers of one person then take turns, each sees what the one before stored, and
/// none waits for another in a circle, as one that took her days first and her row last would.
std::optional<QSet<uint>> holdPeople(const QSqlDatabase &db, const QList<uint> &uids);

/// The locked days among those that the span between two moments touches; -1 after a failure.
int countLockedDays(const QSqlDatabase &db, const char *label, uint uid, qint64 from, qint64 to);

/// Whether the day of a moment is locked. A day without a row is open; after a failure it counts as locked.
bool isDayLocked(const QSqlDatabase &db, const char *label, uint uid, qint64 moment);

/// The midnights of the locked days that the span touches, by person; nothing after a failure.
std::optional<QHash<uint, QSet<uint>>> loadLockedDays(const QSqlDatabase &db, const char *label,
                                                      const QList<uint> &uids, qint64 from, qint64 to);

/// The failures of markUncalculated().
enum MarkFailure { DaysNotMarked = -1, LastCalcNotMoved = -2 };

/// Marks the person's open days from that day on, and moves `lastCalc` back before it and before today. Returns the
/// number of days marked, or a MarkFailure. Does nothing for person 0 or day 0.
int markUncalculated(const QSqlDatabase &db, const char *label, uint uid, uint day);

/// The earliest day of anybody; the first of this month when there is none, and after a failure, which is not logged.
uint firstAttendanceDay(const QSqlDatabase &db);
