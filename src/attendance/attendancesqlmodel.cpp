/*
 * Loads one person's attendance days for a range of dates and keeps them twice: as typed rows and
 * as the query of the base class. refresh() fills both from one result, so a row number means the
 * same day in each. The date checks tell whether a day lies within the contract and outside the
 * registry state, using limits given through the setters.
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
    // Nothing is signalled here, so views take up new limits only when they next read the cells.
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
    beginResetModel();
    daysId = id;
    endResetModel();
}

void AttendanceSqlModel::setHighlightShortcut(const QString &shortcut)
{
    // A reset makes views drop their selection and read every cell again, so it is skipped when
    // nothing changes.
    if (shortcut == highlightShortcut)
        return;
    beginResetModel();
    highlightShortcut = shortcut;
    endResetModel();
}

void AttendanceSqlModel::refresh()
{
    // The typed rows and the base query both change inside one reset, so views do not meet new
    // rows beside an old query.
    beginResetModel();
    today = uint(TOVIK::currentMidnight());
    // The values are bound in the order of the question marks. `from` is included and `to` is not,
    // so `to` is the day after the last one wanted.
    SqlResult result = Sql(db, "AttendanceSqlModel::refresh():").exec(selectDays, uid, from, to);
    rows.clear();
    // size() is -1 when the driver cannot tell the number of rows, and reserve() must not get
    // that.
    rows.reserve(qMax(result.query().size(), 0));
    while (result.next())
        rows.emplace_back(result.query());
    setQuery(result.query());
    endResetModel();

    // setHeaderData() refuses columns that the model does not have, so the headings follow the
    // query that brings the columns.
    setHeader();
    emit refreshed();
}

void AttendanceSqlModel::setHeader()
{
    const struct
    {
        Column column;
        QString text;
        QString toolTip = {};
    } headers[] = {
        {Column::Dom, tr("Deň")},
        {Column::Dow, ""},
        {Column::Entry, tr("Príchod")},
        {Column::Leave, tr("Odchod")},
        {Column::Total, tr("Celkom")},
        {Column::Work, tr("Odprac.")},
        {Column::Shift, tr("Zmena")},
        {Column::Night, tr("Nočná")},
        {Column::Vouchers, tr("SL"), tr("stravných lístkov")},
        {Column::Lunch, tr("Obed")},
        {Column::Diff, tr("Rozdiel"), tr("Rozdiel oproti dennému fondu (denné saldo)")},
        {Column::Saldo, tr("Saldo")},
        {Column::Wta, tr("KPČ"), tr("Konto pracovného času")},
        {Column::SaldoPaid, tr("Preplatené"), tr("Preplatený nadčas")},
        {Column::SaldoCancelled, tr("Zrušené"), tr("Zrušený nadčas")},
        {Column::Inters, tr("Prerušenia")},
        {Column::Bonus, tr("Príplatok"), tr("Príplatkový čas")},
        {Column::Note, tr("Poznámka")},
    };
    for (const auto &header : headers) {
        setHeaderData(header.column, Qt::Horizontal, header.text);
        if (!header.toolTip.isEmpty())
            setHeaderData(header.column, Qt::Horizontal, header.toolTip, Qt::ToolTipRole);
    }
}

bool AttendanceSqlModel::checkPersonContract(uint day) const
{
    // The end day itself still counts. An end that is not after the beginning means an open
    // contract: with 1000 and 0 the day 5000 passes, with 1000 and 2000 it does not.
    return contractBegin <= day && (day <= contractEnd || contractEnd <= contractBegin);
}

bool AttendanceSqlModel::checkPersonRegistryStatus(uint day) const
{
    // Here a beginning of 0 means that there is no registry state, and only an end of 0 leaves it
    // open. Unlike with the contract, another end that is not after the beginning matches no day.
    return registryFrom != 0 && registryFrom <= day
           && (registryTo == 0 || (registryFrom < registryTo && day <= registryTo));
}

bool AttendanceSqlModel::checkPersonDates(uint day) const
{
    return checkPersonContract(day) && !checkPersonRegistryStatus(day);
}

QVariant AttendanceSqlModel::getValue(int row, QString fieldName) const
{
    // Calls the base class by name to get the value as the query holds it. The name is a column or
    // alias of the query, such as "day" or "holiday"; an unknown one gives an invalid QVariant.
    return QSqlQueryModel::data(index(row, record().indexOf(fieldName)));
}
