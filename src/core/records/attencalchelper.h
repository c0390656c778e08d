#pragma once

#include "planrecord.h"

/// Places an all-day interruption in a planned day.
class ACHelper
{
public:
    ACHelper() = delete;

    /// How an interruption type measures a whole day: its column `durat`. Any other value counts as ReferenceFund.
    enum DurationMode : quint8 {
        ReferenceFund = 0, ///< the group's reference value, or else the day fund
        FixedWindow = 1,   ///< as ReferenceFund on a day without a fixed window
        DayFund = 2,
    };

    /// The modes whose interruption starts at the fixed entry; the others are centred.
    enum class AtFixedEntry {
        AllButReferenceFund, ///< as administrators enter them
        FixedWindowOnly,     ///< as requests have them
    };

    struct Span
    {
        uint begin = 0;    ///< seconds after midnight
        uint duration = 0; ///< 0 when the day gives the interruption no length
    };

    /// The length in seconds. `def` is the group's reference value, 0 without one.
    static uint calculateDurationOfAllDayInter(const PlanRecord &plan, quint8 mode, uint def);
    /// The start in seconds after midnight: centred in the fixed window but not before it, or else around noon.
    static int calculateBeginOfAllDayInter(const PlanRecord &plan, int duration);
    /// Both together.
    static Span allDaySpan(const PlanRecord &plan, quint8 mode, uint def, AtFixedEntry rule);
};
