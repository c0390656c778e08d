#pragma once

#include "daylock.h"

#include <QColor>
#include <QDate>
#include <QIcon>
#include <QSize>
#include <QStringList>
#include <QUrl>

struct LoginInfo;

/// The screens of the attendance system's programs, by number.
enum GUIStates : int {};

/// Helpers for times, days, shifts and colours, and the values that the programs of the attendance system share.
///
/// A point in time is in Unix seconds, a day is its local midnight, a month is year * 100 + month, and a duration or
/// time of day is in signed seconds. Days have 23 to 25 hours: step through them with nextMidnight().
class TOVIK
{
public:
    TOVIK() = delete;

    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondsPerDay = 86400; ///< of a duration, not of every calendar day
    static constexpr int daysPerWeek = 7;

    // The calendar (tovikcalendar.cpp)

    /// The local date of a point in time, and the local midnight of a date.
    static QDate dateFromTs(qint64 ts);
    static qint64 midnightFromDate(const QDate &date);

    /// Whether the database can store the times of a day's records, which may end two days later, and read them back:
    /// a day from 1970 to 2037 that began after the seconds are counted from.
    static bool isStorableDay(qint64 midnight);

    static QDate firstOfMonth(const QDate &date);
    static uint secondsFromTimestamp(uint ts); ///< the time that the wall clock shows
    static uint midnightFromTs(uint ts);
    static qint64 currentMidnight();
    static qint64 nextMidnight(qint64 ts);
    static qint64 prevMidnight(qint64 ts);
    static uint firstDayOfMonth(uint ts);
    static uint lastDayOfMonth(uint ts);
    static int dayOfWeek(uint ts); ///< 1 is Monday
    static uint monthFromTimestamp(qint64 ts);
    static uint monthFromDate(const QDate &date);
    static QString monthStrFromTimestamp(qint64 ts); ///< "202403"
    static QString monthString(uint month);          ///< "3 / 2024"
    static int workingDaysInMonth(quint8 days, quint8 firstWeekday, quint8 holidays);
    /// The mask marks the days off, Monday in bit 0.
    static int workingDaysInWeek(quint8 mask);
    /// Always in Slovak.
    static QString getDayName(quint8 weekday, bool shortName = false);

    // Times as texts (toviktimetexts.cpp)

    /// Whether times show seconds. It is the choice of the user whose request this thread serves.
    static inline thread_local bool timeSecondPrecision = false;
    static bool useSecondPrecision() { return timeSecondPrecision; }
    static bool isTimeSecondPrecision() { return timeSecondPrecision; }

    enum Precision : uint { Hours = 1, Minutes = 2, Seconds = 3 };

    static QString tsToDateString(uint ts);
    static QString tsToDateTimeString(uint ts);
    /// "-08:30". With the limit, a time of day after the next midnight starts again at 00.
    static QString tsToTimeString(qint64 seconds, uint precision, bool limit = false);
    static QString tsToTimeString(qint64 seconds);
    static QString tsToTimeStringLimit(qint64 seconds);
    /// Reads "-8:30" or "8:30:15"; what is no number counts as 0.
    static int timeStringToTs(const QString &text);
    /// The input mask of a field for values like the sample.
    static QString getMask4timeValue(const QString &value, bool sign);

    static int roundIndexToVal(int index);
    static int roundValToIndex(int seconds);
    static QString roundValToString(int seconds);
    static quint16 dayIssuesIntervalFromIndex(int index);
    static int dayIssuesIndexFromInterval(quint16 seconds);

    // Shifts, colours and other values (tovikvalues.cpp)

    static constexpr int blockedState = DayLock::Blocked;
    /// These two are functions so that they follow the language of the request.
    static QString blockedStateHint();
    static QStringList mEmployments(); ///< indexed by the kind of employment

    /// The number of a shift whose times were planned for the one day. It is shown as "UD".
    static constexpr quint8 userDefinedShift = 255;
    /// The key of a shift among its group's: "2_3" on a Wednesday, or "2_0" when shifts do not vary by weekday.
    static QString shiftKeyFromNum(qint64 day, quint8 shift, quint8 byWeekday);
    /// The text of a day's shift cell. Bit 0 of the flags says that the day is planned.
    static QString makeShiftString(quint8 shift, quint8 flags, bool hasFund, bool freeDay);

    static QIcon createColorIcon(const QColor &color, const QString &text = {}, bool frame = false, quint8 size = 16,
                                 const QColor &textColor = Qt::black, float fontScale = 0.75F);
    /// A colour that is readable on the background.
    static QColor negativeColor(const QColor &background, bool blackWhite);

    static bool validEmail(const QString &text);
    static bool checkDuplicateEntry(const QString &errorText);
    static QString firstInterruption(const QString &text);
    static QString shortcutFromInters(const QString &text);

    // The program that embeds the library (tovikprogram.cpp). The web interface assigns none of these values.

    static inline QString appVersion = "?";
    static inline QString appVersionShort = "?";
    static inline QString dbVersion = "?";
    static inline QString instID = "xxx";
    static inline QString curLanguage;
    static inline QString serverToken;
    static inline QString pamPluginsPath = "plugins/pam";
    static inline QSize windowSize;
    static inline int withoutClaim = 0;
    static inline uint appStartTimestamp = 0;
    static inline uint appVersionID = 0;
    static inline int curDatabaseMode = 0;
    static inline bool isServer = false;
    static inline bool isForceServer = false;
    static inline quint8 curAdminID = 0;
    static LoginInfo curAdmin;

    static QString getProgramName();
    static bool guiAccess(GUIStates state);
    /// These two read the default connection, so only its thread may call them.
    static bool loadCurrentAdminPeopleUids();
    static uint findFirstMonth(); ///< firstAttendanceDay()
    static QPixmap terminalImageByType(const QString &type);
    static QUrl getSupportChatUrl();
};
