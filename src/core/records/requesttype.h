#pragma once

// A request's `type` holds its kind and its segment in one number. Column `request` of an interruption type holds, in
// the same way, the kind of its requests and the largest segment that they may use.

enum class RequestKind {
    None = 0,
    Interruption = 1, ///< its approval writes absences
    Information = 2,
};

/// How much time a request covers.
enum class Segment {
    WholeDays = 0,
    HalfShift = 1,
    TimeSpan = 2,
};

namespace RequestType {

constexpr int kindMask = 3;
constexpr int segmentShift = 4;

constexpr RequestKind kind(int type)
{
    return RequestKind(type & kindMask);
}

constexpr Segment segment(int type)
{
    return Segment(type >> segmentShift);
}

constexpr int make(RequestKind kind, Segment segment)
{
    return int(segment) * (1 << segmentShift) + int(kind);
}

constexpr bool writesAbsences(int type)
{
    return type & int(RequestKind::Interruption);
}

} // namespace RequestType
