// What PlanModel answers for the person and fund columns.

#include "fundrecords.h"
#include "html.h"
#include "planmodel.h"
#include "tovik.h"

#include <QBrush>
#include <QFont>

namespace {

constexpr int alignCenter = Qt::AlignCenter;
constexpr int alignRight = Qt::AlignRight | Qt::AlignVCenter;

QString paddedPid(qint64 pid)
{
    // 1007 becomes "001007"; a longer number is not cut.
    constexpr int pidLength = 6;
    return QString::number(pid).rightJustified(pidLength, '0');
}

} // namespace

QVariant PlanModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The columns lie in three blocks: the person's, the funds' up to firstDayCol, then the days'.
    // firstDayCol moves with the number of funds, so day positions are counted from it.
    if (index.column() < firstFundCol)
        return personData(index, role);
    if (index.column() < firstDayCol)
        return fundData(index, role);

    // The query's own value of a day column, its weekday, plays no part in any role.
    QVariant value = dayData(index.row(), index.column() - firstDayCol, role, {});
    // The remark may be empty, yet the tooltip still carries the person's figures.
    if (role == Qt::ToolTipRole)
        return dayToolTip(index.row(), value.toString());
    // dayData() aligns the cells that have a date, so this serves those without one, such as
    // released cells.
    if (role == Qt::TextAlignmentRole && !value.isValid())
        return alignCenter;
    return value;
}

Qt::ItemFlags PlanModel::flags(const QModelIndex &index) const
{
    // Only unlocked day cells can be selected, and no cell is editable here.
    if (index.column() < firstDayCol || getDayInfo(index).locked)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

DayInfo PlanModel::getDayInfo(const QModelIndex &index) const
{
    // Both value() calls fall back to a default when out of range. A person or fund column gives a
    // negative position and so ends up with the empty record too.
    return cells.value(index.row()).value(index.column() - firstDayCol);
}

QString PlanModel::text(int row, PlanModelColumns column) const
{
    // Gives the text as displayed, whereas number() gives the raw value. For PM_COL_RFUND the
    // first is the total for the days to plan, the second the fund of one day.
    return data(index(row, column)).toString();
}

qint64 PlanModel::number(int row, PlanModelColumns column) const
{
    // Goes through data() so that computed sums are included. A value that is not a number counts
    // as 0.
    return data(index(row, column), Qt::EditRole).toLongLong();
}

QVariant PlanModel::personData(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    // The type column keeps its normal font. A planGid of 0 selects no group, so rows without a
    // group do not turn bold.
    if (role == Qt::FontRole && column != PM_COL_TYPE && planGid != 0 && number(row, PM_COL_GID) == planGid) {
        QFont font;
        font.setWeight(QFont::Bold);
        return font;
    }

    switch (column) {
    case PM_COL_PERSON:
        if (role == Qt::ToolTipRole)
            return QString("ID: %1").arg(paddedPid(number(row, PM_COL_PID)));
        if (role == Qt::DecorationRole && number(row, PM_COL_LOCKS) != 0)
            return finalizedIcon;
        break;
    case PM_COL_GRP:
        if (role == Qt::ToolTipRole)
            return groupToolTip(row);
        break;
    case PM_COL_SECTIONS:
        return sectionsData(row, role);
    case PM_COL_TYPE:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return getPersonType(quint8(number(row, PM_COL_TYPE)), role);
        if (role == Qt::TextAlignmentRole)
            return alignCenter;
        break;
    case PM_COL_RFUND:
    case PM_COL_FOND:
    case PM_COL_PLAN:
    case PM_COL_DIFF:
        return sumData(index, role);
    case PM_COL_SEC_IDS:
    case PM_COL_SEC_NAMES:
        // A row without sections looks up position -1, which yields an empty string.
        if (role == Qt::EditRole)
            return (column == PM_COL_SEC_IDS ? sectionIds : sectionNames).value(rowSections.value(row, -1));
        break;
    }
    return queried(index, role);
}

/// What the row query gives, and the sums in the columns that it leaves to them.
QVariant PlanModel::queried(const QModelIndex &index, int role) const
{
    // Only these two roles carry values to replace; the rest go to the base class. The raw calls
    // there also keep sumData() from calling itself through data().
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QSqlQueryModel::data(index, role);
    const PlanSums sums = rowSums.value(index.row());
    switch (index.column()) {
    case PM_COL_DAYS:
        return sums.days;
    case PM_COL_FOND:
        return sums.fund;
    case PM_COL_PLAN:
        return sums.plan;
    case PM_COL_LOCKS:
        return sums.locks;
    case PM_COL_OFF_DAYS:
        return sums.offDays;
    case PM_COL_NO_DIFF_DAYS:
        return sums.noDiffDays;
    case PM_COL_NUM_HOLIDAYS:
        return sums.numHolidays;
    default:
        return QSqlQueryModel::data(index, role);
    }
}

QVariant PlanModel::sectionsData(int row, int role) const
{
    // For a row without sections, -1 makes the lookups below return empty strings.
    const int entry = rowSections.value(row, -1);
    switch (role) {
    case Qt::DecorationRole:
        return sectionsIcon(sectionColors.value(entry));
    case Qt::ToolTipRole:
        return sectionNames.value(entry).replace(',', ", ");
    // The colours serve as the raw value. Nothing is returned for DisplayRole, so the column shows
    // just the icon.
    case Qt::EditRole:
        return sectionColors.value(entry);
    default:
        return {};
    }
}

/// The reference fund, the fund, the plan and their difference. A group's reference fund, where it has one, is what
/// the plan is measured against.
QVariant PlanModel::sumData(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    const auto refFund = [&] { return number(row, PM_COL_RFUND); };

    if (role == Qt::TextAlignmentRole)
        return alignRight;
    if (role == Qt::DisplayRole) {
        // The difference exists in no query column and is computed under EditRole. The other
        // columns are read through queried(), so the fund shown is the sum of the daily funds. For
        // the reference fund this is one day's value, used to test for zero before referenceFund()
        // multiplies it.
        const qint64 seconds =
            column == PM_COL_DIFF ? number(row, PM_COL_DIFF) : queried(index, Qt::EditRole).toLongLong();
        if (seconds == 0)
            return QString("");
        return TOVIK::tsToTimeString(column == PM_COL_RFUND ? referenceFund(row) : seconds);
    }
    if (role == Qt::ToolTipRole && column == PM_COL_RFUND) {
        return fillHtml(tr("Pracovných dní: <b>%1</b><br />Sviatkov: <b>%2</b><br />Dní pre plánovanie: <b>%3</b> "),
                        workdaysCount, holidaysCount, daysForPlanning(row))
            .toString();
    }
    if (role == Qt::ToolTipRole && column == PM_COL_FOND)
        return tr("Naplánovaných pracovných dní: %1").arg(number(row, PM_COL_DAYS));
    // With a reference fund of 28800 seconds a day and 20 working days, the raw value is 576000.
    if (role == Qt::EditRole && column == PM_COL_FOND && refFund() != 0)
        return refFund() * number(row, PM_COL_DAYS);
    // Example: 28800 seconds a day over 21 days to plan make 604800; a plan of 590400 then gives
    // -14400, four hours short. Without a reference fund the sum of the daily funds takes its
    // place. None of the columns read here asks for the difference, so the recursion ends.
    if (role == Qt::EditRole && column == PM_COL_DIFF)
        return number(row, PM_COL_PLAN) - (refFund() != 0 ? referenceFund(row) : number(row, PM_COL_FOND));
    return queried(index, role);
}

QVariant PlanModel::fundData(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return alignRight;
    // Under EditRole this hands out the fund's id, not the balance, which is what stored() and the
    // lookup below rely on.
    if (role != Qt::DisplayRole && role != Qt::ForegroundRole)
        return QSqlQueryModel::data(index, role);

    const uint fid = stored(index.row(), index.column()).toUInt();
    // A person or fund without a record has balance 0.
    const int balance = fundStatuses.value(uint(number(index.row(), PM_COL_UID))).value(fid);
    if (role == Qt::DisplayRole)
        return FundRecord::shownBalance(balance, fundUnits.value(fid));
    // Red needs both a negative balance and a fund flagged noNegative; other funds may go below
    // zero unmarked.
    return balance < 0 && fundNoNegative.value(fid) ? QVariant(QBrush(Qt::red)) : QVariant();
}

/// A group that works or is paid on holidays plans those too, except for the days on which the person is away.
qint64 PlanModel::daysForPlanning(int row) const
{
    // One of the two flags is enough; with neither, days away are not subtracted.
    if (number(row, PM_COL_HOLIDAY) == 0 && number(row, PM_COL_HAWD) == 0)
        return workdaysCount;
    // With 20 workdays, 2 holidays on weekdays and 1 day away this gives 21. Holidays at weekends
    // are not in the sum.
    return workdaysCount + weekdayHolidaysCount - number(row, PM_COL_OFF_DAYS);
}

qint64 PlanModel::referenceFund(int row) const
{
    // The column holds seconds for one day, so 21 days at 28800 give 604800. A group without a
    // reference fund gives 0.
    return daysForPlanning(row) * number(row, PM_COL_RFUND);
}

QString PlanModel::groupToolTip(int row) const
{
    return fillHtml(tr("Referenčný fond: <b>%1</b><br />Pracovných dní: <b>%2</b><br />Sviatkov: <b>%3</b><br />"
                       "Dní pre plánovanie: <b>%4</b>"),
                    TOVIK::tsToTimeString(referenceFund(row), TOVIK::Minutes), workdaysCount, holidaysCount,
                    daysForPlanning(row))
        .toString();
}

/// What there is to say about the day, above the person's figures.
QString PlanModel::dayToolTip(int row, const QString &dayText) const
{
    // These are the texts the cells display, so a sum of zero leaves its place blank.
    const Markup person =
        fillHtml(tr("<b>[%1] %2</b><br />Stredisko: <b>%3</b><br />Skupina: <b>%4</b><br />Referenčný fond: <b>%5</b>"
                    "<br />Fond: <b>%6</b><br />Plán: <b>%7</b><br />Rozdiel: <b>%8</b>"),
                 text(row, PM_COL_PID), text(row, PM_COL_PERSON), text(row, PM_COL_BRANCH), text(row, PM_COL_GRP),
                 text(row, PM_COL_RFUND), text(row, PM_COL_FOND), text(row, PM_COL_PLAN), text(row, PM_COL_DIFF));
    return (dayText.isEmpty() ? person : fillHtml("%1<br /><br />%2", dayText, person)).toString();
}

QVariant PlanModel::getPersonType(quint8 type, int role) const
{
    constexpr int abbreviationLength = 3;
    const QString kind = TOVIK::mEmployments().value(type);
    // A kind "Dohoda" would show as "DOH."; an unknown type stays empty instead of showing a lone
    // full stop.
    if (role == Qt::DisplayRole)
        return kind.isEmpty() ? kind : QString("%1.").arg(kind.left(abbreviationLength).toUpper());
    return role == Qt::ToolTipRole ? QVariant(kind) : QVariant(type);
}

QString PlanModel::getPersonText(uint uid) const
{
    // Somebody in several branches has several rows. One of them is enough, since only the number
    // and the name are taken.
    const int row = uidRows.value(uid, -1);
    if (row < 0)
        return {};
    return QString("[%1] %2").arg(paddedPid(number(row, PM_COL_PID)), text(row, PM_COL_PERSON));
}

QString PlanModel::getFundUnit(quint8 unit)
{
    // The list position is the stored unit: 0 seconds, 1 hours, 2 days. Other values give an empty
    // string.
    return QStringList{tr("sekundy"), tr("hodiny"), tr("dni")}.value(unit);
}
