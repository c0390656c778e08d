#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

class SqlResult;

/// A balance that each person has for one interruption type: a row of `funds`. All zeros stand for a missing fund.
struct FundRecord
{
    /// Seconds and hours are both stored as seconds, days as hundredths of a day.
    enum Unit : quint8 { Seconds, Hours, Days };
    /// Every type but Drawn credits the time.
    enum Type : quint8 { Drawn, Credited };
    static constexpr int hundredthsPerDay = 100;

    uint fid = 0;
    quint8 unit = Seconds;
    quint16 iid = 0;
    quint8 type = Drawn;
    bool annulYearly = false; ///< the balance starts from zero every January
    bool info = false;        ///< the balance is shown in forms
    bool noNegative = false;  ///< the balance must not go below zero

    static FundRecord fromRow(const SqlResult &row);

    /// What a time on a day with that day fund, both in seconds, adds to the balance: signed and in the stored unit.
    int amountOf(int time, int dayFund) const;
    /// A balance as tables show it: a time as text, days as a number. Invalid for an unknown unit.
    static QVariant shownBalance(int balance, uint unit);
    QString toString() const;
};

/// A change of a person's balance on one day: a row of `funds_move`.
struct FundMoveRecord
{
    enum Kind : quint8 {
        Daily,    ///< from the day's interruption records; the only kind that a recalculation rewrites
        Entered,  ///< by other means, such as the yearly entitlement
        Annulment ///< cancels everything before it; stored balances leave it out
    };

    uint fmid = 0;
    quint8 type = Daily;
    uint day = 0;
    int value = 0;
    uint fid = 0;
    uint uid = 0;
    quint8 locked = 0;

    static FundMoveRecord fromRow(const SqlResult &row);

    /// Equal for two moves when one replaces the other in the table.
    QString uniqueKey() const;
    QString toString() const;
};

/// A person's balance at the end of a month: a row of `funds_status`. It holds until the next month that has a row.
struct FundStatusRecord
{
    uint id = 0;
    uint month = 0;
    int value = 0;
    uint fid = 0;
    uint uid = 0;

    QString toString() const;
};

/// The sum of one day's interruption records of one type.
struct ADRSumData
{
    int duration = 0; ///< in seconds
    int second = 0;   ///< the caller's own; carried, never read
    int third = 0;    ///< likewise
};

/// A day's sums by interruption type.
using ADRSumDataMap = QMap<ushort, ADRSumData>;

/// One day that a batch has collected.
struct FundMovesData
{
    qint64 day = 0;
    uint dayFund = 0;
    int dayDiff = 0;
    ADRSumDataMap data;
};

/// The days of one person that wait to be written together.
struct BatchFundMovesData
{
    uint uid = 0; ///< 0 without a batch
    qint64 fromDay = 0;
    qint64 toDay = 0; ///< 0 while the batch is open
    QVector<FundMovesData> moves;
    bool active = false; ///< it is being written

    bool isValid() const { return uid != 0 && fromDay != 0 && fromDay <= toDay; }
    QString toString() const;
};

/// The nearest value that a move or a balance can hold.
int boundedAmount(qint64 amount);
