#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <QVector>

#include <optional>

// Writing interruption records by hand into table `atten_data`. A new record takes the place of the person's undeleted
// one with the same start, but a locked record is never changed. A record that is written in place of a request's
// absence is the hand's, and outlives the request. A failed statement is logged under the caller's label.

struct InterruptionRecord
{
    uint uid = 0;
    uint iid = 0;
    uint from = 0;
    uint duration = 0;
    uint request = 0; ///< the request whose approval writes it; 0 for a record written by hand

    /// From a map with these keys.
    static InterruptionRecord fromMap(const QVariantMap &map);
};

/// An undeleted record that stands where a new one would start.
struct TakenStart
{
    uint id = 0;
    uint uid = 0;
    uint from = 0;
    uint request = 0; ///< whose absence it is; 0 for a record written by hand
    bool locked = false;
};

/// The undeleted records with the person and the start of one of the new ones; nothing after a failure.
std::optional<QVector<TakenStart>> loadTakenStarts(const QSqlDatabase &db, const char *label,
                                                   const QVector<InterruptionRecord> &records);

/// The id of the row written; 0 when a locked or an equal record is in its place; nothing after a failure.
std::optional<uint> saveInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record);

/// Writes a new record only where the person has no undeleted one with the same start, locked or not. The id of the new
/// row; 0 when the start is taken; nothing after a failure.
std::optional<uint> insertInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record);

/// Writes all or nothing, each by hand. Returns the affected rows (1 for a new record, 2 for a changed one), or -1.
int saveInterruptions(const QSqlDatabase &db, const char *label, const QVector<InterruptionRecord> &records);

/// Sets the columns that the map names in the unlocked record with the map's "id", which must be the owner's when one
/// is given. True when the row changed. A change by hand names "request" as NULL, as the record is the hand's then.
bool updateInterruption(const QSqlDatabase &db, const char *label, const QVariantMap &columns,
                        std::optional<uint> owner = std::nullopt);
