#pragma once

#include <Qt>

#include <optional>

/// What a person's days of the period add up to in the person columns of the plan grid. Every day counts as the
/// attendance has it: a plan row counts even when it is deleted, and a day whose evaluation state is above
/// `lastSummedState` lies outside the employment or the registration.
struct PlanSums
{
    static constexpr int lastSummedState = 31;

    /// A day of the period. A value that the database holds as NULL is missing.
    struct Day
    {
        int fund = 0;
        int lock = 0;
        int ok = 0;
        int dayOfWeek = 0; ///< 1 Monday to 7 Sunday
        bool holiday = false;
        bool freeDay = false;
        std::optional<int> diff;
        std::optional<int> work;
        std::optional<uint> planFund;
    };

    /// The flags of the person's group; a person without a group has neither.
    struct Group
    {
        std::optional<bool> holiday;
        std::optional<bool> holidaysAreWorkdays;
    };

    void add(const Day &day, const Group &group);

    qint64 fund = 0;
    qint64 locks = 0;
    qint64 plan = 0;        ///< the planned funds of the days inside the employment
    qint64 days = 0;        ///< working days: neither free nor planned with fund 0
    qint64 offDays = 0;     ///< weekdays outside the employment, and holidays off in a group that does not plan them
    qint64 noDiffDays = 0;  ///< days with a fund on which nothing was worked and nothing is missing
    qint64 numHolidays = 0; ///< holidays off without a fund, in a group that counts holidays into the fund
};
