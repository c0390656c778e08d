#pragma once

#include "tovik.h"

#include <QHash>

/// A sum as the overview and the card show it: in hours and minutes, whatever the user chose about seconds.
inline QString sumText(qint64 seconds)
{
    return TOVIK::tsToTimeString(seconds, TOVIK::Minutes);
}

/// The month's number of working days, followed in brackets by the reference week's where that differs.
inline QString workingDaysText(const QHash<QString, int> &sums)
{
    const auto count = quint8(sums["workdaysCount"]);
    const auto reference = quint8(sums["workdaysRefCount"]);
    return count == reference ? QString::number(count) : QString("%1 (%2)").arg(count).arg(reference);
}
