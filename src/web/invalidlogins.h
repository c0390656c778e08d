#pragma once

#include <QHash>
#include <QMutex>
#include <QVector>

/// The recent failed logins of all workers, by account. Thread-safe.
class InvalidLogins
{
public:
    /// So many failures within so many minutes block an account.
    static constexpr int invalidLoginsLimit = 3;
    static constexpr int invalidLoginsMinutes = 15;

    /// The failures that still count, oldest first, in Unix seconds.
    QVector<qint64> times(const QString &key);

    /// Records how an attempt ended. False when attempts on other workers have reached the limit meanwhile: the
    /// outcome of this one must then be kept from the user.
    bool settle(const QString &key, bool succeeded);

    void clear();

private:
    void dropOld();

    QMutex mutex;
    QHash<QString, QVector<qint64>> failures;
    qint64 droppedAt = 0;
};
