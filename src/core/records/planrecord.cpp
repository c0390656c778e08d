/*
 * Builds planned days from rows of `plan` or from a group's shift, and brings leave times that lie
 * on the next day into one form.
 */
#include "planrecord.h"

#include "grouprecord.h"
#include "recordreader.h"
#include "tovik.h"

namespace {

constexpr RecordColumn<PlanRecord> columns[] = {
    {"id", &PlanRecord::id},
    {"uid", &PlanRecord::uid},
    {"day", &PlanRecord::day},
    {"flexi_entry", &PlanRecord::flexi_entry},
    {"flexi_leave", &PlanRecord::flexi_leave},
    {"fixed_entry", &PlanRecord::fixed_entry},
    {"fixed_leave", &PlanRecord::fixed_leave},
    {"fond", &PlanRecord::fond},
    {"locked", &PlanRecord::locked},
    {"shift", &PlanRecord::shift},
    {"cycitid", &PlanRecord::cycitid},
    {"break_len", &PlanRecord::break_len},
    {"break_auto", &PlanRecord::break_auto},
};

} // namespace

PlanRecord PlanRecord::fromRow(const SqlResult &row)
{
    return readRecord(row, columns);
}

PlanRecord PlanRecord::fromShift(const ShiftRecord &shift)
{
    // The fields not set here keep their defaults, so the plan has no id, person, day or breaks.
    PlanRecord plan;
    plan.shift = shift.shift;
    plan.fond = shift.fond;
    plan.flexi_entry = shift.flexi_entry;
    plan.flexi_leave = shift.flexi_leave;
    plan.fixed_entry = shift.fixed_entry;
    plan.fixed_leave = shift.fixed_leave;
    return plan;
}

PlanRecord PlanRecord::forAbsence(const ShiftRecord &shift, uint day)
{
    PlanRecord plan = fromShift(shift);
    // The empty shift becomes number 1 with fund 0 and all times 0. `day` only serves to measure
    // the day's length and is not stored in the plan.
    plan.shift = qMax<quint8>(plan.shift, 1);
    plan.moveLeavesPastMidnight(day);
    return plan;
}

void PlanRecord::moveLeavesPastMidnight(uint midnight)
{
    // On a day of 86400 seconds, an entry at 79200 (22:00) with a leave at 21600 (6:00) gets the
    // leave 108000. A second call changes nothing, because the leave is then no longer below the
    // entry.
    const uint dayLength = uint(TOVIK::nextMidnight(midnight) - midnight);
    if (flexi_leave < flexi_entry)
        flexi_leave += dayLength;
    if (fixed_leave < fixed_entry)
        fixed_leave += dayLength;
}

QString PlanRecord::toString() const
{
    QString text = "|%1|%2|%3|%4|%5~%6|%7|%8|%9|%10~%11|%11|%12|%13";
    // The casts give the list a single element type, which the loop needs to compile. Each pass
    // fills the lowest marker left, so the order here must follow the numbers in the text.
    for (const uint value : {id, uid, day, flexi_entry, fixed_entry, fixed_leave, flexi_leave, fond, uint(locked),
                             uint(shift), cycitid, break_len, break_auto}) {
        text = text.arg(value);
    }
    return text;
}
