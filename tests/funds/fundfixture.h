#pragma once

#include "dbhelper.h"
#include "fundrecords.h"
#include "testdatabase.h"
#include "testtime.h"

/// Each fund has the id of its interruption type.
enum : ushort {
    Vacation = 3, ///< in days, drawn, protected, shown
    Doctor = 4,   ///< in hours, drawn, annulled yearly, shown
    Overtime = 5, ///< in seconds, credited
    Lunch = 6     ///< has no fund
};
enum : uint { Anna = 7, Boris = 8 };

/// A database with three funds, on 15 June 2024.
class FundFixture : public TestDatabase
{
public:
    ~FundFixture() { DBHelper::database = {}; }

    void reset() const
    {
        Clock::fix(moment("2024-06-15 10:00"));
        clear();
        exec("INSERT INTO inters (iid, name) VALUES (3, 'Vacation'), (4, 'Doctor'), (5, 'Overtime'), (6, 'Lunch')");
        exec("INSERT INTO funds (fid, iid, unit, type, annulYearly, info, noNegative) "
             "VALUES (3, 3, 2, 0, 0, 1, 1), (4, 4, 1, 0, 1, 1, 0), (5, 5, 0, 1, 0, 0, 0)");
        // Calculated far ahead, so that the stored moves are all that counts.
        exec("INSERT INTO people (uid, lastCalc) VALUES (?, ?), (?, ?)",
             {Anna, at("2030-01-01"), Boris, at("2030-01-01")});
    }

    uint addMove(uint uid, uint fid, const QString &day, int value, int kind = FundMoveRecord::Daily,
                 int locked = 0) const
    {
        return insert(
            "funds_move",
            {{"uid", uid}, {"fid", fid}, {"day", at(day)}, {"value", value}, {"type", kind}, {"locked", locked}});
    }

    void addBalance(uint uid, uint fid, uint month, int value) const
    {
        insert("funds_status", {{"uid", uid}, {"fid", fid}, {"month", month}, {"value", value}});
    }

    /// "2024-03-05|0|-100 ...": the day, kind and value of each move.
    QString moves(uint uid, uint fid) const
    {
        return rows(
                   "SELECT DATE(FROM_UNIXTIME(day)), type, value FROM funds_move WHERE uid = ? AND fid = ? ORDER BY day, type",
                   {uid, fid})
            .join(' ');
    }

    /// "202403|-100 202405|-200"
    QString balances(uint uid, uint fid) const
    {
        return rows("SELECT month, value FROM funds_status WHERE uid = ? AND fid = ? ORDER BY month", {uid, fid})
            .join(' ');
    }
};
