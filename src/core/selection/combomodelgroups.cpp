/*
 * Fills a selection list with work-time groups and decides after each successful query whether
 * their names need the master group in front. refresh() reads the rows back to set
 * hasMasterGroups, and data() then follows that flag. The database has to be set before the first
 * refresh, which setFilterMgId() may trigger.
 */
#include "combomodelgroups.h"

#include "selectionlist.h"
#include "sql.h"

#include <QSqlRecord>

ComboModelGroups::ComboModelGroups(QObject *parent)
    : QSqlQueryModel(parent)
    , allText(tr("- všetky -"))
{}

void ComboModelGroups::setFilterMgId(const uint &mgId, bool refreshNow)
{
    if (std::exchange(filterMgId, mgId) != mgId && refreshNow)
        refresh();
}

void ComboModelGroups::refresh()
{
    // The marker adds the sort column `srt` only when the "all" row is joined on. That row has 0
    // there and the groups have 1, which keeps it in front whatever its text.
    const QString groups = "SELECT g.name, g.gid, g.parent, m.name AS master%1 FROM `groups` g "
                           "LEFT JOIN mastergroups m ON m.mgId = g.parent WHERE ? IN (0, g.parent) ";
    const Sql sql(db, "ComboModelGroups::refresh():");
    const SqlResult result =
        showAll ? sql.exec(groups.arg(", 1 AS srt") + "UNION SELECT ?, 0, 0, '', 0 ORDER BY srt, master, name",
                           filterMgId, allText)
                : sql.exec(groups.arg("") + "ORDER BY master, name", filterMgId);
    setQuery(result.query());
    if (!result)
        return;

    // Reached only when the query succeeded; after a failure the flag keeps its last value. The
    // loop stops at the first group with a parent and does not run at all under a filter.
    hasMasterGroups = false;
    for (int row = 0; !filterMgId && !hasMasterGroups && row < rowCount(); ++row)
        hasMasterGroups = stored(row, "parent").toUInt() != 0;
}

QVariant ComboModelGroups::data(const QModelIndex &index, int role) const
{
    if (!hasMasterGroups || !isRecordText(index, role, showAll))
        return QSqlQueryModel::data(index, role);
    const int row = index.row();
    const QString master = stored(row, "parent").toUInt() ? stored(row, "master").toString() : tr("- žiadna -");
    return QString("[%1] %2").arg(master, stored(row, "name").toString());
}

int ComboModelGroups::indexByGroupID(uint gid) const
{
    return rowWithId(*this, "gid", gid);
}

QVariant ComboModelGroups::stored(int row, const QString &column) const
{
    // Calls the base class on purpose: data() uses this function, so going through data() could
    // recurse.
    return QSqlQueryModel::data(index(row, record().indexOf(column)));
}
