/*
 * Probes an open connection with small statements through a silent Sql and turns a failed probe
 * into a text that names what is missing, together with the driver's error.
 */
#include "requirements.h"

#include "sql.h"

#include <QSqlError>
#include <QStringList>

namespace {

/// Each is called as the statements call it, so that a function that the account may not execute counts as lacking.
constexpr const char *storedFunctions[] = {"midnightFromTs", "monthFromTimestamp"};

} // namespace

QString lackOfAttendanceDatabase(const QSqlDatabase &db)
{
    QStringList lacking;
    QString firstError;
    for (const char *function : storedFunctions) {
        const SqlResult call = Sql(db, Sql::silent).exec(QString("SELECT %1(0)").arg(function));
        if (call)
            continue;
        lacking.append(function);
        // With both functions lacking, the text lists "midnightFromTs, monthFromTimestamp" but
        // quotes the error of the first alone.
        if (firstError.isEmpty())
            firstError = call.query().lastError().text();
    }
    if (lacking.isEmpty())
        return {};
    return QString("lacks the stored functions %1 (%2), which platform/database/schema.sql creates")
        .arg(lacking.join(", "), firstError);
}

QString lackOfInfoDatabase(const QSqlDatabase &db)
{
    // The server must resolve the table and each named column even for LIMIT 0, so a missing
    // column fails the probe, while an empty table passes it.
    const SqlResult probe = Sql(db, Sql::silent)
                                .exec("SELECT sid, name, user, pass, token, status, recalc, maintenance "
                                      "FROM `schemas` LIMIT 0");
    if (probe)
        return {};
    return QString("lacks the table `schemas` that lists the tenants (%1), which platform/database/infodb.sql creates")
        .arg(probe.query().lastError().text());
}
