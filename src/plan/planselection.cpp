#include "planselection.h"

#include "attendays.h"
#include "sql.h"
#include "tovik.h"

#include <QDebug>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

/// The grid shows a month. A longer list is none of its selections, and could keep a worker busy for minutes.
constexpr int mostDaysOfAPerson = 366;

/// 0 for what is no local midnight on which a shift could begin and end and be read back. The day must have begun
/// after the first of the seconds, as the first storable midnight `firstDay` tells: east of Greenwich, 12 seconds fall
/// on a day that began before them.
uint dayFrom(const QVariant &element, qint64 firstDay)
{
    const qint64 number = element.toLongLong();
    const bool storable = number >= firstDay && TOVIK::isStorableDay(number);
    return storable && TOVIK::midnightFromTs(uint(number)) == number ? uint(number) : 0;
}

/// 0 for a name that is not "u" and a uid.
uint uidFrom(const QString &name)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern("u[0-9]+"));
    return shape.match(name).hasMatch() ? name.midRef(1).toUInt() : 0;
}

} // namespace

PlanRecord SelectedDay::planFrom(const ShiftRecord &shift) const
{
    PlanRecord plan = PlanRecord::fromShift(shift);
    plan.uid = uid;
    plan.day = day;
    return plan;
}

PlanSelection PlanSelection::fromJson(const QJsonDocument &document, const char *label)
{
    PlanSelection selection;
    QSet<SelectedDay> seen;
    const qint64 firstDay = TOVIK::nextMidnight(0);
    const QVariantMap members = document.toVariant().toMap();
    for (auto member = members.begin(); member != members.end(); ++member) {
        const uint uid = uidFrom(member.key());
        const QVariantList days = member->toList();
        if (days.size() > mostDaysOfAPerson) {
            qWarning("%s - skipping the selection, which has %d days of a person", label, int(days.size()));
            return {};
        }
        if (uid == 0 || member->type() != QVariant::List) {
            qWarning().nospace() << label << " - skipping " << member.key()
                                 << (uid ? ", which holds no list of days" : ", which names no person");
            continue;
        }
        int skipped = 0;
        for (const QVariant &element : days) {
            const SelectedDay cell{uid, dayFrom(element, firstDay)};
            skipped += cell.day == 0;
            if (cell.day != 0 && !seen.contains(cell)) {
                seen.insert(cell);
                selection.cells.append(cell);
            }
        }
        if (skipped > 0)
            qWarning("%s - skipping %d days of uid %u that cannot be stored", label, skipped, uid);
    }
    return selection;
}

QMap<uint, uint> PlanSelection::firstDays() const
{
    QMap<uint, uint> first;
    for (const auto &[uid, day] : cells)
        first[uid] = qMin(day, first.value(uid, day));
    return first;
}

std::pair<uint, uint> PlanSelection::span() const
{
    if (cells.isEmpty())
        return {};
    const auto [first, last] =
        std::minmax_element(begin(), end(), [](const SelectedDay &a, const SelectedDay &b) { return a.day < b.day; });
    return {first->day, last->day};
}

bool PlanSelection::removeLockedDays(const QSqlDatabase &db, const char *label)
{
    const auto [first, last] = span();
    const auto locked = loadLockedDays(db, label, people(), first, last);
    if (!locked)
        return false;
    removeIf([&](const SelectedDay &cell) {
        return locked->contains(cell.uid) && locked->value(cell.uid).contains(cell.day);
    });
    return true;
}

std::optional<QHash<SelectedDay, PlanRecord>> PlanSelection::loadPlans(const QSqlDatabase &db, const char *label) const
{
    const auto [first, last] = span();
    SqlResult row =
        Sql(db, label).exec("SELECT * FROM plan WHERE uid IN (?) AND day BETWEEN ? AND ?", people(), first, last);
    if (!row)
        return std::nullopt;

    const QSet<SelectedDay> selected(begin(), end());
    QHash<SelectedDay, PlanRecord> plans;
    while (row.next()) {
        const PlanRecord plan = PlanRecord::fromRow(row);
        if (const SelectedDay cell{plan.uid, plan.day}; selected.contains(cell))
            plans.insert(cell, plan);
    }
    return plans;
}

std::optional<QMultiHash<SelectedDay, uint>> PlanSelection::loadRecordIds(const QSqlDatabase &db, const char *label,
                                                                          const char *condition) const
{
    const auto [first, last] = span();
    SqlResult row = Sql(db, label).exec(
        QString("SELECT id, uid, `from` FROM atten_data WHERE uid IN (?) AND `from` >= ? AND `from` < ? AND ")
            + condition,
        people(), first, TOVIK::nextMidnight(last));
    if (!row)
        return std::nullopt;

    std::multimap<std::pair<uint, qint64>, uint> idsByStart;
    while (row.next())
        idsByStart.insert({{row.value("uid").toUInt(), row.value("from").toLongLong()}, row.value("id").toUInt()});

    QMultiHash<SelectedDay, uint> ids;
    for (const SelectedDay &cell : cells) {
        const auto nextDay = idsByStart.lower_bound({cell.uid, TOVIK::nextMidnight(cell.day)});
        for (auto record = idsByStart.lower_bound({cell.uid, cell.day}); record != nextDay; ++record)
            ids.insert(cell, record->second);
    }
    return ids;
}
