#pragma once

#include "attendancesqlmodel.h"
#include "fundsstatusmodel.h"
#include "hoursandminutes.h"
#include "intersummodel.h"

#include <QDate>

/// What the overview page and the card show of one person's month. It must not outlive the open connection.
struct MonthOverview
{
    /// A label and its value, ready to be shown.
    using Line = QPair<QString, QString>;

    /// Loads the month of firstDay, and the stored sums of sumsMonth (year * 100 + month).
    MonthOverview(const QSqlDatabase &db, uint uid, const QVariantMap &person, const QDate &firstDay, uint sumsMonth);

    AttendanceSqlModel days;
    InterSumModel inters{false};
    FundsStatusModel funds;
    QHash<QString, int> attenSums; ///< by the keys of AttenMonthLoader

    /// A missing sum is 0.
    int sum(const char *key) const { return attenSums.value(key); }
    /// A sum in hours and minutes.
    QString time(const char *key) const;

    /// "20", or "20 (21)" when the reference week gives another number of working days.
    QString workingDaysText() const;
    /// By how much the month's fund exceeds the reference fund.
    int plannedSaldo() const { return sum("monthFund") - sum("refMonthFund"); }
    /// The saldo with which the month began.
    int carriedSaldo() const;

    QList<Line> workLines() const;    ///< the worked time by kind of day, and the lunch breaks
    QList<Line> interLines() const;   ///< the total of each type of interruption
    QList<Line> standbyLines() const; ///< worked, not worked and in all
};

/// The personal number of a person map, at least four digits wide.
QString personalNumber(const QVariantMap &person);
