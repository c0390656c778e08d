/*
 * Reads a person's atten_month row for one month and turns its columns into a hash of ints under
 * the names that the pages ask for. load() checks its arguments, queries on the thread's
 * connection, reports the outcome and hands the row to sumsOf(), which walks the sumColumns table
 * and adds two derived sums. The connection is per-thread state and not an argument, so a caller
 * has to set it before calling load().
 */
#include "attenmonthloader.h"

#include "sql.h"

#include <QSqlError>

namespace {

/// Mind the crossings: "saldo" and "holidays" are not the columns of those names.
constexpr struct
{
    // The name to ask for in the hash. Asking for "saldo" gives the column totalSaldo, while the
    // column saldo is found under "realSaldo".
    const char *key;
    const char *column;
} sumColumns[] = {
    {"id", "id"},
    {"uid", "uid"},
    {"month", "month"},
    {"gid", "gid"},
    {"status", "status"},
    {"days", "days"},
    {"oks", "oks"},
    {"checks", "checks"},
    {"realSaldo", "saldo"},
    {"refFund", "refFund"},
    {"monthFund", "fond"},
    {"work", "work"},
    {"vouchers", "vouchers"},
    {"saldo_p", "saldo_p"},
    {"saldo_c", "saldo_c"},
    {"night", "night"},
    {"lunchBreakSum", "break"},
    {"bonus", "bonus"},
    {"workdaysCount", "workDays"},
    {"holidaysCount", "holidays"},
    {"weekFund", "wFond"},
    {"workdaysRefCount", "ref_workDays"},
    {"holidaysRefCount", "ref_holidays"},
    {"holidaysInWeekRefCnt", "ref_holidays"},
    {"refWeekFund", "ref_wFond"},
    {"refMonthFund", "ref_fond"},
    {"curSaldo", "curSaldo"},
    {"plan_saldo", "planSaldo"},
    {"saldo", "totalSaldo"},
    {"workdays", "workDaysVal"},
    {"freeDay_6", "day6sum"},
    {"freeDay_7", "day7sum"},
    {"holidays", "holidayFond"},
    {"holidaysWorked", "holidaySum"},
    {"wta", "wta"},
    {"wta_p", "wtaPlus"},
    {"wta_m", "wtaMinus"},
    {"readiness", "readiness"},
    {"wore", "readWorked"},
    {"wtaTotal", "wtaTotal"},
};

QHash<QString, int> sumsOf(const SqlResult &row)
{
    QHash<QString, int> sums;
    for (const auto &[key, column] : sumColumns)
        sums.insert(key, row.value(column).toInt());

    // The derived sums read the hash, so they have to follow the loop. The division drops the
    // fraction and is skipped below one day: a fund of 576000 over 20 days gives 28800, over 0
    // days it gives 0.
    const int days = sums.value("days");
    sums.insert("weekends", sums.value("freeDay_6") + sums.value("freeDay_7"));
    sums.insert("avgDayFund", days >= 1 ? sums.value("monthFund") / days : 0);
    return sums;
}

} // namespace

// Starts in each thread as a default-constructed QSqlDatabase, which is not a valid connection.
thread_local QSqlDatabase AttenMonthLoader::database;

QHash<QString, int> AttenMonthLoader::load(uint uid, uint month, QString *acv, int *result)
{
    if (uid == 0 || month == 0) {
        qWarning("AttenMonthLoader::load(uid: %u, month: %u) - invalid parameter(s)!", uid, month);
        return {};
    }

    SqlResult row = Sql(database, Sql::silent).exec("SELECT * FROM atten_month WHERE uid=? AND month=?", uid, month);
    if (!row) {
        const QSqlError error = row.query().lastError();
        qCritical("AttenMonthLoader::load(%u, %u) - SQL ERROR [%s]: %s", uid, month,
                  qUtf8Printable(error.nativeErrorCode()), qUtf8Printable(error.text()));
    }

    // This also runs after a failed statement and then finds no row. Testing row again below tells
    // Failed from NotFound.
    const bool found = row.next();
    if (result)
        *result = found ? Found : row ? NotFound : Failed;
    // acv keeps its old content on this path, although result has already been written.
    if (!found)
        return {};
    if (acv)
        *acv = row.value("acv").toString();
    return sumsOf(row);
}
