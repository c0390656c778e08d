#pragma once

#include "testdatabase.h"
#include "testtime.h"

/// Stores a calculated working day of a person; the values add to its columns or replace them.
inline void insertDay(const TestDatabase &db, uint uid, const QString &date, const QVariantMap &values = {})
{
    const QDate day = moment(date).date();
    QVariantMap row{{"uid", uid},       {"date", at(date)},       {"month", day.toString("yyyyMM")},
                    {"dom", day.day()}, {"dow", day.dayOfWeek()}, {"ok", 1}};
    row.insert(values);
    db.insert("atten", row);
}
