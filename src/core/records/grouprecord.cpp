/*
 * Turns rows of `shifts` and `groups` into records through two column tables, and answers which
 * shifts of a group apply. fromRow() does not fill shiftMap, so the code that loads a group has to
 * add its shifts under their key() before the lookups can find anything. The lookups read only the
 * map, `type` and `shifts`. A shift that is not found comes back as a default record with number
 * 0, and a list without matches comes back empty.
 */
#include "grouprecord.h"

#include "recordreader.h"
#include "tovik.h"

namespace {

// readRecord() assigns a field for each entry listed here, so a new column needs both a field in
// ShiftRecord and an entry in this table. The order of the entries does not matter, as values are
// looked up by name.
constexpr RecordColumn<ShiftRecord> shiftColumns[] = {
    {"sid", &ShiftRecord::sid},
    {"shift", &ShiftRecord::shift},
    {"gid", &ShiftRecord::gid},
    {"fond", &ShiftRecord::fond},
    {"flexi_entry", &ShiftRecord::flexi_entry},
    {"flexi_leave", &ShiftRecord::flexi_leave},
    {"fixed_entry", &ShiftRecord::fixed_entry},
    {"fixed_leave", &ShiftRecord::fixed_leave},
    {"dow", &ShiftRecord::dow},
    {"break_len", &ShiftRecord::break_len},
    {"break_begin", &ShiftRecord::break_begin},
    {"break_end", &ShiftRecord::break_end},
    {"break_auto", &ShiftRecord::break_auto},
    {"calculate_meal_unit", &ShiftRecord::calculate_meal_unit},
};

// Every field listed here is overwritten, even when the row lacks its column. The default 0x60 of
// `days` therefore holds only for a record that was not read from a row; without the column,
// `days` becomes 0, which means no days off. shiftMap is missing from the table because it comes
// from other rows.
constexpr RecordColumn<GroupRecord> groupColumns[] = {
    {"gid", &GroupRecord::gid},
    {"name", &GroupRecord::name},
    {"type", &GroupRecord::type},
    {"shifts", &GroupRecord::shifts},
    {"flexi", &GroupRecord::flexi},
    {"lunch_len", &GroupRecord::lunch_len},
    {"lunchBegin", &GroupRecord::lunchBegin},
    {"lunchEnd", &GroupRecord::lunchEnd},
    {"voucher_val", &GroupRecord::voucher_val},
    {"vouchers", &GroupRecord::vouchers},
    {"voucher2_val", &GroupRecord::voucher2_val},
    {"vouchers2", &GroupRecord::vouchers2},
    {"week", &GroupRecord::week},
    {"month", &GroupRecord::month},
    {"quarter", &GroupRecord::quarter},
    {"annulYearly", &GroupRecord::annulYearly},
    {"fixedLunch", &GroupRecord::fixedLunch},
    {"lunch", &GroupRecord::lunch},
    {"lunch_val", &GroupRecord::lunch_val},
    {"lunch2", &GroupRecord::lunch2},
    {"lunch2_val", &GroupRecord::lunch2_val},
    {"holiday", &GroupRecord::holiday},
    {"holiday_over", &GroupRecord::holiday_over},
    {"night", &GroupRecord::night},
    {"night1", &GroupRecord::night1},
    {"night_begin", &GroupRecord::night_begin},
    {"night_end", &GroupRecord::night_end},
    {"wtnd", &GroupRecord::wtnd},
    {"breakLimit", &GroupRecord::breakLimit},
    {"days", &GroupRecord::days},
    {"nightBreak", &GroupRecord::nightBreak},
    {"round_entry", &GroupRecord::round_entry},
    {"round_leave", &GroupRecord::round_leave},
    {"round_work", &GroupRecord::round_work},
    {"annulDaily", &GroupRecord::annulDaily},
    {"refFund", &GroupRecord::refFund},
    {"refFundValue", &GroupRecord::refFundValue},
    {"refFundAllDay", &GroupRecord::refFundAllDay},
    {"checkLess", &GroupRecord::checkLess},
    {"checkGreat", &GroupRecord::checkGreat},
    {"checkUnrecog", &GroupRecord::checkUnrecog},
    {"noHolidays", &GroupRecord::noHolidays},
    {"disOverLess", &GroupRecord::disOverLess},
    {"disOverGreat", &GroupRecord::disOverGreat},
    {"entrancePenalty", &GroupRecord::entrancePenalty},
    {"autoCalc", &GroupRecord::autoCalc},
    {"adjust_entry", &GroupRecord::adjust_entry},
    {"adjust_leave", &GroupRecord::adjust_leave},
    {"HAWD", &GroupRecord::HAWD},
    {"DVOW", &GroupRecord::DVOW},
    {"worked", &GroupRecord::worked},
    {"annual", &GroupRecord::annual},
    {"annual_rest", &GroupRecord::annual_rest},
    {"bonus", &GroupRecord::bonus},
    {"bonusBegin", &GroupRecord::bonusBegin},
    {"bonusEnd", &GroupRecord::bonusEnd},
    {"break2", &GroupRecord::break2},
    {"wta", &GroupRecord::wta},
    {"wta_limit", &GroupRecord::wta_limit},
    {"wta_limitAct", &GroupRecord::wta_limitAct},
    {"disOverLessType", &GroupRecord::disOverLessType},
    {"bonusBreak", &GroupRecord::bonusBreak},
    {"holidayBonus", &GroupRecord::holidayBonus},
    {"holidayIncrease", &GroupRecord::holidayIncrease},
    {"irregularTime", &GroupRecord::irregularTime},
    {"hwFund", &GroupRecord::hwFund},
    {"disOverLessInterval", &GroupRecord::disOverLessInterval},
    {"disOverLessRest", &GroupRecord::disOverLessRest},
    {"rid", &GroupRecord::rid},
    {"freeday_meal", &GroupRecord::freeday_meal},
};

} // namespace

ShiftRecord ShiftRecord::fromRow(const SqlResult &row)
{
    return readRecord(row, shiftColumns);
}

QString ShiftRecord::key() const
{
    // Shift 2 for every day gives "2_0", and shift 2 for Wednesdays gives "2_3". shiftOn() finds a
    // shift only if TOVIK::shiftKeyFromNum() builds the same form.
    return QString("%1_%2").arg(shift).arg(dow);
}

GroupRecord GroupRecord::fromRow(const SqlResult &row)
{
    return readRecord(row, groupColumns);
}

ShiftRecord GroupRecord::shiftOn(uint day, quint8 number) const
{
    // QMap::value() gives a default shift for an unknown key. The number is not compared with
    // `shifts` here, as chosenShiftOn() does.
    return shiftMap.value(TOVIK::shiftKeyFromNum(day, number, type));
}

ShiftRecord GroupRecord::chosenShiftOn(uint day, const QString &key) const
{
    const ShiftRecord chosen = shiftMap.value(key);
    // Number 0 means that the key was not in the map, and a number above `shifts` is stored but
    // not in use. The last test refuses a shift of another weekday: when the day's own shift 2 has
    // the key "2_3", a chosen "2_5" is turned down.
    const bool inUse = chosen.shift != 0 && chosen.shift <= shifts && chosen.key() == shiftOn(day, chosen.shift).key();
    return inUse ? chosen : ShiftRecord();
}

QList<ShiftRecord> GroupRecord::shiftsOfWeekday(int weekday) const
{
    QList<ShiftRecord> inUse;
    for (const ShiftRecord &shift : shiftMap) {
        // With `type` 0 the weekday is ignored. Otherwise it must match exactly, so a shift with
        // `dow` 0 is not taken for weekdays 1 to 7. The keys sort as text, which puts "10_1"
        // before "2_1".
        if ((!type || shift.dow == weekday) && shift.shift <= shifts)
            inUse.append(shift);
    }
    return inUse;
}

QList<ShiftRecord> GroupRecord::shiftsInUse() const
{
    QList<ShiftRecord> inUse;
    for (const ShiftRecord &shift : shiftMap) {
        // When the shifts vary by weekday, one number can occur several times: with `shifts` 1,
        // the keys "1_1" to "1_7" give seven entries.
        if (shift.shift <= shifts)
            inUse.append(shift);
    }
    return inUse;
}

uint GroupRecord::allDayReference() const
{
    // The value is signed, so it is tested before the cast; -3600 would otherwise become
    // 4294963696 seconds. The column rfadValue of ComboModelPeople tests the same two flags in
    // SQL, so a change to them belongs in both places.
    return refFund && refFundAllDay && refFundValue > 0 ? uint(refFundValue) : 0;
}
