#pragma once

#include <QDateTime>

/// What the funds need of the calendar beyond the helpers of TOVIK. A month is year * 100 + month.
namespace FundTime {

enum Month { January = 1, December = 12 };

/// Invalid for a number that is no month.
inline QDate firstDayOf(uint month)
{
    return {int(month / 100), int(month % 100), 1};
}

inline uint monthOf(int year, Month month)
{
    return uint(year * 100 + month);
}

inline QString isoText(qint64 time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(Qt::ISODate);
}

} // namespace FundTime
