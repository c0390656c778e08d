#pragma once

#include <QHash>
#include <QSqlDatabase>

/// Reads the sums of a person's month, as the attendance calculation stored them, under the names that the pages use.
class AttenMonthLoader
{
public:
    AttenMonthLoader() = delete;

    enum Result { Failed = -1, NotFound = 0, Found = 1 };

    /// The connection of the request that this thread is serving.
    static thread_local QSqlDatabase database;

    /// Empty when there are no sums, so that each reads as 0. The month is year * 100 + month. Where they are given,
    /// acv receives the column of that name and result a Result; a uid or month of 0 touches neither.
    static QHash<QString, int> load(uint uid, uint month, QString *acv = nullptr, int *result = nullptr);
};
