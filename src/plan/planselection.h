#pragma once

#include "planrecord.h"

#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QVector>

#include <optional>

class QJsonDocument;

/// A cell of the plan grid.
struct SelectedDay
{
    uint uid = 0;
    uint day = 0;

    /// The shift as it is, planned for this person and day. The empty shift gives a day off.
    PlanRecord planFrom(const ShiftRecord &shift) const;

    bool operator==(const SelectedDay &other) const { return uid == other.uid && day == other.day; }
};

inline uint qHash(const SelectedDay &cell, uint seed = 0)
{
    return qHash(qMakePair(cell.uid, cell.day), seed);
}

/// The cells on which an administrator acts, each once. What the tables hold for them is read with one statement each;
/// one that fails is logged under the caller's label and gives nothing.
class PlanSelection
{
public:
    /// Reads what plan.js posts: {"u12": ["1541026800", "1541113200"], "u7": [1541026800]}. A member that names no
    /// person and an element that is no local midnight that can be stored are left out, with a warning under the label.
    static PlanSelection fromJson(const QJsonDocument &document, const char *label);

    bool isEmpty() const { return cells.isEmpty(); }
    int size() const { return cells.size(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

    /// Each person's earliest day.
    QMap<uint, uint> firstDays() const;
    QList<uint> people() const { return firstDays().keys(); }
    /// The earliest and the latest day.
    std::pair<uint, uint> span() const;

    template<typename Predicate>
    void removeIf(Predicate predicate)
    {
        cells.erase(std::remove_if(cells.begin(), cells.end(), predicate), cells.end());
    }
    /// False when it is unknown which days are locked.
    bool removeLockedDays(const QSqlDatabase &db, const char *label);

    /// The plan rows of the cells that have one, deleted or not.
    std::optional<QHash<SelectedDay, PlanRecord>> loadPlans(const QSqlDatabase &db, const char *label) const;
    /// The ids of the interruption records that start on each cell's calendar day and meet a condition in SQL.
    std::optional<QMultiHash<SelectedDay, uint>> loadRecordIds(const QSqlDatabase &db, const char *label,
                                                               const char *condition) const;

private:
    QVector<SelectedDay> cells;
};
