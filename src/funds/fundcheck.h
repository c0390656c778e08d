#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <QVector>

#include <map>

/// The absence of one person on one day, before it is stored.
struct FundAbsence
{
    uint uid = 0;
    uint from = 0;     ///< Unix seconds
    uint duration = 0; ///< seconds
    /// The day fund in seconds of the plan that the write stores for the day; 0 where the day keeps the plan it has.
    /// The check measures the other days itself, see countedFundDays().
    uint fond = 0;
    uint replaces = 0; ///< the stored record that it takes the place of, as an edit does

    /// From a record map with the keys "uid", "from" and "duration", and "fond" where "plansDay" is true.
    static FundAbsence fromMap(const QVariantMap &record);
};

/// What checkNegativeFund() found.
struct FundCheck
{
    enum Outcome {
        Passed,    ///< the fund is not protected, or nobody's balance would be below 0
        Negative,  ///< somebody's balance would be below 0
        Failed,    ///< somebody's balance could not be computed
        NoAbsences ///< the fund is protected and there was nothing to test
    };

    Outcome outcome = Passed;
    int refusedPeople = 0;        ///< those whose balance is negative or unknown
    std::map<uint, int> balances; ///< the computed ones by uid, in the fund's stored unit

    /// Only then may the absences be written.
    bool passed() const { return outcome == Passed; }
};

/// Whether the interruption type has a fund that must not go negative. checkNegativeFund() asks this itself; ask first
/// only to save building the absences.
bool isFundProtected(const QSqlDatabase &db, uint iid);

/// Tests absences of one interruption type, of any people and in any order, against the type's fund: would each person
/// still have 0 or more at the end of the year in which `end` lies, and of each year before it that the absences reach?
/// A fund without yearly annulment must also hold at the end of each later year that has records or moves of it.
/// A day counts by all its records of the type once the absences are stored, and so does a day that the attendance
/// calculation has still to do: what is written counts before it is calculated. It is a test, not a reservation.
/// A fund of days draws nothing on a day whose fund is 0, as on a planned day off.
///
/// Call it inside the transaction that writes the absences. It holds the people as holdPeople() does, which every
/// writer of their attendance does first, so that the check waits for whoever writes them meanwhile and then counts it,
/// and a check of the same people waits for this write; people and types that need no check never wait. A caller that
/// writes no absence, as the saving of a request, needs no transaction: the check then waits for those writers all the
/// same, and the approval that writes the absences checks them again. The balances are read on a connection of their
/// own, which sees only what is committed.
FundCheck checkNegativeFund(const QSqlDatabase &db, uint iid, QVector<FundAbsence> absences, qint64 end,
                            uchar debugLevel = 0);
