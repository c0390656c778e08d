#pragma once

#include "testdatabase.h"
#include "testtime.h"

/// The master data of the request tests. They live in March 2024: Friday the 29th is a holiday, and on Sunday the 31st
/// the clocks go forward.
namespace Firm {

constexpr char now[] = "2024-03-13 10:00";

enum Group { Office = 1, Nights = 2 };
enum Inter {
    Leave = 1,    ///< up to half a shift, measured by the day fund
    Doctor = 2,   ///< any segment, measured by the fixed window
    Sickness = 3, ///< whole days, also days off
    Trip = 4,     ///< for information only
    Lunch = 5,    ///< cannot be requested
};

inline void create(const TestDatabase &db)
{
    db.exec("INSERT INTO `groups` (gid, name, rid, shifts) VALUES (1, 'Office', 1, 2), (2, 'Nights', 1, 1)");
    db.exec("INSERT INTO shifts (gid, shift, fond, flexi_entry, fixed_entry, fixed_leave, flexi_leave) VALUES "
            "(1, 1, 27000, 21600, 28800, 57600, 64800), " // 7:30 hours within 08:00 - 16:00
            "(1, 2, 28800, 0, 50400, 79200, 0), "         // 14:00 - 22:00
            "(2, 1, 28800, 0, 79200, 21600, 0)");         // 22:00 - 06:00
    db.exec(
        "INSERT INTO inters (iid, name, shortcut, color, request, durat, weekend) VALUES "
        "(1, 'Dovolenka', 'D', 'green', 17, 2, 0), (2, 'Lekár', 'L', 'red', 33, 1, 0), "
        "(3, 'PN', 'PN', 'blue', 1, 1, 1), (4, 'Cesta', 'C', 'gray', 34, 0, 0), (5, 'Obed', 'O', 'white', 0, 0, 0)");
    db.insert("holidays", {{"date", at("2024-03-29")}, {"rid", 1}});
    db.insert("holidays", {{"date", at("2024-03-28")}, {"rid", 2}});
    db.insert("holidays", {{"date", at("2024-03-28")}, {"rid", 1}, {"freeDay", 0}});
}

/// A new request of person 7 for whole days of leave, unless the columns say otherwise.
inline uint addRequest(const TestDatabase &db, const QString &firstDay, const QString &lastDay,
                       const QVariantMap &columns = {})
{
    const uint end = uint(moment(lastDay).addDays(1).toSecsSinceEpoch()) - 1;
    QVariantMap row{{"uid", 7}, {"iid", Leave}, {"type", 1}, {"from", at(firstDay)}, {"to", end}, {"reason", "Hory"}};
    row.insert(columns);
    return db.insert("requests", row);
}

/// The rows of a statement that selects a moment and a value, with the moment in the given format.
inline QStringList datedRows(const TestDatabase &db, const QString &statement, const QString &format)
{
    QStringList texts;
    for (const QString &row : db.rows(statement)) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(row.section('|', 0, 0).toUInt());
        texts.append(start.toString(format) + ' ' + row.section('|', 1));
    }
    return texts;
}

/// Such as "03-28 08:15 27000", for the start and the duration.
inline QStringList absences(const TestDatabase &db)
{
    return datedRows(db, "SELECT `from`, duration FROM atten_data ORDER BY `from`", "MM-dd hh:mm");
}

/// Such as "03-28 1", for the day and the shift.
inline QStringList planDays(const TestDatabase &db)
{
    return datedRows(db, "SELECT day, shift FROM plan ORDER BY day", "MM-dd");
}

} // namespace Firm
