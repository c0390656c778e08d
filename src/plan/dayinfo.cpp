/*
 * Derives the working span of a plan cell from its four times and words its shift for display.
 */
#include "dayinfo.h"

#include "tovik.h"

namespace {

QString shiftNumber(quint8 shift)
{
    if (shift == TOVIK::userDefinedShift)
        return QStringLiteral("UD");
    return shift == 0 ? QStringLiteral("-") : QString::number(shift);
}

} // namespace

void DayInfo::deriveWorkSpan(uint dayLength)
{
    if (flexiLeave < flexiEntry)
        flexiLeave += dayLength;
    if (fixedLeave < fixedEntry)
        fixedLeave += dayLength;

    // Flexible 06:00 to 18:00 around fixed 09:00 to 14:00 gives a span of 06:00 to 18:00. The
    // first condition keeps out unset flexible times: with both at 0, qMin() would pull the start
    // to midnight.
    usesFlexi = flexiEntry < flexiLeave && (flexiEntry < fixedEntry || flexiLeave > fixedLeave);
    workStart = usesFlexi ? qMin(flexiEntry, fixedEntry) : fixedEntry;
    workEnd = usesFlexi ? qMax(flexiLeave, fixedLeave) : fixedLeave;
}

QString DayInfo::shiftString(bool numberOnly) const
{
    QString number = shiftNumber(shift);
    if (numberOnly)
        return number;
    if (!hasPlan)
        return QString("(%1) %2").arg(number, QObject::tr("bez plánu"));
    return QString("(%1) %2 - %3")
        .arg(number, TOVIK::tsToTimeStringLimit(fixedEntry), TOVIK::tsToTimeStringLimit(fixedLeave));
}
