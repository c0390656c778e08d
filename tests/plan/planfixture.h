#pragma once

#include "../attendance/days.h"

/// Stores a person's plan of a day: shift 1 from 8:00 to 16:00, unless the values say otherwise.
inline void insertPlan(const TestDatabase &db, uint uid, const QString &date, const QVariantMap &values = {})
{
    QVariantMap row{{"uid", uid},    {"day", at(date)},      {"shift", 1},
                    {"fond", hm(8)}, {"fixed_entry", hm(8)}, {"fixed_leave", hm(16)}};
    row.insert(values);
    db.insert("plan", row);
}

/// Stores a shift of a group, eight hours long unless the values say otherwise.
inline void insertShift(const TestDatabase &db, uint gid, int number, int entry, int leave,
                        const QVariantMap &values = {})
{
    QVariantMap row{{"gid", gid}, {"shift", number}, {"fond", hm(8)}, {"fixed_entry", entry}, {"fixed_leave", leave}};
    row.insert(values);
    db.insert("shifts", row);
}

/// A selection as the page posts it: selection({{7, {"2024-03-14", "2024-03-15"}}}).
inline QString selection(const QMap<uint, QStringList> &datesByPerson)
{
    QStringList members;
    for (auto person = datesByPerson.begin(); person != datesByPerson.end(); ++person) {
        QStringList days;
        for (const QString &date : *person)
            days += QString("\"%1\"").arg(at(date));
        members += QString("\"u%1\":[%2]").arg(person.key()).arg(days.join(','));
    }
    return '{' + members.join(',') + '}';
}
