// What PlanModel answers for the day columns.

#include "planmodel.h"

#include <QFont>

namespace {

// Factors of QColor::darker()
constexpr int evenRowShade = 110;
constexpr int evenRowStateShade = 120;
constexpr int outsidePeriodShade = 150;
// A factor below 100 makes darker() lighten the colour.
constexpr int earlierTextShade = 75;

// Absence shortcuts longer than this are drawn in the smaller font.
constexpr int longestPlainShortcut = 2;
constexpr int longShortcutPoints = 8;

/// The key of the day's colour in the legend; empty for an ordinary day.
QString stateOf(const DayInfo &day)
{
    // The first match wins, so a holiday outside employment is gray and an uncalculated day hides
    // its planning error.
    if (!day.inEmployment)
        return QStringLiteral("gray");
    if (day.regState)
        return QStringLiteral("regstate");
    if (day.isUncalculated())
        return QStringLiteral("unactive");
    if (day.planError)
        return QStringLiteral("error");
    // The holiday flag only chooses the colour of a free day; a holiday that is worked goes on to
    // the tests below.
    if (day.freeDay)
        return day.holiday ? QStringLiteral("holiday") : QStringLiteral("free");
    if (day.past && day.isUnfinished())
        return QStringLiteral("red");
    // From today on, this marks a day that lacks time and has neither a plan nor an absence
    // shortcut.
    if (!day.past && !day.hasPlan && day.negativeDiff && day.interShortcut.isEmpty())
        return QStringLiteral("orange");
    return {};
}

QVariant remarkOn(const DayInfo &day)
{
    if (!day.inEmployment)
        return PlanModel::tr("mimo pracovný pomer");
    if (day.regState)
        return day.regStateText;
    // Being uncalculated is not tested here, so such a day still tells its planning error although
    // its colour does not.
    return day.planError ? day.planErrorText : QVariant();
}

} // namespace

QVariant PlanModel::dayData(int row, int day, int role, const QVariant &base) const
{
    static const DayInfo released;
    const QVector<DayInfo> &days = cells[row];
    // A released row has an empty vector, so its days read from the shared empty record.
    const DayInfo &cell = day < days.size() ? days[day] : released;
    // Answered before the date check, so that cells without a record are still painted.
    if (role == Qt::BackgroundRole)
        return dayBackground(cell, row % 2 == 0, base);
    if (cell.date == 0)
        return {};

    switch (role) {
    case Qt::DisplayRole:
        return dayText(cell);
    case Qt::DecorationRole:
        return cell.sectionColor.isValid() || cell.hasRequest ? dayIcon(cell) : QVariant();
    case Qt::ToolTipRole:
        return remarkOn(cell);
    case Qt::FontRole:
        if (cell.interShortcut.size() > longestPlainShortcut) {
            // Starts from the person cell's font, so the bold of the chosen group survives the
            // smaller size.
            auto font = data(index(row, PM_COL_PERSON), Qt::FontRole).value<QFont>();
            font.setPointSize(longShortcutPoints);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int((cell.sectionColor.isValid() ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // An invalid colour becomes an empty value, which leaves the view its own text colour.
        if (const QColor color = dayForeground(cell, base); color.isValid())
            return color;
        return {};
    case DateRole:
        return cell.date;
    default:
        return {};
    }
}

QString PlanModel::dayText(const DayInfo &day) const
{
    const bool compact = viewMode == DVMode_COMPACT;
    if (!day.inEmployment)
        return QStringLiteral("--");
    if (day.regState)
        return QStringLiteral("-");
    if (!day.interShortcut.isEmpty())
        return compact ? day.interShortcut : day.firstInter;

    // A past day without a plan still shows its shift, provided it is finished and calculated.
    const bool workedAShift = day.past && !day.isUnfinished() && !day.isUncalculated() && day.shift != 0;
    return day.hasPlan || workedAShift ? day.shiftString(compact) : QStringLiteral("");
}

QColor PlanModel::dayBackground(const DayInfo &day, bool evenRow, const QVariant &base) const
{
    const auto state = colors.constFind(stateOf(day));
    const bool hasState = state != colors.cend();
    // The state's colour comes first, then the given base, then white.
    QColor color = hasState ? state->color : base.isValid() ? base.value<QColor>() : QColor(Qt::white);
    if (evenRow)
        color = color.darker(hasState ? evenRowStateShade : evenRowShade);
    // Shades add up: on an even row, white drops from 255 to about 232, and outside the period
    // further to about 154.
    return day.date < dateFrom || day.date >= dateTo ? color.darker(outsidePeriodShade) : color;
}

/// Invalid for the ordinary colour of text.
QColor PlanModel::dayForeground(const DayInfo &day, const QVariant &base) const
{
    constexpr QColor pastText(0xAA, 0xAA, 0xAA);

    QColor color;
    if (day.regState && day.inEmployment)
        color = QColorConstants::Svg::silver;
    else if (day.isUncalculated() || day.planError || !day.inEmployment)
        color = Qt::white;
    else if (day.past)
        color = pastText;
    else if (base.isValid())
        color = base.value<QColor>();
    // Only days before the period change: the past gray of 170 rises to about 226. Later days keep
    // their colour.
    return color.isValid() && day.date < dateFrom ? color.darker(earlierTextShade) : color;
}
