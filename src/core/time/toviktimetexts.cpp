/*
 * Writes times as text, reads them back, and maps the indexes of selects to seconds. The
 * three-argument tsToTimeString() does the formatting; the shorter variants call it with the
 * precision that usersPrecision() takes from the current thread's setting. The index functions
 * treat the position in the two lists as the index, with 0 for "none" and for unknown values.
 */
#include "tovik.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Both are indexed as the selects that offer them are; index 0 is "none".
const QVector<int> roundingSteps{0, 60, 300, 900, 1800, 3600};
const QVector<int> dayIssueIntervals{0, 60, 300, 900};

/// With a leading zero below ten.
void appendTwoDigits(QString &text, quint64 number)
{
    // Longer numbers are kept whole: 1234 writes "12" here and "34" below, while 7 becomes "07".
    if (number >= 100)
        text += QString::number(number / 100);
    text += QLatin1Char(char('0' + number / 10 % 10));
    text += QLatin1Char(char('0' + number % 10));
}

uint usersPrecision()
{
    return TOVIK::timeSecondPrecision ? TOVIK::Seconds : TOVIK::Minutes;
}

} // namespace

QString TOVIK::tsToDateString(uint ts)
{
    return QLocale::system().toString(dateFromTs(ts), QLocale::ShortFormat);
}

QString TOVIK::tsToDateTimeString(uint ts)
{
    return QString("%1 %2").arg(tsToDateString(ts), tsToTimeString(secondsFromTimestamp(ts)));
}

QString TOVIK::tsToTimeString(qint64 seconds, uint precision, bool limit)
{
    // The limit acts above one full day: 90000 seconds become 3600 and read "01:00", but exactly
    // 86400 still reads "24:00". Negative values just lose their sign here.
    const quint64 length = limit && seconds > secondsPerDay ? seconds % secondsPerDay : qAbs(seconds);
    QString text;
    text.reserve(sizeof "-hhh:mm:ss");
    // The sign comes from the original value, and smaller units are cut off, not rounded: -30 in
    // minutes reads "-00:00".
    if (seconds < 0)
        text += '-';
    appendTwoDigits(text, length / secondsPerHour);
    if (precision == Hours)
        return text;
    appendTwoDigits(text += ':', length % secondsPerHour / secondsPerMinute);
    if (precision != Minutes)
        appendTwoDigits(text += ':', length % secondsPerMinute);
    return text;
}

QString TOVIK::tsToTimeString(qint64 seconds)
{
    return tsToTimeString(seconds, usersPrecision(), false);
}

QString TOVIK::tsToTimeStringLimit(qint64 seconds)
{
    return tsToTimeString(seconds, usersPrecision(), true);
}

int TOVIK::timeStringToTs(const QString &text)
{
    const QStringList parts = text.trimmed().split(':');
    // A text without a colon, such as "8", counts as 0.
    if (parts.size() < 2)
        return 0;
    // The hours lose their sign so that minutes and seconds add to them in the same direction. The
    // 64-bit sums keep large hours from overflowing before the bounds below apply.
    const qint64 seconds = qAbs(qint64(parts[0].toInt())) * secondsPerHour + qint64(parts[1].toInt()) * secondsPerMinute
                           + (parts.size() == 3 ? parts[2].toInt() : 0);
    // The text may be a user's: an absurd length must not wrap round into a plausible one.
    constexpr qint64 longest = std::numeric_limits<int>::max();
    // The sign is read from the text, because the number of "-0" is plain 0: "-0:30" must give
    // -1800.
    return int(qBound(-longest, parts[0].startsWith('-') ? -seconds : seconds, longest));
}

QString TOVIK::getMask4timeValue(const QString &value, bool sign)
{
    QString mask = value;
    // In a Qt input mask "9" demands a digit and "#" allows a digit or a sign, so "-08:30" becomes
    // "#99:99".
    mask.replace(QRegularExpression("[0-9]"), "9").replace('-', '#');
    // An empty mask stays empty, since a lone "#" would restrict the field to one character.
    if (sign && !mask.isEmpty() && !mask.startsWith('#'))
        mask.prepend('#');
    return mask;
}

int TOVIK::roundIndexToVal(int index)
{
    return roundingSteps.value(index);
}

int TOVIK::roundValToIndex(int seconds)
{
    // indexOf() gives -1 for a step that is not offered, such as 120, which then counts as "none".
    return qMax(0, roundingSteps.indexOf(seconds));
}

QString TOVIK::roundValToString(int seconds)
{
    const QStringList names{QObject::tr("bez zaokrúhľovania"), QObject::tr("minúta"),   QObject::tr("5 minút"),
                            QObject::tr("15 minút"),           QObject::tr("30 minút"), QObject::tr("hodina")};
    // The index is within the list for any input, provided there are as many names as
    // `roundingSteps`.
    return names[roundValToIndex(seconds)];
}

quint16 TOVIK::dayIssuesIntervalFromIndex(int index)
{
    return dayIssueIntervals.value(index);
}

int TOVIK::dayIssuesIndexFromInterval(quint16 seconds)
{
    // Values above the last interval count as the last: 1200 becomes 900 and gives index 3. Others
    // that are not in the list, such as 120, give 0.
    return qMax(0, dayIssueIntervals.indexOf(qMin<int>(seconds, dayIssueIntervals.last())));
}
