/*
 * Keeps logins by token in one hash, with one mutex held for each access to it. insert() stores a
 * login, find() gives out a copy, and saveState() writes its state back. Age counts from
 * loginTime, so using a login does not prolong it.
 */
#include "tokentable.h"

#include "clock.h"

namespace {

bool hasEnded(const LoginData &login, qint64 now)
{
    // A login made at second 1000 is still good at 36999 and over at 37000.
    return now >= qint64(login.loginTime) + TokenTable::lifetimeSeconds;
}

} // namespace

void TokenTable::insert(const QString &token, const LoginData &login, const QString &schema)
{
    const qint64 now = Clock::seconds();
    const QMutexLocker lock(&mutex);
    for (auto entry = entries.begin(); entry != entries.end();)
        entry = hasEnded(entry->login, now) ? entries.erase(entry) : std::next(entry);
    // A token that is already in the table gets its entry replaced, with a fresh state.
    entries.insert(token, {login, {}, schema});
}

std::optional<TokenTable::Entry> TokenTable::find(const QString &token) const
{
    const QMutexLocker lock(&mutex);
    const auto entry = entries.constFind(token);
    if (entry == entries.cend() || hasEnded(entry->login, Clock::seconds()))
        return std::nullopt;
    return *entry;
}

void TokenTable::saveState(const QString &token, const LoginState &state)
{
    const QMutexLocker lock(&mutex);
    if (const auto entry = entries.find(token); entry != entries.end())
        entry->state = state;
}

void TokenTable::remove(const QString &token)
{
    const QMutexLocker lock(&mutex);
    entries.remove(token);
}

void TokenTable::removeOthers(const QString &token)
{
    const QMutexLocker lock(&mutex);
    const auto own = entries.constFind(token);
    if (own == entries.cend())
        return;
    // Copied, because the erasures below can invalidate the iterator.
    const LoginData login = own->login;
    const QString tenant = tenantOf(token);
    for (auto entry = entries.begin(); entry != entries.end();) {
        // A token without a dot has an empty tenant, so such tokens match each other here.
        const bool same = entry.key() != token && tenantOf(entry.key()) == tenant
                          && entry->login.isAdmin == login.isAdmin && entry->login.id == login.id
                          && entry->login.login == login.login;
        entry = same ? entries.erase(entry) : std::next(entry);
    }
}
