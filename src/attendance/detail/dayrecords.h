#pragma once

#include <QList>
#include <QSqlDatabase>

// The records of one day, as its detail page lists them.

struct DayEntrance
{
    uint id = 0;
    qint64 time = 0; ///< Unix seconds
    QString label;   ///< the type and the direction; empty when the type no longer exists
    QString source;  ///< the terminal, or the administrator who wrote it
};

struct DayInter
{
    uint id = 0;
    uint iid = 0;
    qint64 from = 0; ///< Unix seconds
    int duration = 0;
    QString name;
    QString color;
    QString mark; ///< a letter for a record from a request or one entered by hand
};

/// Both give a person's records that begin from one moment to before another, in order, and none after a failure.
QList<DayEntrance> loadDayEntrances(const QSqlDatabase &db, uint uid, qint64 from, qint64 to);
QList<DayInter> loadDayInters(const QSqlDatabase &db, uint uid, qint64 from, qint64 to);
