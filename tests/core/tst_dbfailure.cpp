/*
 * Provokes failures on a real server and checks what each is taken for, whether the connection
 * stays open, whether a transaction can still commit and what the user is told. What a failure
 * means is remembered for the rest of the request, so the tests read it after the statement and
 * call beginRequest to start afresh. Further tests tell two cases of the same error apart by the
 * time taken and check the limits set when a connection is opened.
 */
#include "connection.h"
#include "dbfailure.h"
#include "rowlock.h"
#include "sql.h"
#include "testdatabase.h"
#include "transaction.h"

#include <QSqlError>
#include <QtTest>

namespace {

using Kind = DbFailure::Kind;

/// What a failure meant to the request in which it came.
struct Outcome
{
    Kind kind = Kind::None;
    bool open = false;
    DbFailure::Answer answer = DbFailure::Answer::Own;
};

} // namespace

// QFETCH and addColumn need these types registered, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(DbFailure::Answer)

/// What each failure of the database means, on the real server: whether the handle stays, the transaction is over and
/// what the user is told.
class TestDbFailure : public QObject
{
    Q_OBJECT

    TestDatabase db;

    QSqlDatabase connection() const { return db.connection(); }
    Sql sql() const { return {connection(), Sql::silent}; }
    bool write(const QString &name) const
    {
        return bool(sql().exec("INSERT INTO vars (name, value) VALUES (?, 1)", name));
    }

    /// Runs the statement that fails on the test's connection, and notes what the failure was taken for.
    Outcome fail(const QString &statement) const
    {
        // The time is given as 0, so a lost connection is never taken here for a server that did
        // not answer. Whether the handle is open and what the answer is are read only after the
        // statement has been handled.
        const SqlResult result = sql().exec(statement);
        Outcome outcome;
        outcome.kind = DbFailure::of(result.query().lastError(), 0).kind();
        outcome.open = connection().isOpen();
        outcome.answer = requestAnswer();
        return outcome;
    }

private slots:
    void init()
    {
        // Has to come before the opening: after a lost connection the same request would not be
        // allowed to open it again.
        beginRequest();
        openConnection(connection());
        db.clear();
        db.exec("INSERT INTO vars (name, value) VALUES ('held', 0)");
        // The limit belongs to the session, so it is set after the connection is opened. It keeps
        // the wait for the locked row to about a second.
        db.exec("SET SESSION innodb_lock_wait_timeout = 1");
    }

    void endsWhatTheServerEnded_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("keepsConnection");
        QTest::addColumn<bool>("endsTransaction");
        QTest::addColumn<DbFailure::Answer>("answer");

        const QString held = "UPDATE vars SET value = 2 WHERE name = 'held'";
        QTest::newRow("lock wait") << held << Kind::LockWait << true << true << DbFailure::Answer::Busy;
        // One connection cannot deadlock with itself, so the block does what the server does in a
        // deadlock: it rolls back, then reports error 1213.
        QTest::newRow("deadlock") << "BEGIN NOT ATOMIC ROLLBACK; SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213; END"
                                  << Kind::Deadlock << true << true << DbFailure::Answer::Busy;
        QTest::newRow("time limit") << "SET STATEMENT max_statement_time = 0.05 FOR SELECT SLEEP(2)"
                                    << Kind::StatementEnded << true << true << DbFailure::Answer::Own;
        // The statement ends its own connection, so the handle is closed and the writes made
        // before it are lost.
        QTest::newRow("killed") << "KILL CONNECTION CONNECTION_ID()" << Kind::ConnectionLost << false << true
                                << DbFailure::Answer::Unavailable;
        // The server refuses only this statement. The transaction goes on and both other writes
        // are committed.
        QTest::newRow("wrong column") << "UPDATE vars SET nowhere = 1" << Kind::WrongForSchema << true << false
                                      << DbFailure::Answer::Own;
    }

    void endsWhatTheServerEnded()
    {
        QFETCH(QString, statement);
        QFETCH(Kind, kind);
        QFETCH(bool, keepsConnection);
        QFETCH(bool, endsTransaction);
        QFETCH(DbFailure::Answer, answer);

        // Locks the row from outside the tested transaction, so that the update of it has to wait.
        const RowLock other(db, "vars", "name = 'held'");
        Outcome outcome;
        bool committed = false;
        {
            Transaction transaction(connection());
            QVERIFY(write("before"));
            outcome = fail(statement);
            // If the server has ended the transaction, this write would stand alone and be stored
            // at once. It must not survive, or half of the work would be kept.
            write("after"); // a caller that tolerates the failure
            committed = transaction.commit();
        }
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.open, keepsConnection);
        QCOMPARE(outcome.answer, answer);
        QCOMPARE(committed, !endsTransaction);

        // Nothing runs on a lost connection for the rest of the request, not even a new opening.
        QCOMPARE(openConnection(connection()), keepsConnection);
        beginRequest();
        QVERIFY(openConnection(connection()));
        // Either both writes are there or neither is; a count of 1 would mean a torn transaction.
        // The row inserted by init is left out of the count.
        QCOMPARE(db.count("vars", "name != 'held'"), endsTransaction ? 0 : 2);
    }

    void tellsAServerThatDoesNotAnswerByTheTimeThatItTook()
    {
        const QSqlError error("", "Lost connection to server during query", QSqlError::ConnectionError, "2013");
        // The same error means two things: after 20 ms the connection broke, after 10000 ms the
        // server did not answer, and only then is the server itself given up.
        QCOMPARE(DbFailure::of(error, 20).kind(), Kind::ConnectionLost);
        QVERIFY(!DbFailure::of(error, 20).losesServer());
        QCOMPARE(DbFailure::of(error, 10000).kind(), Kind::NoAnswer);
        QVERIFY(DbFailure::of(error, 10000).losesServer());
    }

    void limitsTheStatementsBelowTheReadTimeout_data()
    {
        QTest::addColumn<int>("lockWait");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("limits");
        // Statements end half a second before the client stops reading, so 10 gives 9.5. The lock
        // wait of 3 is already below that and stays.
        QTest::newRow("below") << 3 << "MYSQL_OPT_READ_TIMEOUT=10"
                               << "3|3|9.500000";
        // The later value of 4 counts. It leaves 3.5 seconds for a statement and cuts the lock
        // wait from 5 to 3.
        QTest::newRow("the last option holds") << 5 << "MYSQL_OPT_READ_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=4"
                                               << "3|3|3.500000";
        // Without a read timeout the lock wait stays as asked, and 0 means that the server sets no
        // time limit for statements.
        QTest::newRow("no read timeout") << 5 << ""
                                         << "5|5|0.000000";
    }

    void limitsTheStatementsBelowTheReadTimeout()
    {
        QFETCH(int, lockWait);
        QFETCH(QString, options);
        QFETCH(QString, limits);
        // Has to precede the opening, since that is when the limits are sent to the server.
        limitStatements(lockWait);
        {
            // The block ends the life of this handle and its query before removeDatabase, which
            // must not be called while a connection is in use.
            QSqlDatabase limited = QSqlDatabase::cloneDatabase(connection(), "limited");
            limited.setConnectOptions(options);
            QVERIFY(openConnection(limited));
            const QString select = "SELECT CONCAT_WS('|', @@innodb_lock_wait_timeout, @@lock_wait_timeout, "
                                   "@@max_statement_time)";
            QCOMPARE(Sql(limited, "limits:").value(select).toString(), limits);
        }
        QSqlDatabase::removeDatabase("limited");
        // The limit is not tied to the connection just removed, so it is reset here and not
        // carried into later openings.
        limitStatements(-1);
    }
};

QTEST_MAIN(TestDbFailure)
#include "tst_dbfailure.moc"
