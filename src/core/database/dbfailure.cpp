#include "dbfailure.h"

#include <QHash>
#include <QSet>
#include <QSqlError>

#include <chrono>

namespace {

using Kind = DbFailure::Kind;
using Answer = DbFailure::Answer;

/// The shortest read timeout that a connection has is a second; a lost connection that is noticed sooner was cut off.
constexpr qint64 timeoutMs = 900;
/// Long enough for the rest of a request and for those queued behind it on its thread, which would otherwise each wait
/// as long again; then one of them tries the server again.
constexpr qint64 lostForMs = 3000;

/// The server's and the driver's codes, by what they mean.
const QHash<int, Kind> kinds = {
    {1205, Kind::LockWait},       // innodb_lock_wait_timeout, and lock_wait_timeout for a table's lock
    {1213, Kind::Deadlock},       //
    {1969, Kind::StatementEnded}, // max_statement_time
    {1317, Kind::StatementEnded}, // KILL QUERY
    {3024, Kind::StatementEnded}, // max_execution_time of MySQL
    {1044, Kind::CannotConnect},  // no access to the database
    {1045, Kind::CannotConnect},  // wrong account
    {1049, Kind::CannotConnect},  // no such database
    {1040, Kind::CannotConnect},  // too many connections
    {1203, Kind::CannotConnect},  // too many connections of the account
    {2002, Kind::CannotConnect},  // no server at the socket
    {2003, Kind::CannotConnect},  // no server at the host
    {2005, Kind::CannotConnect},  // unknown host
    {1053, Kind::ConnectionLost}, // the server shuts down
    {1927, Kind::ConnectionLost}, // KILL CONNECTION
    {2006, Kind::ConnectionLost}, // the server has gone away
    {2013, Kind::ConnectionLost}, // lost during the statement
    {2055, Kind::ConnectionLost}, // lost at a system call
    {1054, Kind::WrongForSchema}, // unknown column
    {1146, Kind::WrongForSchema}, // no such table
    {1305, Kind::WrongForSchema}, // no such function
    {1142, Kind::WrongForSchema}, // no right to the table
    {1143, Kind::WrongForSchema}, // no right to the column
    {1370, Kind::WrongForSchema}, // no right to run the function
};

/// The driver's codes for a connection that gave no answer at all, which it gives after a read timeout too.
bool mayBeTimeout(int code)
{
    return code == 2002 || code == 2003 || code == 2006 || code == 2013;
}

/// By host and port, the steady milliseconds of the moment when the server was taken for lost.
thread_local QHash<QString, qint64> lostServers;
/// The connections that were lost in the request under way, by name.
thread_local QSet<QString> lostConnections;
thread_local Answer gravestAnswer = Answer::Own;

QString serverOf(const QSqlDatabase &db)
{
    return db.hostName() + ':' + QString::number(db.port());
}

qint64 steadyMilliseconds()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

bool isServerLost(const QSqlDatabase &db)
{
    if (lostServers.isEmpty())
        return false;
    const auto lost = lostServers.constFind(serverOf(db));
    if (lost == lostServers.cend())
        return false;
    if (steadyMilliseconds() - *lost < lostForMs)
        return true;
    lostServers.erase(lost);
    return false;
}

} // namespace

DbFailure DbFailure::of(const QSqlError &error, qint64 waitedMs)
{
    // A statement on a handle that is not open fails without a code of the server's.
    const QString text = error.nativeErrorCode();
    if (text.isEmpty())
        return DbFailure(error.type() == QSqlError::NoError ? Kind::ConnectionLost : Kind::Other);
    const int code = text.toInt();
    if (mayBeTimeout(code) && waitedMs >= timeoutMs)
        return DbFailure(Kind::NoAnswer);
    return DbFailure(kinds.value(code, Kind::Other));
}

bool DbFailure::closesConnection() const
{
    return failureKind == Kind::ConnectionLost || failureKind == Kind::NoAnswer || failureKind == Kind::CannotConnect;
}

bool DbFailure::endsTransaction() const
{
    // The server rolls back only the statement after a lock wait or its time limit, and the whole transaction after a
    // deadlock; either way the transaction cannot be committed as its caller meant it.
    return failureKind == Kind::LockWait || failureKind == Kind::Deadlock || failureKind == Kind::StatementEnded
           || failureKind == Kind::ConnectionLost || failureKind == Kind::NoAnswer;
}

bool DbFailure::losesServer() const
{
    return failureKind == Kind::NoAnswer;
}

DbFailure::Answer DbFailure::answer() const
{
    if (closesConnection())
        return Answer::Unavailable;
    if (failureKind == Kind::LockWait || failureKind == Kind::Deadlock)
        return Answer::Busy;
    return Answer::Own;
}

DbFailure noteFailure(QSqlDatabase db, const QSqlError &error, qint64 waitedMs)
{
    const DbFailure failure = DbFailure::of(error, waitedMs);
    gravestAnswer = std::max(gravestAnswer, failure.answer());
    if (failure.losesServer()) {
        qWarning("The database server %s has not answered for %lld ms, and counts as lost for %lld s",
                 qUtf8Printable(serverOf(db)), waitedMs, lostForMs / 1000);
        lostServers.insert(serverOf(db), steadyMilliseconds());
    }
    // A handle that was not open has lost nothing, and may be opened again.
    if (failure.closesConnection() && db.isOpen()) {
        lostConnections.insert(db.connectionName());
        db.close();
    }
    return failure;
}

void beginRequest()
{
    lostConnections.clear();
    gravestAnswer = Answer::Own;
}

bool isLostForRequest(const QSqlDatabase &db)
{
    return (!lostConnections.isEmpty() && lostConnections.contains(db.connectionName())) || isServerLost(db);
}

DbFailure::Answer requestAnswer()
{
    return gravestAnswer;
}

bool databaseFailed(const QSqlDatabase &db)
{
    return !db.isOpen() || gravestAnswer == Answer::Unavailable;
}
