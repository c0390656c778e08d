#pragma once

#include <QDateTime>

/// The one source of "now". It follows the system's clock unless a test has fixed it.
namespace Clock {

qint64 milliseconds(); ///< since the epoch
qint64 seconds();      ///< since the epoch
QDateTime now();       ///< in local time
QDate today();

/// Stops the clock at a moment, for all threads, until it is fixed anew or released.
void fix(const QDateTime &moment);
void release();
bool isFixed();

} // namespace Clock
