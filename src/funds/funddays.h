#pragma once

#include "fundcheck.h"

#include <QSqlDatabase>
#include <QVector>

#include <map>
#include <optional>

/// A day of one person in one interruption type, as the negative-fund check counts it in place of the day's stored
/// move: the time of all the day's records once a write is stored.
struct FundDay
{
    uint day = 0;     ///< local midnight
    qint64 time = 0;  ///< seconds
    uint dayFund = 0; ///< seconds, by which the time becomes days; 0 on a day off, where it draws nothing
};

/// What the check counts of one person: the absences to be written, and the end of the days to count.
struct FundPerson
{
    QVector<FundAbsence> absences;
    qint64 until = 0;
};

/// The days whose stored moves do not tell what the fund will hold once the attendance calculation has run: each day
/// that the absences touch, with the records that they leave in place, and each day that the calculation has yet to
/// reach or to do again, by its records alone. An absence takes the place of the record that it replaces and of one
/// with the same start. Every day with time is measured by one rule, see FundAbsence::fond: the plan that the write
/// stores for it, else the day's stored plan, else the first shift of the group of the day's month. The
/// days of each person lie before his `until`, the earliest first. The people are read together, in a few statements
/// for all of them.
///
/// `db` must see what other connections have committed. Nothing after a failure.
std::optional<std::map<uint, QVector<FundDay>>> countedFundDays(const QSqlDatabase &db, uint iid,
                                                                const std::map<uint, FundPerson> &people);
