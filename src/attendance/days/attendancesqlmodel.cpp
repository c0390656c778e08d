/*
 * Loads one person's days of a range and keeps them twice: as the query of the base model, which
 * gives the columns and raw values, and as AttendanceDay rows, from which the cells are presented.
 * The database, person and range must be set before refresh(), which binds them. The contract and
 * registry periods are set separately and only tested against a day, without a new query.
 */
#include "attendancesqlmodel.h"

#include "sql.h"
#include "tovik.h"

#include <QSqlRecord>

namespace {

/// Selects the columns of AttendanceDay in their order.
constexpr char selectDays[] =
    "SELECT dom, dow, entry, a.leave, total, work, shift, night, vouchers, lunch, diff, saldo, wta, saldo_p, saldo_c, "
    "a.date day, a.ok, hid, "
    "IF(h.localName IS NULL OR h.localName='', h.name, CONCAT_WS('', h.name, ' (', h.localName, ')')) holiday, "
    "a.lock, a.inters, bonus, a.note, a.id, a.freeDay, fond, man, checked, readBegin, "
    "IF(readEnd < readBegin, readEnd + 86400, readEnd) readEnd, flags, wore, manOvertime, acWta "
    "FROM atten a LEFT JOIN holidays h USING(hid) WHERE uid = ? AND a.date >= ? AND a.date < ? ORDER BY a.date";

} // namespace

AttendanceSqlModel::AttendanceSqlModel(QObject *parent)
    : QSqlQueryModel(parent)
    , readinessShortcut(tr("POH"))
{}

void AttendanceSqlModel::setPersonContract(uint begin, uint end)
{
    contractBegin = begin;
    contractEnd = end;
}

void AttendanceSqlModel::setPersonRegistryState(uint begin, uint end, const QString &text)
{
    registryFrom = begin;
    registryTo = end;
    registryText = text;
}

void AttendanceSqlModel::setDaysId(int id)
{
    // The mark can change the colour of any row, so the whole model is reset for the views to ask
    // again.
    beginResetModel();
    daysId = id;
    endResetModel();
}

void AttendanceSqlModel::setHighlightShortcut(const QString &shortcut)
{
    if (shortcut == highlightShortcut)
        return;
    beginResetModel();
    highlightShortcut = shortcut;
    endResetModel();
}

void AttendanceSqlModel::refresh()
{
    beginResetModel();
    // Taken anew at each load, since the colours of past and future days are measured against it.
    today = uint(TOVIK::currentMidnight());
    SqlResult result = Sql(db, "AttendanceSqlModel::refresh():").exec(selectDays, uid, from, to);
    rows.clear();
    // The size is -1 when the driver cannot tell it, which would turn into a huge unsigned
    // capacity.
    rows.reserve(qMax(result.query().size(), 0));
    while (result.next())
        rows.emplace_back(result.query());
    setQuery(result.query());
    endResetModel();

    // Before a query is set there are no columns, and setHeader() would loop over nothing.
    setHeader();
    emit refreshed();
}

AttendanceSqlModel::Heading AttendanceSqlModel::heading(Column column)
{
    switch (column) {
    case Column::Dom:
        return {tr("Deň")};
    case Column::Dow:
        return {""};
    case Column::Entry:
        return {tr("Príchod")};
    case Column::Leave:
        return {tr("Odchod")};
    case Column::Total:
        return {tr("Celkom")};
    case Column::Work:
        return {tr("Odprac.")};
    case Column::Shift:
        return {tr("Zmena")};
    case Column::Night:
        return {tr("Nočná")};
    case Column::Vouchers:
        return {tr("SL"), tr("stravných lístkov")};
    case Column::Lunch:
        return {tr("Obed")};
    case Column::Diff:
        return {tr("Rozdiel"), tr("Rozdiel oproti dennému fondu (denné saldo)")};
    case Column::Saldo:
        return {tr("Saldo")};
    case Column::Wta:
        return {tr("KPČ"), tr("Konto pracovného času")};
    case Column::SaldoPaid:
        return {tr("Preplatené"), tr("Preplatený nadčas")};
    case Column::SaldoCancelled:
        return {tr("Zrušené"), tr("Zrušený nadčas")};
    case Column::Inters:
        return {tr("Prerušenia")};
    case Column::Bonus:
        return {tr("Príplatok"), tr("Príplatkový čas")};
    case Column::Note:
        return {tr("Poznámka")};
    default:
        return {AttendanceDay::fieldName(column)};
    }
}

void AttendanceSqlModel::setHeader()
{
    for (int column = 0; column < columnCount(); ++column) {
        const auto [text, toolTip] = heading(Column(column));
        setHeaderData(column, Qt::Horizontal, text);
        if (!toolTip.isEmpty())
            setHeaderData(column, Qt::Horizontal, toolTip, Qt::ToolTipRole);
    }
}

bool AttendanceSqlModel::checkPersonContract(uint day) const
{
    // Both bounds are inclusive: a contract from 100 to 200 covers day 200 but not 201. With an
    // end of 0 it covers every day from 100 on.
    return contractBegin <= day && (day <= contractEnd || contractEnd <= contractBegin);
}

bool AttendanceSqlModel::checkPersonRegistryStatus(uint day) const
{
    // From 100 with an end of 0, day 150 is out of registration. A nonzero end must lie after the
    // begin: from 100 to 100 covers nothing, not even day 100.
    return registryFrom != 0 && registryFrom <= day
           && (registryTo == 0 || (registryFrom < registryTo && day <= registryTo));
}

bool AttendanceSqlModel::checkPersonDates(uint day) const
{
    return checkPersonContract(day) && !checkPersonRegistryStatus(day);
}

QVariant AttendanceSqlModel::getValue(int row, QString fieldName) const
{
    // Calls the base class on purpose, so that the caller gets the stored value and not the text
    // that data() makes of it. An unknown name has the index -1 and gives an invalid value.
    return QSqlQueryModel::data(index(row, record().indexOf(fieldName)));
}
