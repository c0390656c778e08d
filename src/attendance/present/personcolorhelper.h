#pragma once

#include "clock.h"
#include "personcolor.h"

/// The colour of a person's name at a moment: red outside the employment, magenta while out of registration.
class PersonColorHelper
{
public:
    /// All in Unix seconds. A bound of 0 is not set, and a reference time of 0 is now.
    PersonColorHelper(qint64 begin, qint64 end, qint64 rsBegin, qint64 rsEnd, qint64 now = 0)
        : periods{uint(begin), uint(end), uint(rsBegin), uint(rsEnd)}
        , now(now != 0 ? now : Clock::seconds())
    {}

    /// Invalid when the name has no colour of its own.
    QColor color() const { return periods.colorAt(now).value<QColor>(); }

private:
    PersonPeriods periods;
    qint64 now;
};
