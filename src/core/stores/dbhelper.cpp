#include "dbhelper.h"

#include "connection.h"
#include "pseudointers.h"
#include "sql.h"

#include <QObject>

thread_local QSqlDatabase DBHelper::database = initialConnection();

namespace {

constexpr char groupLabel[] = "DBHelper::loadGroup [gid] ERROR:\n";

/// The group that the plan of groups, when it is switched on, gives the person %1 from the month %2 on.
constexpr char plannedGroupStatement[] =
    "SELECT gp.gid FROM groups_plan gp WHERE (SELECT value FROM vars WHERE name = 'groupsPlanEnabled' LIMIT 1) "
    "AND gp.uid = %1 AND gp.since <= %2 ORDER BY gp.since DESC LIMIT 1";
constexpr char currentMonth[] = "DATE_FORMAT(NOW(), '%Y%m')";

/// The group that the plan of groups, when it is switched on, gives the person in a month; else 0.
uint plannedGroup(uint uid, uint month)
{
    const QString statement = QString(plannedGroupStatement).arg("?", QString("IF(? = 0, %1, ?)").arg(currentMonth));
    return Sql(DBHelper::database, groupLabel).value(statement, uid, month, month).toUInt();
}

SqlResult selectGroup(uint id, bool byUid, uint month)
{
    const Sql sql(DBHelper::database, "DBHelper::loadGroup [groups] ERROR:\n");
    const uint gid = byUid ? plannedGroup(id, month) : id;
    if (byUid && !gid)
        return sql.exec("SELECT * FROM `groups` WHERE gid = (SELECT gid FROM people WHERE uid = ? LIMIT 1)", id);
    return sql.exec("SELECT * FROM `groups` WHERE gid = ?", gid);
}

QMap<QString, ShiftRecord> loadShifts(const GroupRecord &group)
{
    const char *statement = group.type ? "SELECT * FROM shifts WHERE gid = ? AND dow > 0 ORDER BY dow, shift"
                                       : "SELECT * FROM shifts WHERE gid = ? AND dow = 0 ORDER BY shift";
    const Sql sql(DBHelper::database, "DBHelper::loadGroup() ERROR:\n");
    QMap<QString, ShiftRecord> shifts;
    for (SqlResult row = sql.exec(statement, group.gid); row.next();) {
        const ShiftRecord shift = ShiftRecord::fromRow(row);
        shifts.insert(shift.key(), shift);
    }
    return shifts;
}

} // namespace

GroupRecord DBHelper::loadGroup(uint id, bool byUid, uint month)
{
    SqlResult row = selectGroup(id, byUid, month);
    if (!row.next())
        return {};
    GroupRecord group = GroupRecord::fromRow(row);
    if (group.shifts)
        group.shiftMap = loadShifts(group);
    return group;
}

QHash<uint, GroupRecord> DBHelper::loadGroupsOfPeople(const QList<uint> &uids, uint month)
{
    if (uids.isEmpty())
        return {};
    const QString planned = QString(plannedGroupStatement).arg("p.uid", month ? QString::number(month) : currentMonth);
    SqlResult row =
        Sql(database, groupLabel)
            .exec("SELECT p.uid, IFNULL(NULLIF((" + planned + "), 0), p.gid) FROM people p WHERE p.uid IN (?)", uids);
    QHash<uint, GroupRecord> byGid;
    QHash<uint, GroupRecord> groups;
    while (row.next()) {
        const uint gid = row.value(1).toUInt();
        if (!byGid.contains(gid))
            byGid.insert(gid, loadGroup(gid));
        groups.insert(row.value(0).toUInt(), byGid.value(gid));
    }
    return groups;
}

void DBHelper::loadInterruptAttributes(QMap<uint, InterruptAttributes> &attributes)
{
    attributes.clear();
    const Sql sql(database, "DBHelper::loadInterruptAttributes() ERROR:\n");
    for (SqlResult row = sql.exec("SELECT * FROM inters"); row.next();)
        attributes.insert(row.value("iid").toUInt(), InterruptAttributes::fromRow(row));
}

bool DBHelper::getNoNegaive4Inter(uint iid)
{
    return Sql(database, "DBHelper::getNoNegaive4Inter() ERROR:\n")
        .value("SELECT noNegative FROM funds WHERE iid = ?", iid)
        .toBool();
}

bool DBHelper::getOnlyRequest4Person(uint uid)
{
    return Sql(database, "DBHelper::getOnlyRequest4Person() ERROR:\n")
        .value("SELECT b.onlyRequest FROM people p LEFT JOIN branches b USING (bid) WHERE p.uid = ?", uid)
        .toBool();
}

uint DBHelper::getRefFund(uint uid)
{
    return Sql(database, "DBHelper::dbGetRefFund() SQl ERROR:")
        .value("SELECT IF(refFund = 1, refFundValue, 0) FROM `groups` "
               "WHERE gid = (SELECT gid FROM people WHERE uid = ? LIMIT 1)",
               uid)
        .toUInt();
}

void DBHelper::loadRequestIIDs(QSet<uint> &iids)
{
    const QList<uint> list =
        Sql(database, "DBHelper::loadRequestIIDs() ERROR:\n").column<uint>("SELECT iid FROM inters WHERE request");
    iids = {list.begin(), list.end()};
}

QString DBHelper::getIntersLegend()
{
    SqlResult row = Sql(database, "DBHelper::getIntersLegend() SQl ERROR:")
                        .exec("SELECT CONCAT(shortcut, ' = ', name) FROM inters ORDER BY iid");
    if (!row)
        return {};
    QStringList entries;
    while (row.next())
        entries.append(row.value(0).toString());
    for (const uint iid : pseudoIntersList)
        entries.append(QString("%1 = %2").arg(getPseudoInterShortcut(iid), getPseudoInterName(iid)));
    entries.append(QObject::tr("POH = Pohotovosť"));
    return entries.join(", ");
}
