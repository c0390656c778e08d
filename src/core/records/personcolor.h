#pragma once

#include <QColor>
#include <QVariant>

/// The periods that decide the colour of a person's name in lists, in Unix seconds. An end of 0 is open.
struct PersonPeriods
{
    uint begin = 0; ///< of the employment
    uint end = 0;
    uint rsBegin = 0; ///< of a marked period; 0 when there is none
    uint rsEnd = 0;

    /// Red outside the employment, magenta within the marked period, and otherwise invalid.
    QVariant colorAt(qint64 now) const
    {
        if (now < begin || (end != 0 && end < now))
            return QColor(Qt::red);
        if (rsBegin != 0 && now >= rsBegin && (rsEnd == 0 || rsEnd >= now))
            return QColor(Qt::magenta);
        return {};
    }
};
