#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <QVector>

#include <optional>

// Writing interruption records by hand into table `atten_data`. A new record takes the place of the person's undeleted
// one with the same start, but a locked record is never changed. A failed statement is logged under the caller's label.

struct InterruptionRecord
{
    uint uid = 0;
    uint iid = 0;
    uint from = 0;
    uint duration = 0;
    uint request = 0; ///< the request whose approval writes it; 0 leaves the column alone

    /// From a map with these keys.
    static InterruptionRecord fromMap(const QVariantMap &map);
};

/// The id of the row written; 0 when a locked or an equal record is in its place; nothing after a failure.
std::optional<uint> saveInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record);

/// Writes a new record only where the person has no undeleted one with the same start, locked or not. The id of the new
/// row; 0 when the start is taken; nothing after a failure.
std::optional<uint> insertInterruption(const QSqlDatabase &db, const char *label, const InterruptionRecord &record);

/// Writes all or nothing, and no `request`. Returns the affected rows (1 for a new record, 2 for a changed one), or -1.
int saveInterruptions(const QSqlDatabase &db, const char *label, const QVector<InterruptionRecord> &records);

/// Sets the columns that the map names in the unlocked record with the map's "id", which must be the owner's when one
/// is given. True when the row changed.
bool updateInterruption(const QSqlDatabase &db, const char *label, const QVariantMap &columns,
                        std::optional<uint> owner = std::nullopt);
