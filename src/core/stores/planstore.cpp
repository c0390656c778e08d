/*
 * Loads one day of a person's plan and writes plans back through a single multi-row upsert.
 * savePlanDay() puts the given person and day into its record and hands it to savePlanDays() as a
 * list of one, so both write by the same rules.
 */
#include "planstore.h"

#include "sql.h"

PlanRecord loadPlanDay(const QSqlDatabase &db, const char *label, uint uid, uint day)
{
    SqlResult row = Sql(db, label).exec("SELECT * FROM plan WHERE uid = ? AND day = ? AND del = 0", uid, day);
    return row.next() ? PlanRecord::fromRow(row) : PlanRecord();
}

int savePlanDays(const QSqlDatabase &db, const char *label, const QVector<PlanRecord> &plans)
{
    // These two apply to each row whatever its record says: a saved day becomes locked, and a
    // deleted row comes back, since the update also sets `del`.
    constexpr bool locked = true;
    constexpr bool deleted = false;
    QVector<QVariantList> rows;
    rows.reserve(plans.size());
    for (const PlanRecord &plan : plans) {
        // The order must follow the column list of the INSERT below.
        rows.append({plan.uid, plan.day, plan.fond, locked, plan.flexi_entry, plan.fixed_entry, plan.flexi_leave,
                     plan.fixed_leave, deleted, plan.shift});
    }
    return Sql(db, label).execForRows(
        "INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, fixed_leave, del, shift) "
        "VALUES ? ON DUPLICATE KEY UPDATE fond = VALUES(fond), flexi_entry = VALUES(flexi_entry), "
        "fixed_entry = VALUES(fixed_entry), flexi_leave = VALUES(flexi_leave), fixed_leave = VALUES(fixed_leave), "
        "del = VALUES(del), locked = VALUES(locked), shift = VALUES(shift)",
        rows);
}

int savePlanDay(const QSqlDatabase &db, const char *label, uint uid, uint day, PlanRecord plan)
{
    // The record came by value, so the caller's own stays as it was.
    plan.uid = uid;
    plan.day = day;
    return savePlanDays(db, label, {plan});
}
