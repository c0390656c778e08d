#pragma once

#include "tovik.h"

/// "-08:30", whatever the user's choice about seconds.
inline QString hoursAndMinutes(qint64 seconds)
{
    return TOVIK::tsToTimeString(seconds, TOVIK::Minutes);
}
