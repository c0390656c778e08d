/*
 * Serves the time from one atomic value, which holds either a fixed moment or a marker for the
 * running clock.
 */
#include "clock.h"

#include <atomic>
#include <limits>

namespace {

constexpr qint64 running = std::numeric_limits<qint64>::min();
std::atomic<qint64> fixedAt{running};

} // namespace

qint64 Clock::milliseconds()
{
    // Read once, so that a release() on another thread cannot make this return the marker as a
    // time.
    const qint64 fixed = fixedAt;
    return fixed == running ? QDateTime::currentMSecsSinceEpoch() : fixed;
}

qint64 Clock::seconds()
{
    return milliseconds() / 1000;
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds());
}

QDate Clock::today()
{
    return now().date();
}

void Clock::fix(const QDateTime &moment)
{
    fixedAt = moment.toMSecsSinceEpoch();
}

void Clock::release()
{
    fixedAt = running;
}

bool Clock::isFixed()
{
    return fixedAt != running;
}
