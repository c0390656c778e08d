#pragma once

#include "grouprecord.h"
#include "interruptattributes.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QUrl>
#include <QVariant>

class QSettings;

/// Readers of the master data, and the upkeep of an installation. Nothing is cached. A failed statement is logged and
/// gives the same empty result as a missing row.
class DBHelper
{
public:
    DBHelper() = delete;

    /// The connection of all operations. Each thread has its own, see initialConnection().
    static thread_local QSqlDatabase database;

    // Master data

    /// The group `id` or, with `byUid`, the group of person `id` in a month (0 for the current one).
    static GroupRecord loadGroup(uint id, bool byUid = false, uint month = 0);
    /// The group of each person in a month (0 for the current one), as loadGroup() by uid gives it, in a few statements
    /// for all of them: each group is read once. A person who is not found is missing.
    static QHash<uint, GroupRecord> loadGroupsOfPeople(const QList<uint> &uids, uint month = 0);
    /// Replaces the map's content with all interruption types, by id.
    static void loadInterruptAttributes(QMap<uint, InterruptAttributes> &attributes);
    /// Whether the type has a fund that must not go negative.
    static bool getNoNegaive4Inter(uint iid);
    /// Whether the person's branch admits a requestable absence only through a request.
    static bool getOnlyRequest4Person(uint uid);
    /// The reference day fund of the person's own group; 0 without one.
    static uint getRefFund(uint uid);
    /// Replaces the set's content with the types that can be requested.
    static void loadRequestIIDs(QSet<uint> &iids);
    /// "D = Dovolenka, ..." for all shortcuts.
    static QString getIntersLegend();

    // Upkeep

    static const QString TOVIKDB_DEFAULT_DB;
    static const QString TOVIKDB_DEFAULT_USER;
    static QString TOVIKDB_DEFAULT_PASS(); ///< a setting of the installation

    static void setTOVIKDBConnection(QSqlDatabase *db, QSettings *settings);
    /// Stores user and password only where they differ from the defaults. A file that gets a password is readable by
    /// its owner alone.
    static void saveTOVIKDBConnection(QSettings *settings, const QString &host, quint16 port, const QString &dbName,
                                      const QString &user, const QString &password);
    /// Clears the attendance before a moment. The steps that succeeded stay done when a later one fails.
    static bool deleteTestingData(int ts);
    /// Invalid after a failure; the day of the epoch for a country without holidays.
    static QDate getLastHolidayDate(const QString &country);
    /// Returns how many of the maps were inserted, or -1 when the table takes none.
    static int importHolidays(const QVariantList &holidays);
    /// The public address of Tovik Web; empty when no host is set. Points GlobalSettings at `database`.
    static QUrl getTovikWebUrl();
    /// An interruption record by column name.
    static QVariantMap loadAttenData(uint id);
};
