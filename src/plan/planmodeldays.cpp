// Loading the day cells of PlanModel.

#include "planmodel.h"
#include "pseudointers.h"
#include "sql.h"
#include "tovik.h"

namespace {

constexpr char daysStatement[] = R"(
    SELECT a.date, a.uid, a.total, a.shift, a.diff, a.ok, a.hid, a.inters, a.freeDay, a.lock,
        pl.fond plFond, pl.shift plShift, pl.flexi_entry, pl.fixed_entry, pl.fixed_leave, pl.flexi_leave,
        s.color sectColor,
        (p.begin IS NULL OR p.begin <= a.date) AND (p.end IS NULL OR p.end = 0 OR p.end >= a.date) status,
        p.rsBegin IS NOT NULL AND p.rsBegin <= a.date AND (p.rsEnd IS NULL OR p.rsEnd >= a.date) regState, p.rsText
    FROM atten a
    JOIN people p ON p.uid = a.uid
    LEFT JOIN plan pl ON pl.uid = a.uid AND pl.day = a.date AND pl.del = 0
    LEFT JOIN sections s ON s.secid = pl.secid
    WHERE a.uid IN (?) AND a.date >= ? AND a.date < ?)";

/// Its columns.
// clang-format off
enum Column {
    Date, Uid, Total, Shift, Diff, Ok, Holiday, Inters, FreeDay, Lock,
    PlanFund, PlanShift, FlexiEntry, FixedEntry, FixedLeave, FlexiLeave,
    SectionColor,
    InEmployment,
    RegState, RegStateText
};
// clang-format on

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

/// Only a finished day that reaches its fund is named after its interruption.
void readInterruption(DayInfo &day, const SqlResult &row)
{
    if (day.isUnfinished() || day.negativeDiff || row.value(Total).toInt() == 0)
        return;
    const QString inters = row.value(Inters).toString();
    if (const QString shortcut = TOVIK::shortcutFromInters(inters); !isIgnored(shortcut)) {
        day.interShortcut = shortcut;
        day.firstInter = TOVIK::firstInterruption(inters);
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
DayInfo readDay(const SqlResult &row, uint today)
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
        day.regStateText = row.value(RegStateText).toString();
    readInterruption(day, row);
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

void PlanModel::loadCells(const DayBounds &bounds)
{
    const int dayCount = bounds.size() - 1;
    cells.fill(QVector<DayInfo>(dayCount), rowCount());
    daySummary.fill(0, dayCount);
    if (uidRows.isEmpty())
        return;

    const QHash<uint, QSet<uint>> requestDays = loadRequestDays(bounds);
    SqlResult row = Sql(db, "PlanModel::refresh() [days data]:")
                        .forLargeResult()
                        .exec(daysStatement, uidRows.uniqueKeys(), bounds.first(), bounds.last());
    while (row.next()) {
        DayInfo day = readDay(row, today);
        const int position = bounds.indexOf(day.date);
        if (position < 0)
            continue;

        day.hasRequest = requestDays.value(day.uid).contains(day.date);
        if (const QVariant fund = row.value(PlanFund); !fund.isNull()) {
            readPlan(day, row, bounds[position + 1] - day.date);
            if (fund.toUInt() == 0)
                markPlannedDayOff(day);
            daySummary[position] += fund.toUInt();
        }
        for (auto [it, end] = uidRows.equal_range(day.uid); it != end; ++it)
            cells[*it][position] = day;
    }
}
