#pragma once

#include <QColor>
#include <QString>

/// One cell of the plan grid: a person on a day. Times are seconds after the day's midnight, and those of the next
/// morning lie beyond the length of the day.
struct DayInfo
{
    uint date = 0; ///< the midnight; 0 for a day without attendance
    uint uid = 0;
    quint8 shift = 0;     ///< the planned one after today, else the evaluated one
    bool freeDay = false; ///< by the calendar or by the plan
    bool hasPlan = false;
    quint8 ok = 0; ///< the low byte of the evaluation state
    bool past = false;
    bool negativeDiff = false;
    bool inEmployment = false;
    bool locked = false;
    QString interShortcut; ///< of the day's first interruption, or "PV" for a planned day off
    QColor sectionColor;   ///< invalid without a planned section
    bool planError = false;
    QString planErrorText;
    quint16 workRun = 0; ///< the days since the last sufficient rest
    uint flexiEntry = 0;
    uint fixedEntry = 0;
    uint fixedLeave = 0;
    uint flexiLeave = 0;
    bool usesFlexi = false; ///< the working span has a flexible part
    uint workStart = 0;
    uint workEnd = 0;
    QString firstInter; ///< "[D = 08:00]"
    bool holiday = false;
    bool regState = false; ///< the person is out of registration
    QString regStateText;
    bool hasRequest = false; ///< an open or approved one covers the day

    bool isUnfinished() const { return ok == 0; }
    /// The stored state is negative.
    bool isUncalculated() const { return qint8(ok) < 0; }

    /// Moves the leave times of a night shift past midnight, and derives the working span from the four times.
    void deriveWorkSpan(uint dayLength);

    /// "2", or else "(2) 14:00 - 22:00".
    QString shiftString(bool numberOnly) const;
};
