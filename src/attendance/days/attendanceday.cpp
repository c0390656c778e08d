/*
 * Fills the values of a day from a query row by position or from a model row by name, so the
 * SELECT and the name table must both follow the order of Column. The assertion below catches a
 * wrong count, not a wrong order.
 */
#include "attendanceday.h"

#include "iattendancesummarymodel.h"

#include <QSqlQuery>

AttendanceDay::AttendanceDay(const QSqlQuery &query)
{
    for (int column = 0; column < ColumnCount; ++column)
        values[column] = query.value(column);
}

AttendanceDay::AttendanceDay(const IAttendanceSummaryModel &model, int row)
{
    for (int column = 0; column < ColumnCount; ++column)
        values[column] = model.getValue(row, fieldName(Column(column)));
}

const char *AttendanceDay::fieldName(Column column)
{
    static constexpr const char *names[] = {
        "dom",     "dow",       "entry",   "leave", "total",   "work",        "shift",   "night", "vouchers",
        "lunch",   "diff",      "saldo",   "wta",   "saldo_p", "saldo_c",     "day",     "ok",    "hid",
        "holiday", "lock",      "inters",  "bonus", "note",    "id",          "freeDay", "fond",  "man",
        "checked", "readBegin", "readEnd", "flags", "wore",    "manOvertime", "acWta"};
    static_assert(std::size(names) == ColumnCount);
    return names[column];
}

bool AttendanceDay::fallsOn(uchar weekdays) const
{
    // Saturday is 6 and tests bit 5, 0x20, which 0x60 contains. A NULL weekday reads as 0 and must
    // be rejected before the shift, which would be by -1.
    const int weekday = (*this)[Dow];
    return weekday >= Qt::Monday && weekday <= Qt::Sunday && (weekdays & (1 << (weekday - Qt::Monday)));
}
