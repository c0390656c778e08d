/*
 * Sums a person's interruption records by type and offers them as a table model. refresh() builds
 * the statement from the range, the uid and the two switches, then walks the loaded rows once for
 * the totals. data() turns the stored numbers into text whenever a view or page reads them. A
 * changed range or switch has no effect until the next refresh().
 */
#include "intersummodel.h"

#include "pseudointers.h"
#include "sql.h"
#include "tovik.h"

InterSumModel::InterSumModel(bool allIids, QObject *parent)
    : QSqlQueryModel(parent)
    , allIids(allIids)
{}

void InterSumModel::refresh()
{
    // The selected columns have to stay in the order of the Column enum, which addresses them by
    // position. The left join keeps records whose type has no row in inters.
    QString statement = "SELECT i.name interruption, SUM(duration) duration, ad.iid, i.saldo, i.shortcut "
                        "FROM atten_data ad LEFT JOIN inters i ON ad.iid = i.iid WHERE ";
    if (hidePseudoInters)
        statement += "ad.iid < 1000 AND ";
    if (!allIids)
        statement += "ad.iid > 2 AND ";
    statement += "ad.del=0 AND uid=? AND ad.from >= ? AND ad.from < ? "
                 "GROUP BY ad.iid, i.name, i.saldo, i.shortcut ORDER BY ad.iid";
    setQuery(Sql(db, "InterSumModel:").exec(statement, uid, from, to).query());

    // The headers follow setQuery(), because the model refuses a header for a column that it does
    // not have yet.
    setHeaderData(Name, Qt::Horizontal, tr("Prerušenie"));
    setHeaderData(Duration, Qt::Horizontal, tr("Celkový čas"));

    // The sums are unsigned, so a negative total wraps around: -600 is held as 4294966696, and
    // converting it to int gives -600 again.
    totalSum = saldoSum = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const int duration = stored(row, Duration).toInt();
        totalSum += duration;
        if (stored(row, CountsIntoSaldo).toBool())
            saldoSum += duration;
    }
}

QVariant InterSumModel::data(const QModelIndex &index, int role) const
{
    const int column = index.column();
    if (role == Qt::TextAlignmentRole && column == Duration)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::DisplayRole && column == Duration)
        return TOVIK::tsToTimeString(stored(index.row(), Duration).toLongLong());
    // Types from unrecogInter upwards get their name and shortcut from functions, the others from
    // the joined inters row.
    if (role == Qt::DisplayRole && (column == Name || column == Shortcut)) {
        const uint iid = stored(index.row(), Iid).toUInt();
        if (iid >= unrecogInter)
            return column == Name ? getPseudoInterName(iid) : getPseudoInterShortcut(iid);
    }
    return QSqlQueryModel::data(index, role);
}
