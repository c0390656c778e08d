#include "bareclient.h"

#include "stopwatch.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

/// Each client has a connection of its own, since the firms of a run take turns.
QString uniqueConnectionName()
{
    static int made = 0;
    return QString("bare%1").arg(++made);
}

/// The statements, with their values, of the connection that ran most of them during the action. Another one can only
/// be the heartbeat that the plugin sends by itself.
QStringList loggedStatements(const TestDatabase &db, const std::function<void()> &action)
{
    db.exec("TRUNCATE mysql.general_log");
    db.exec("SET GLOBAL log_output = 'TABLE', general_log = 1");
    action();
    db.exec("SET GLOBAL general_log = 0");

    const QString others = " FROM mysql.general_log WHERE command_type IN ('Query', 'Execute') "
                           "AND thread_id <> CONNECTION_ID()";
    const QVariant busiest = db.value("SELECT thread_id" + others + " GROUP BY 1 ORDER BY COUNT(*) DESC LIMIT 1");
    return db.rows("SELECT argument" + others + " AND thread_id = ?", {busiest.toLongLong()});
}

} // namespace

BareClient::BareClient(const TestDatabase &db, const std::function<void()> &action)
    : connectionName(uniqueConnectionName())
    , connection(QSqlDatabase::cloneDatabase(db.connection(), connectionName))
{
    // What the driver sends by itself on connecting must not count twice.
    const int ofDriver = loggedStatements(db, [this] { replay(); }).size();
    learned = loggedStatements(db, action).mid(ofDriver);
}

BareClient::~BareClient()
{
    connection = {};
    QSqlDatabase::removeDatabase(connectionName);
}

double BareClient::replay()
{
    const Stopwatch stopwatch;
    if (!connection.open())
        throw std::runtime_error(connection.lastError().text().toStdString());
    for (const QString &statement : qAsConst(learned)) {
        QSqlQuery query(connection);
        if (!query.exec(statement))
            throw std::runtime_error((query.lastError().text() + " in " + statement).toStdString());
        while (query.next()) {
        }
    }
    connection.close();
    return stopwatch.milliseconds();
}
