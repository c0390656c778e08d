/*
 * Reads the newest balance stored for a person and fund up to a month into a query model, and
 * words it for a view and for plain text. refresh() runs the query and must come before the reads.
 * Its select list has to keep the order of the Column enum, because the rows are addressed by
 * those numbers. data() and getStatusText() share the same helpers, so a table cell and a form
 * text show a balance alike.
 */
#include "fundsstatusmodel.h"

#include "fundrecords.h"
#include "idlist.h"
#include "sql.h"
#include "storedvalue.h"

#include <QBrush>

FundsStatusModel::FundsStatusModel(QObject *parent)
    : QSqlQueryModel(parent)
{}

/// A fund that starts each year anew has nothing left of a balance stored before January of the month's year.
void FundsStatusModel::refresh()
{
    const QList<uint> people = uid != 0 ? QList<uint>{uid} : idsFromText(restrictedUids);
    // Integer division drops the month: 202405 gives 202401. For a fund that starts anew, a
    // balance stored in 202312 then reads as 0, while one from 202402 keeps its value.
    const uint january = month / 100 * 100 + 1;
    // The join with the latest month lets an older balance stand for the month asked for: with
    // rows for 202401 and 202403, month 202405 shows the one of 202403. A fund whose first row
    // comes later than the month is left out.
    const SqlResult balances =
        Sql(db, "FundsStatusModel - SQL ERROR:")
            .exec(
                "SELECT i.name inter, IF(f.annulYearly AND s.month < ?, 0, s.value) value, f.unit, s.id, f.iid, "
                "f.fid, f.info, f.noNegative FROM funds_status s "
                "JOIN funds f ON s.fid = f.fid JOIN inters i ON f.iid = i.iid "
                "JOIN (SELECT uid, fid, MAX(month) month FROM funds_status WHERE uid IN (?) AND month <= ? GROUP BY uid, fid) "
                "  latest ON latest.uid = s.uid AND latest.fid = s.fid AND latest.month = s.month "
                "WHERE ? = 0 OR f.iid = ? ORDER BY f.iid, s.uid",
                january, people, month, iid, iid);
    setQuery(balances.query());

    setHeaderData(Inter, Qt::Horizontal, tr("Fond"));
    setHeaderData(Value, Qt::Horizontal, tr("Hodnota"));
    setHeaderData(Unit, Qt::Horizontal, tr("Jednotka"));
}

QVariant FundsStatusModel::data(const QModelIndex &index, int role) const
{
    const int column = index.column();
    if (role == Qt::DisplayRole && column == Value)
        return displayedValue(index.row());
    if (role == Qt::DisplayRole && column == Unit)
        return displayedUnit(index.row());
    // The test looks at the row alone, so every cell of an overdrawn fund turns red, not just its
    // balance.
    if (role == Qt::ForegroundRole && isOverdrawn(index.row()))
        return QBrush(Qt::red);
    if (role == Qt::TextAlignmentRole && (column == Value || column == Unit))
        return int((column == Value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return QSqlQueryModel::data(index, role);
}

QString FundsStatusModel::getStatusText(QColor *color, int row, uint *rowIid) const
{
    if (!stored(row, Info).toBool())
        return {};
    // Without a red brush the variant is empty and converts to a default QBrush, whose colour is
    // black, so the caller gets a usable colour either way.
    if (color)
        *color = data(index(row, Value), Qt::ForegroundRole).value<QBrush>().color();
    if (rowIid)
        *rowIid = stored(row, Iid).toUInt();
    return QString("%1 (%2)").arg(displayedValue(row).toString(), displayedUnit(row).toString());
}

int FundsStatusModel::getStatusValue() const
{
    return stored(0, Value).toInt();
}

bool FundsStatusModel::getNoNegative() const
{
    return stored(0, NoNegative).toBool();
}

QVariant FundsStatusModel::stored(int row, Column column) const
{
    return storedValue(*this, row, column);
}

QVariant FundsStatusModel::displayedValue(int row) const
{
    const QVariant value = stored(row, Value);
    const QVariant shown = FundRecord::shownBalance(value.toInt(), stored(row, Unit).toUInt());
    // Where shownBalance() has no valid answer for the unit, the stored number is shown as it is.
    return shown.isValid() ? shown : value;
}

QVariant FundsStatusModel::displayedUnit(int row) const
{
    QVariant unit = stored(row, Unit);
    switch (unit.toUInt()) {
    case FundRecord::Seconds:
        return tr("sekundy");
    case FundRecord::Hours:
        return tr("hodiny");
    case FundRecord::Days:
        return tr("dni");
    default:
        return unit;
    }
}

bool FundsStatusModel::isOverdrawn(int row) const
{
    // A balance of exactly 0 is not overdrawn, and a fund without the noNegative flag may show -5
    // in the usual colour.
    return stored(row, Value).toInt() < 0 && stored(row, NoNegative).toBool();
}
