/*
 * Reads a row of `inters` into a record by means of a table that pairs column names with fields.
 */
#include "interruptattributes.h"

#include "recordreader.h"

namespace {

// extraText has no entry, so it is empty after fromRow() and is left for the caller to fill. A
// number is cut to its field: an `iid` of 65537 would arrive as 1.
constexpr RecordColumn<InterruptAttributes> columns[] = {
    {"iid", &InterruptAttributes::iid},
    {"work", &InterruptAttributes::work},
    {"lunch", &InterruptAttributes::lunch},
    {"next", &InterruptAttributes::next},
    {"weekend", &InterruptAttributes::weekend},
    {"saldo", &InterruptAttributes::saldo},
    {"flexi", &InterruptAttributes::flexi},
    {"autoentry", &InterruptAttributes::autoentry},
    {"autoleave", &InterruptAttributes::autoleave},
    {"autoentry_val", &InterruptAttributes::autoentry_val},
    {"autoleave_val", &InterruptAttributes::autoleave_val},
    {"durat", &InterruptAttributes::durat},
    {"ignor", &InterruptAttributes::ignor},
    {"shortcut", &InterruptAttributes::shortcut},
    {"vouchers", &InterruptAttributes::vouchers},
    {"aliasWork", &InterruptAttributes::aliasWork},
    {"round", &InterruptAttributes::round},
    {"noFlexi", &InterruptAttributes::noFlexi},
    {"nextBreak", &InterruptAttributes::nextBreak},
    {"checkDelay", &InterruptAttributes::checkDelay},
    {"request", &InterruptAttributes::request},
    {"ignore_shift_meal", &InterruptAttributes::ignore_shift_meal},
};

} // namespace

InterruptAttributes InterruptAttributes::fromRow(const SqlResult &row)
{
    // A row selected without `durat` gives 0, which is ACHelper::ReferenceFund, so a query has to
    // select each column whose value matters.
    return readRecord(row, columns);
}
