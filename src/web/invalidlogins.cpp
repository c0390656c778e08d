/*
 * Keeps the failure times of every account under one mutex. Both reading and recording purge
 * first, so what they see has been trimmed to the time window.
 */
#include "invalidlogins.h"

#include "clock.h"

QVector<qint64> InvalidLogins::times(const QString &key)
{
    const QMutexLocker lock(&mutex);
    dropOld();
    return failures.value(key);
}

bool InvalidLogins::settle(const QString &key, bool succeeded)
{
    const QMutexLocker lock(&mutex);
    dropOld();
    // Count and append share one lock: with two failures stored, two wrong attempts at once leave
    // three, and the later one gets false.
    if (failures.value(key).size() >= invalidLoginsLimit)
        return false;
    if (!succeeded)
        failures[key].append(Clock::seconds());
    return true;
}

void InvalidLogins::clear()
{
    const QMutexLocker lock(&mutex);
    failures.clear();
}

void InvalidLogins::dropOld()
{
    const qint64 now = Clock::seconds();
    // A call in the same second as the last purge skips the scan.
    if (std::exchange(droppedAt, now) == now)
        return;

    const qint64 windowBegin = now - qint64(invalidLoginsMinutes) * 60;
    for (auto times = failures.begin(); times != failures.end();) {
        while (!times->isEmpty() && times->first() < windowBegin)
            times->removeFirst();
        times = times->isEmpty() ? failures.erase(times) : std::next(times);
    }
}
