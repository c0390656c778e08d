/*
 * Turns rows of the fund tables into records, times into stored amounts, and records into text for
 * traces. Both fromRow() methods pair column names with members in a static table and leave the
 * reading to readRecord(). Amounts are computed in 64 bits and go through boundedAmount() before
 * they become an int, so a large one stops at the limit instead of wrapping.
 */
#include "fundrecords.h"

#include "fundtime.h"
#include "recordreader.h"
#include "tovik.h"

#include <algorithm>
#include <limits>

FundRecord FundRecord::fromRow(const SqlResult &row)
{
    static const RecordColumn<FundRecord> columns[] = {
        {"fid", &FundRecord::fid},
        {"unit", &FundRecord::unit},
        {"iid", &FundRecord::iid},
        {"type", &FundRecord::type},
        {"annulYearly", &FundRecord::annulYearly},
        {"info", &FundRecord::info},
        {"noNegative", &FundRecord::noNegative},
    };
    return readRecord(row, columns);
}

int FundRecord::amountOf(int time, int dayFund) const
{
    qint64 amount = time;
    // Half a day of 28800 seconds is 14400 * 100 / 28800 = 50 hundredths; the division drops any
    // remainder. A day fund of 0 must be caught first, as it cannot divide. In int the product
    // would overflow from 21474837 seconds on.
    if (unit == Days)
        amount = dayFund == 0 ? 0 : amount * hundredthsPerDay / dayFund;
    return boundedAmount(type == Drawn ? -amount : amount);
}

QVariant FundRecord::shownBalance(int balance, uint unit)
{
    switch (unit) {
    case Seconds:
        return TOVIK::tsToTimeString(balance, TOVIK::Seconds);
    case Hours:
        return TOVIK::tsToTimeString(balance);
    case Days:
        return double(balance) / hundredthsPerDay;
    default:
        return {};
    }
}

QString FundRecord::toString() const
{
    return QString("|%1|%2|%3|%4|%5|%6|%7|")
        .arg(fid)
        .arg(unit)
        .arg(iid)
        .arg(type)
        .arg(annulYearly)
        .arg(info)
        .arg(noNegative);
}

FundMoveRecord FundMoveRecord::fromRow(const SqlResult &row)
{
    static const RecordColumn<FundMoveRecord> columns[] = {
        {"fmid", &FundMoveRecord::fmid},     {"type", &FundMoveRecord::type}, {"day", &FundMoveRecord::day},
        {"value", &FundMoveRecord::value},   {"fid", &FundMoveRecord::fid},   {"uid", &FundMoveRecord::uid},
        {"locked", &FundMoveRecord::locked},
    };
    return readRecord(row, columns);
}

QString FundMoveRecord::uniqueKey() const
{
    // The type is part of the key, so a daily and an entered move of the same day, fund and person
    // exist side by side.
    return QString("%1-%2-%3-%4").arg(type).arg(day).arg(fid).arg(uid);
}

QString FundMoveRecord::toString() const
{
    return QString("|%1|%2|%3|%4|%5|%6|%7").arg(fmid).arg(type).arg(day).arg(value).arg(fid).arg(uid).arg(locked);
}

QString FundStatusRecord::toString() const
{
    return QString("|%1|%2|%3|%4|%5|").arg(id).arg(month).arg(value).arg(fid).arg(uid);
}

QString BatchFundMovesData::toString() const
{
    return QString("%1|%2-%3|%4|%5")
        .arg(QString::number(uid), FundTime::isoText(fromDay), FundTime::isoText(toDay), QString::number(moves.size()),
             active ? "ACTIVE" : "INACTIVE");
}

int boundedAmount(qint64 amount)
{
    return int(std::clamp<qint64>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
