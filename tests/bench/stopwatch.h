/*
 * Measures elapsed time in fractional milliseconds on the steady clock, which changes of the
 * system time cannot disturb.
 */
#pragma once

#include <chrono>

/// Runs from its construction.
class Stopwatch
{
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Steady::now() - start).count(); }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point start = Steady::now();
};
