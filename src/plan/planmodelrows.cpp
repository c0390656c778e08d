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

/// The people who pass the filters, as conditions on the person "p" and the group "g" of groupJoin(). The branch
/// filter stands apart, for it chooses among a person's rows.
QString PlanModel::peopleConditions() const
{
    QStringList conditions{"p.status = 1"};
    if (groupID != 0)
        conditions += QString("g.gid = %1").arg(groupID);
    if (filterDepart != 0)
        conditions += QString("p.did = %1").arg(filterDepart);
    if (restrictedAid > LoginInfo::supervisorAid)
        conditions += QString("p.uid IN (SELECT uid FROM admins_people WHERE aid = %1)").arg(restrictedAid);
    return conditions.join(" AND ");
}

/// The days of the period, as a condition on the attendance "a". The sums count these.
QString PlanModel::periodCondition(bool byMonth) const
{
    return byMonth ? QString("a.month = %1").arg(month)
                   : QString("a.date >= %1 AND a.date < %2").arg(dateFrom).arg(dateTo);
}

/// A row for each branch of everybody who passes the filters and has a day in the period, and each branch only once:
/// somebody who came back to a branch has two memberships. The sums come from the day cells' rows (loadCells).
void PlanModel::loadRows(bool byMonth, const QString &fundItems)
{
    const QString branchFilter = branchId != 0 ? QString("AND m.bid = %1").arg(branchId) : QString();
    const QString statement = QString(R"(
        SELECT p.pid, CONCAT_WS(' ', p.surname, p.name) person, b.name branch, g.name grp, NULL sections, g.gid,
            NULL days, p.type, IF(g.refFund, g.refFundValue, 0) refFund, NULL fond, NULL plan, NULL diff, p.uid,
            p.begin, p.end, NULL locks, p.did, NULL secIds, NULL secNames, g.holiday, g.HAWD, p.rsBegin, p.rsEnd,
            p.rsText, NULL offDays, NULL noDiffDays, NULL numHolidays, hb.onlyRequest, %1 %2
        FROM people p %3
        LEFT JOIN (SELECT DISTINCT uid, bid FROM brape) m ON m.uid = p.uid
        LEFT JOIN branches b ON b.bid = m.bid
        LEFT JOIN branches hb ON hb.bid = p.bid
        WHERE %4 AND EXISTS (SELECT 1 FROM atten a WHERE a.uid = p.uid AND %5) %6
        ORDER BY b.name, g.name, p.surname, p.name, p.uid)")
                                  .arg(fundItems, dayColumns.join(','), groupJoin(), peopleConditions(),
                                       periodCondition(byMonth), branchFilter);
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
