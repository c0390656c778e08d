/*
 * Fills a selection list with the branches that a login may see and puts the master group before
 * each name when it is displayed. The setters only store their values, except setFilterMgId(),
 * which by default also runs refresh(); the database and the login therefore have to be set first.
 */
#include "combomodelbranches.h"

#include "selectionlist.h"
#include "sql.h"

#include <QSqlRecord>

ComboModelBranches::ComboModelBranches(QObject *parent)
    : QSqlQueryModel(parent)
    , allText(tr("- bez strediska -"))
{}

void ComboModelBranches::setFilterMgId(const uint &mgId, bool refreshNow)
{
    // The new id is stored even without a refresh. A later call with the same id then counts as no
    // change, so the caller has to run refresh() himself.
    if (std::exchange(filterMgId, mgId) != mgId && refreshNow)
        refresh();
}

void ComboModelBranches::refresh()
{
    // The first value is the filter: 0 is in the list (0, b.mgid) for every branch, while 5 is
    // only there for branches of master group 5.
    QString statement = "SELECT b.name, b.bid, b.mgid, m.name AS master FROM branches b "
                        "LEFT JOIN mastergroups m ON m.mgId = b.mgid WHERE ? IN (0, b.mgid) AND b.bid IN ";
    statement += loginData.isAdmin ? "(SELECT bid FROM bradm WHERE aid = ?)" : "(SELECT bid FROM brape WHERE uid = ?)";
    // The values follow the order of the question marks: filter, login id, and then the text of
    // the "all" row.
    QVariantList values{filterMgId, loginData.id};
    if (showAll) {
        statement += " UNION SELECT ?, 0, 0, ''";
        values.append(allText);
    }
    setQuery(Sql(db, "ComboModelBranches::refresh():").execWith(statement + " ORDER BY name", values).query());
}

QVariant ComboModelBranches::data(const QModelIndex &index, int role) const
{
    if (!isRecordText(index, role, showAll))
        return QSqlQueryModel::data(index, role);
    // Not record(row), which would ask this function again.
    const QVariant master = QSqlQueryModel::data(index.siblingAtColumn(record().indexOf("master")));
    // A branch without a master group has NULL here from the LEFT JOIN, for which toBool() is
    // false.
    return QString("[%1] %2").arg(master.toBool() ? master.toString() : tr("- žiadna -"),
                                  QSqlQueryModel::data(index).toString());
}

int ComboModelBranches::indexByBranchID(uint bid) const
{
    return rowWithId(*this, "bid", bid);
}
