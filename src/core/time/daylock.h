#pragma once

/// The values of a day's column `lock`. They compare with the number as it is read.
namespace DayLock {

enum Value {
    Open = 0,
    Finalised = 1,
    Confirmed = 2,
    Locked = 3,
    Blocked = 100, ///< the attendance of a later month is closed
};

} // namespace DayLock
