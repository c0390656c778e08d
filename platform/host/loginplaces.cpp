/*
 * Keeps a worker and an end time for each token, and for each worker a count that equals its
 * entries in the table; one mutex guards both.
 */
#include "loginplaces.h"

#include <algorithm>

LoginPlaces::LoginPlaces(size_t workers)
    : logins(workers, 0)
{}

std::optional<size_t> LoginPlaces::workerOf(const QByteArray &token) const
{
    const QMutexLocker lock(&mutex);
    const auto place = places.constFind(token);
    // An ended entry is only ignored here and stays counted until add() or remove() erases it.
    if (place == places.cend() || place->end <= Clock::now())
        return std::nullopt;
    return place->worker;
}

void LoginPlaces::add(const QByteArray &token, Lifetime lifetime)
{
    const Clock::time_point now = Clock::now();
    const QMutexLocker lock(&mutex);
    removeEnded(now);
    // insert() below replaces the entry of a token that is added again, so its old count must go
    // first.
    if (const auto earlier = places.constFind(token); earlier != places.cend())
        --logins[earlier->worker];
    // On a tie the first worker wins: counts of 2, 1, 1 give worker 1.
    const size_t worker = size_t(std::min_element(logins.begin(), logins.end()) - logins.begin());
    ++logins[worker];
    places.insert(token, {worker, now + lifetime});
}

void LoginPlaces::remove(const QByteArray &token)
{
    const QMutexLocker lock(&mutex);
    if (const auto place = places.find(token); place != places.end()) {
        --logins[place->worker];
        places.erase(place);
    }
}

// The caller must hold the mutex, which is not recursive.
void LoginPlaces::removeEnded(Clock::time_point now)
{
    for (auto place = places.begin(); place != places.end();) {
        if (place->end <= now) {
            --logins[place->worker];
            place = places.erase(place);
        } else {
            ++place;
        }
    }
}
