// Loading the rows of PlanModel: the people with their sums and sections.

#include "logininfo.h"
#include "planmodel.h"
#include "sql.h"

/// Joins the group "g" to the person "p".
QString PlanModel::groupJoin() const
{
    if (!useGroupsPlan)
        return "LEFT JOIN `groups` g ON g.gid = p.gid";
    return QString(
               "LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = %1 LEFT JOIN `groups` g ON g.gid = gm.gid")
        .arg(month);
}

/// The sums of the period for each person who passes the filters. A day whose `ok` is above 31 lies outside the
/// employment or the registration. Deleted plan rows count here, though the day cells do not show them.
QString PlanModel::sumsQuery(bool byMonth) const
{
    QStringList conditions{"p.status = 1"};
    conditions += byMonth ? QString("a.month = %1").arg(month)
                          : QString("a.date >= %1 AND a.date < %2").arg(dateFrom).arg(dateTo);
    if (groupID != 0)
        conditions += QString("g.gid = %1").arg(groupID);
    if (filterDepart != 0)
        conditions += QString("p.did = %1").arg(filterDepart);
    if (restrictedAid > LoginInfo::supervisorAid)
        conditions += QString("p.uid IN (SELECT uid FROM admins_people WHERE aid = %1)").arg(restrictedAid);

    return QString(R"(
        SELECT a.uid, SUM(a.fond) fond, SUM(a.lock) locks,
            SUM(IF(a.ok > 31, 0, IFNULL(pl.fond, 0))) plan,
            COUNT(IF(NOT a.freeDay AND IFNULL(pl.fond, 1) != 0 AND a.ok <= 31, 1, NULL)) days,
            COUNT(IF(IF(a.ok > 31, a.dow < 6, a.hid AND a.freeDay AND (g.HAWD OR g.holiday) IS NOT TRUE), 1, NULL)) offDays,
            COUNT(IF(a.fond != 0 AND a.diff = 0 AND a.work = 0, 1, NULL)) noDiffDays,
            COUNT(IF(a.freeDay AND a.hid AND IFNULL(pl.fond, 0) = 0 AND a.fond = 0 AND g.holiday AND NOT g.HAWD,
                     1, NULL)) numHolidays
        FROM people p %1
        JOIN atten a ON a.uid = p.uid
        LEFT JOIN plan pl ON pl.uid = a.uid AND pl.day = a.date
        WHERE %2
        GROUP BY a.uid)")
        .arg(groupJoin(), conditions.join(" AND "));
}

/// The branches join the finished sums, and each only once: somebody who came back to a branch has two memberships.
void PlanModel::loadRows(bool byMonth, const QString &fundItems)
{
    const QString branchFilter = branchId != 0 ? QString("WHERE m.bid = %1").arg(branchId) : QString();
    const QString statement = QString(R"(
        SELECT p.pid, CONCAT_WS(' ', p.surname, p.name) person, b.name branch, g.name grp, NULL sections, g.gid,
            s.days, p.type, IF(g.refFund, g.refFundValue, 0) refFund, s.fond, s.plan, NULL diff, s.uid, p.begin, p.end,
            s.locks, p.did, NULL secIds, NULL secNames, g.holiday, g.HAWD, p.rsBegin, p.rsEnd, p.rsText, s.offDays,
            s.noDiffDays, s.numHolidays, hb.onlyRequest, %1 %2
        FROM (%3) s
        JOIN people p ON p.uid = s.uid %4
        LEFT JOIN (SELECT DISTINCT uid, bid FROM brape) m ON m.uid = p.uid
        LEFT JOIN branches b ON b.bid = m.bid
        LEFT JOIN branches hb ON hb.bid = p.bid
        %5
        ORDER BY b.name, g.name, p.surname, p.name, p.uid)")
                                  .arg(fundItems, dayColumns.join(','), sumsQuery(byMonth), groupJoin(), branchFilter);
    setQuery(Sql(db, "PlanModel::refresh() [main query]:").exec(statement).query());

    uidRows.clear();
    for (int row = 0; row < rowCount(); ++row)
        uidRows.insert(stored(row, PM_COL_UID).toUInt(), row);
}

/// A person may work in the sections for which one of their branches asks an attribute that they still hold.
void PlanModel::loadSections()
{
    sectionUids.clear();
    sectionColors.clear();
    sectionIds.clear();
    sectionNames.clear();
    rowSections.clear();
    if (uidRows.isEmpty())
        return;

    SqlResult person = Sql(db, "PlanModel::refresh() [sections]:")
                           .exec(R"(
        SELECT m.uid, GROUP_CONCAT(DISTINCT s.color ORDER BY s.secid) colors,
            GROUP_CONCAT(DISTINCT s.secid ORDER BY s.secid) ids, GROUP_CONCAT(DISTINCT s.name ORDER BY s.secid) names
        FROM brape m
        JOIN people_attr pa ON pa.uid = m.uid AND (pa.expiration IS NULL OR pa.expiration > UNIX_TIMESTAMP())
        JOIN bas ON bas.bid = m.bid AND bas.attrid = pa.attrid
        JOIN sections s ON s.secid = bas.secid
        WHERE m.uid IN (?)
        GROUP BY m.uid)",
                                 uidRows.uniqueKeys());
    while (person.next()) {
        const uint uid = person.value("uid").toUInt();
        for (const int row : uidRows.values(uid))
            rowSections[row] = sectionUids.size();
        sectionUids.append(uid);
        sectionColors.append(person.value("colors").toString());
        sectionIds.append(person.value("ids").toString());
        sectionNames.append(person.value("names").toString());
    }
}
