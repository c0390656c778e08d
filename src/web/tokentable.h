#pragma once

#include "logindata.h"
#include "message.h"

#include <QHash>
#include <QMutex>
#include <QVector>

#include <optional>

/// What a login leaves behind for its own next request, whichever worker serves it.
struct LoginState
{
    QVector<Message> messages;
    uint groupId = 0;
    uint branchId = 0;
    uint peopleFilterBid = 0;
    int cateringDayOffset = 1;
};

/// The logins of all workers by their tokens. Thread-safe.
class TokenTable
{
public:
    static constexpr int lifetimeSeconds = 36000;

    struct Entry
    {
        LoginData login;
        LoginState state;
        QString schema; ///< the database that it logged in to, which alone it is good for
    };

    /// A tenant's tokens begin with its schema token and a dot. Empty for any other.
    static QString tenantOf(const QString &token) { return token.left(qMax(0, token.lastIndexOf('.'))); }

    /// Also drops the logins whose lifetime is over.
    void insert(const QString &token, const LoginData &login, const QString &schema);
    /// Nothing for an unknown token, and for one whose lifetime is over.
    std::optional<Entry> find(const QString &token) const;
    /// Does nothing for an unknown token.
    void saveState(const QString &token, const LoginState &state);
    void remove(const QString &token);
    /// Ends the other logins of the same account and tenant, as after a change of its password.
    void removeOthers(const QString &token);

private:
    mutable QMutex mutex;
    QHash<QString, Entry> entries;
};
