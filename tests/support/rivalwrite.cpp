/*
 * Holds a row of people in a transaction on a second thread, so that the test's request meets a
 * lock that is really taken. The constructor blocks on a promise until the row is locked and the
 * first step done. The thread then polls the process list for a waiting statement, runs the last
 * step and commits, and finish() joins it.
 */
#include "rivalwrite.h"

#include "connection.h"
#include "transaction.h"

#include <QTest>

#include <future>

namespace {

constexpr char connectionName[] = "rival";
constexpr int patienceMs = 30000;

/// Another connection than this one has waited for a statement on `people` for a moment.
constexpr char someoneWaits[] = "SELECT COUNT(*) FROM information_schema.processlist WHERE db = DATABASE() "
                                "AND id != CONNECTION_ID() AND info LIKE '%people%' AND time_ms > 200";

} // namespace

RivalWrite::RivalWrite(const QString &connection, uint uid, const Step &first, const Step &last)
{
    std::promise<void> holding;
    thread.reset(QThread::create([&holding, connection, uid, first, last] {
        {
            // The inner block ends before removeDatabase(), which Qt wants to find no handle of
            // the connection left.
            const QSqlDatabase own = QSqlDatabase::cloneDatabase(connection, connectionName);
            openConnection(own);
            const Sql sql(own, "rival:");
            Transaction transaction(own);
            sql.exec("SELECT uid FROM people WHERE uid = ? FOR UPDATE", uid);
            if (first)
                first(sql);
            holding.set_value();
            // A request that never waits for the row does not hang the test: after 30 seconds the
            // last step and the commit follow all the same.
            std::ignore = QTest::qWaitFor([&] { return sql.value(someoneWaits).toBool(); }, patienceMs);
            if (last)
                last(sql);
            std::ignore = transaction.commit();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }));
    thread->start();
    holding.get_future().wait();
}

void RivalWrite::finish()
{
    if (thread)
        thread->wait();
}
