#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <chrono>
#include <optional>
#include <vector>

/// Which worker each login stays with, so that it finds the cards that it has made there. A new login goes to the
/// worker with the fewest. Thread-safe.
class LoginPlaces
{
public:
    using Lifetime = std::chrono::seconds;

    explicit LoginPlaces(size_t workers);

    /// None for a token that the server has not handed out, or whose lifetime is over.
    std::optional<size_t> workerOf(const QByteArray &token) const;
    /// Also forgets the logins whose lifetime is over.
    void add(const QByteArray &token, Lifetime lifetime);
    void remove(const QByteArray &token);

private:
    using Clock = std::chrono::steady_clock;

    struct Place
    {
        size_t worker;
        Clock::time_point end;
    };

    void removeEnded(Clock::time_point now);

    mutable QMutex mutex;
    QHash<QByteArray, Place> places;
    std::vector<int> logins; ///< for each worker
};
