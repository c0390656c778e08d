// Loading the day cells of PlanModel.

#include "planmodel.h"
#include "pseudointers.h"
#include "sql.h"
#include "tovik.h"

#include <algorithm>
#include <vector>

namespace {

/// The columns of PlanModel::daysStatement().
// clang-format off
enum Column {
    Date, Uid, Total, Shift, Diff, Ok, Holiday, Inters, FreeDay, Lock,
    PlanFund, PlanShift, FlexiEntry, FixedEntry, FixedLeave, FlexiLeave,
    SectionColor,
    InEmployment,
    RegState, RegStateText,
    Month, Fund, DayOfWeek, Work, PlanDeleted, GroupHoliday, GroupHolidaysAreWorkdays
};
// clang-format on

/// The people whose days one statement reads. The driver holds the whole result of a statement, and the days of a
/// month of a few thousand people would take more memory than the cells that they fill and the page together.
constexpr int peoplePerRead = 250;

/// The people's uids, in order and in ranges of at most peoplePerRead of them.
std::vector<std::pair<uint, uint>> uidRanges(QList<uint> uids)
{
    std::sort(uids.begin(), uids.end());
    std::vector<std::pair<uint, uint>> ranges;
    for (int first = 0; first < uids.size(); first += peoplePerRead)
        ranges.emplace_back(uids[first], uids[std::min(first + peoplePerRead, int(uids.size())) - 1]);
    return ranges;
}

std::optional<int> optionalInt(const QVariant &value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

std::optional<bool> optionalBool(const QVariant &value)
{
    return value.isNull() ? std::nullopt : std::optional<bool>(value.toBool());
}

/// A day as the sums take it, with its plan row whether deleted or not.
PlanSums::Day summedDay(const SqlResult &row)
{
    PlanSums::Day day;
    day.fund = row.value(Fund).toInt();
    day.lock = row.value(Lock).toInt();
    day.ok = row.value(Ok).toInt();
    day.dayOfWeek = row.value(DayOfWeek).toInt();
    day.holiday = row.value(Holiday).toUInt() != 0;
    day.freeDay = row.value(FreeDay).toBool();
    day.diff = optionalInt(row.value(Diff));
    day.work = optionalInt(row.value(Work));
    if (const QVariant fund = row.value(PlanFund); !fund.isNull())
        day.planFund = fund.toUInt();
    return day;
}

PlanSums::Group groupOf(const SqlResult &row)
{
    return {optionalBool(row.value(GroupHoliday)), optionalBool(row.value(GroupHolidaysAreWorkdays))};
}

/// The pseudo interruptions, an unknown one, and lunch say nothing about the kind of day.
bool isIgnored(const QString &shortcut)
{
    static const QStringList ignored = [] {
        QStringList shortcuts{"O", getPseudoInterShortcut(pseudoIntersList.last() + 1)};
        for (const uint id : pseudoIntersList)
            shortcuts.append(getPseudoInterShortcut(id));
        return shortcuts;
    }();
    return ignored.contains(shortcut);
}

/// The days repeat a few texts, which they share rather than each holding a copy: the cells of a large grid then lie
/// in their rows' blocks alone.
class SharedTexts
{
public:
    QString operator()(const QString &text) { return *texts.insert(text); }

private:
    QSet<QString> texts;
};

/// Only a finished day that reaches its fund is named after its interruption.
void readInterruption(DayInfo &day, const SqlResult &row, SharedTexts &shared)
{
    if (day.isUnfinished() || day.negativeDiff || row.value(Total).toInt() == 0)
        return;
    const QString inters = row.value(Inters).toString();
    if (const QString shortcut = TOVIK::shortcutFromInters(inters); !isIgnored(shortcut)) {
        day.interShortcut = shared(shortcut);
        day.firstInter = shared(TOVIK::firstInterruption(inters));
    }
}

void readPlan(DayInfo &day, const SqlResult &row, uint dayLength)
{
    day.hasPlan = true;
    day.flexiEntry = row.value(FlexiEntry).toUInt();
    day.fixedEntry = row.value(FixedEntry).toUInt();
    day.fixedLeave = row.value(FixedLeave).toUInt();
    day.flexiLeave = row.value(FlexiLeave).toUInt();
    day.deriveWorkSpan(dayLength);
    day.sectionColor = QColor(row.value(SectionColor).toString());
}

void markPlannedDayOff(DayInfo &day)
{
    day.freeDay = true;
    if (day.interShortcut.isEmpty())
        day.interShortcut = QStringLiteral("PV");
    if (day.firstInter.isEmpty())
        day.firstInter = day.interShortcut;
}

/// All that the row says without its plan.
DayInfo readDay(const SqlResult &row, uint today, SharedTexts &shared)
{
    DayInfo day;
    day.date = row.value(Date).toUInt();
    day.uid = row.value(Uid).toUInt();
    day.shift = quint8(row.value(day.date > today ? PlanShift : Shift).toUInt());
    day.freeDay = row.value(FreeDay).toBool();
    day.holiday = row.value(Holiday).toBool();
    day.ok = quint8(row.value(Ok).toInt());
    day.past = day.date < today;
    day.negativeDiff = row.value(Diff).toInt() < 0;
    day.inEmployment = row.value(InEmployment).toBool();
    day.locked = row.value(Lock).toBool();
    day.regState = row.value(RegState).toBool();
    if (day.regState)
        day.regStateText = shared(row.value(RegStateText).toString());
    readInterruption(day, row, shared);
    return day;
}

} // namespace

/// The midnights of the shown days that a request touches, by person.
QHash<uint, QSet<uint>> PlanModel::loadRequestDays(const DayBounds &bounds) const
{
    QHash<uint, QSet<uint>> days;
    if (!requestsEnabled)
        return days;

    SqlResult request = Sql(db, "PlanModel::refresh() [requests]:")
                            .exec("SELECT uid, `from`, `to` FROM requests "
                                  "WHERE uid IN (?) AND status IN ('N', 'A') AND `from` <= ? AND `to` >= ?",
                                  uidRows.uniqueKeys(), bounds.last(), bounds.first());
    while (request.next()) {
        QSet<uint> &personsDays = days[request.value("uid").toUInt()];
        const uint from = request.value("from").toUInt();
        const uint to = request.value("to").toUInt();
        for (int i = 0; i + 1 < bounds.size(); ++i) {
            if (from < bounds[i + 1] && to >= bounds[i])
                personsDays.insert(bounds[i]);
        }
    }
    return days;
}

/// The days of the people who pass the filters and whose uids lie in a range, in the shown range and in the period,
/// each once: the day cells show them, and the person's sums add them up. The filters select the people by a join, as
/// a list of their ids would leave the key of the days beyond a thousand of them.
QString PlanModel::daysStatement(bool byMonth) const
{
    const QString branchFilter =
        branchId != 0 ? QString("AND EXISTS (SELECT 1 FROM brape m WHERE m.uid = p.uid AND m.bid = %1)").arg(branchId)
                      : QString();
    // The month of a day is the one it is stored with, which only the sums by month read.
    const QString range = byMonth ? QString("(a.date >= ? AND a.date < ? OR %1)").arg(periodCondition(byMonth))
                                  : QString("a.date >= ? AND a.date < ?");
    return QString(R"(
        SELECT a.date, a.uid, a.total, a.shift, a.diff, a.ok, a.hid, a.inters, a.freeDay, a.lock,
            pl.fond plFond, pl.shift plShift, pl.flexi_entry, pl.fixed_entry, pl.fixed_leave, pl.flexi_leave,
            s.color sectColor,
            (p.begin IS NULL OR p.begin <= a.date) AND (p.end IS NULL OR p.end = 0 OR p.end >= a.date) status,
            p.rsBegin IS NOT NULL AND p.rsBegin <= a.date AND (p.rsEnd IS NULL OR p.rsEnd >= a.date) regState,
            p.rsText, a.month, a.fond, a.dow, a.work, pl.del, g.holiday, g.HAWD
        FROM people p %1
        JOIN atten a ON a.uid = p.uid
        LEFT JOIN plan pl ON pl.uid = a.uid AND pl.day = a.date
        LEFT JOIN sections s ON s.secid = pl.secid
        WHERE %2 AND %3 %4 AND p.uid BETWEEN ? AND ?)")
        .arg(groupJoin(), peopleConditions(), range, branchFilter);
}

void PlanModel::loadCells(bool byMonth, const DayBounds &bounds)
{
    const int dayCount = bounds.size() - 1;
    // Each row's days in a block of its own, and the blocks in the order of the rows, which is the order in which the
    // page writes them and lets them go (releaseCells).
    cells = QVector<QVector<DayInfo>>(rowCount());
    for (QVector<DayInfo> &days : cells)
        days.resize(dayCount);
    rowSums.fill({}, rowCount());
    daySummary.fill(0, dayCount);
    if (uidRows.isEmpty())
        return;

    const QHash<uint, QSet<uint>> requestDays = loadRequestDays(bounds);
    const auto inPeriod = [&](const SqlResult &row) {
        if (byMonth)
            return row.value(Month).toUInt() == month;
        const uint date = row.value(Date).toUInt();
        return date >= dateFrom && date < dateTo;
    };
    QHash<uint, PlanSums> sums;
    SharedTexts shared;
    const Sql days = Sql(db, "PlanModel::refresh() [days data]:").forLargeResult();
    const QString statement = daysStatement(byMonth);
    for (const auto &[firstUid, lastUid] : uidRanges(uidRows.uniqueKeys())) {
        SqlResult row = days.exec(statement, bounds.first(), bounds.last(), firstUid, lastUid);
        if (!row)
            break;
        while (row.next()) {
            const uint uid = row.value(Uid).toUInt();
            // Somebody without a day in the period has no row.
            if (!uidRows.contains(uid))
                continue;
            if (inPeriod(row))
                sums[uid].add(summedDay(row), groupOf(row));

            DayInfo day = readDay(row, today, shared);
            const int position = bounds.indexOf(day.date);
            if (position < 0 || position >= dayCount)
                continue;
            day.hasRequest = requestDays.value(day.uid).contains(day.date);
            if (const QVariant fund = row.value(PlanFund); !fund.isNull() && !row.value(PlanDeleted).toBool()) {
                readPlan(day, row, bounds[position + 1] - day.date);
                if (fund.toUInt() == 0)
                    markPlannedDayOff(day);
                daySummary[position] += fund.toUInt();
            }
            for (auto [it, end] = uidRows.equal_range(day.uid); it != end; ++it)
                cells[*it][position] = day;
        }
    }
    for (auto person = sums.cbegin(); person != sums.cend(); ++person) {
        for (auto [it, end] = uidRows.equal_range(person.key()); it != end; ++it)
            rowSums[*it] = *person;
    }
}
