#pragma once

namespace RequestFund {

/// What the test of a request against its type's fund found. Only Passed lets the request be saved or approved.
enum Check : short {
    NoAbsences = -1, ///< the fund is protected, and the request has no day that would draw on it
    Negative = 0,    ///< or the balance could not be computed
    Passed = 1,
};

/// The result of a save that the test refused.
constexpr int saveRefused = -100;

} // namespace RequestFund
