#include "fundrecords.h"

#include "fundtime.h"
#include "sqlresult.h"

#include <algorithm>
#include <limits>

FundRecord FundRecord::fromRow(const SqlResult &row)
{
    FundRecord fund;
    fund.fid = row.value("fid").toUInt();
    fund.unit = quint8(row.value("unit").toUInt());
    fund.iid = quint16(row.value("iid").toUInt());
    fund.type = quint8(row.value("type").toUInt());
    fund.annulYearly = row.value("annulYearly").toBool();
    fund.info = row.value("info").toBool();
    fund.noNegative = row.value("noNegative").toBool();
    return fund;
}

int FundRecord::amountOf(int time, int dayFund) const
{
    qint64 amount = time;
    if (unit == Days)
        amount = dayFund == 0 ? 0 : amount * hundredthsPerDay / dayFund;
    return boundedAmount(type == Drawn ? -amount : amount);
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
    FundMoveRecord move;
    move.fmid = row.value("fmid").toUInt();
    move.type = quint8(row.value("type").toUInt());
    move.day = row.value("day").toUInt();
    move.value = row.value("value").toInt();
    move.fid = row.value("fid").toUInt();
    move.uid = row.value("uid").toUInt();
    move.locked = quint8(row.value("locked").toUInt());
    return move;
}

QString FundMoveRecord::uniqueKey() const
{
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
