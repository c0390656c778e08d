#pragma once

#include "clock.h"

/// A local moment written as "2024-03-31", "2024-03-31 08:15" or "2024-03-31 08:15:30.999".
inline QDateTime moment(const QString &text)
{
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        qFatal("Not a moment: %s", qPrintable(text));
    return parsed;
}

/// The same in Unix seconds; a date alone gives its midnight.
inline uint at(const QString &text)
{
    return uint(moment(text).toSecsSinceEpoch());
}

/// A duration or time of day in seconds.
constexpr int hm(int hours, int minutes = 0)
{
    return hours * 3600 + minutes * 60;
}
