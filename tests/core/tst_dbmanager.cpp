/*
 * Tests how DBManager finds tenants in an info database and opens connections to them. The info
 * database holds a schemas table with one row per tenant: token, database name and login. The
 * manager looks a token up there and returns a connection that belongs to the calling thread, so
 * many checks run on a second thread to force a new one. The tests share infoHandle, while init
 * gives each of them a new manager, which must receive that handle before use.
 */
#include "dbmanager.h"
#include "sql.h"
#include "testdatabase.h"
#include "testtime.h"

#include <QtTest>

#include <optional>
#include <thread>

namespace {

// Runs the function on a new thread and waits for it, so capturing local variables by reference is
// fine. The result is created first and then assigned, so its type needs a default constructor and
// cannot be void.
template<typename Function>
auto onAnotherThread(Function function)
{
    decltype(function()) result{};
    std::thread([&] { result = function(); }).join();
    return result;
}

// Asks the server which database is selected instead of reading the name from the handle, so a
// match also proves that the connection works.
QString databaseOf(const QSqlDatabase &db)
{
    return db.isOpen() ? Sql(db, "databaseOf:").value("SELECT DATABASE()").toString() : "closed";
}

} // namespace

class TestDBManager : public QObject
{
    Q_OBJECT

    TestDatabase info{"infodb.sql"};
    TestDatabase acme;
    TestDatabase beta;
    QSqlDatabase infoHandle;
    std::optional<DBManager> manager;

    void addTenant(const QString &token, const QString &name, QVariantMap row = {})
    {
        // Two NUL bytes and an "x" follow the real password before it is encoded; the explicit
        // length 3 keeps the NULs. The manager must be able to log in with such a value.
        const QByteArray paddedPassword = info.connection().password().toUtf8() + QByteArray("\0\0x", 3);
        // Extra columns such as status come in through row; token, name and pass override entries
        // of the same key.
        row.insert({{"token", token}, {"name", name}, {"pass", paddedPassword.toBase64()}});
        row.insert("user", info.connection().userName());
        info.insert("schemas", row);
    }

    /// The manager's account can be locked out, which is an outage of its own on a server that other tests share.
    QString account() const { return info.name() + "@'127.0.0.1'"; }
    // With IDENTIFIED BY the grant also creates the account if it is missing, so this call
    // reverses lockOutAccount.
    void allowAccount() { info.exec("GRANT ALL ON " + info.name() + ".* TO " + account() + " IDENTIFIED BY 'x'"); }
    // Dropping the user stops new logins but does not end sessions that are already open. A test
    // of an outage therefore has to ask from a thread that still needs to connect.
    void lockOutAccount() { info.exec("DROP USER " + account()); }
    // Reads the session's id over the connection itself, then kills it from info's session. The
    // handle still reports open afterwards, so the loss shows up only at the next query.
    void cut(const QSqlDatabase &db)
    {
        info.exec("KILL ?", {Sql(db, "cut:").value("SELECT CONNECTION_ID()").toUInt()});
    }

private slots:
    void initTestCase()
    {
        // The account must exist before infoHandle is first opened with it. Cloning copies the
        // connection settings without opening anything, so the user can still be replaced below.
        allowAccount();
        infoHandle = QSqlDatabase::cloneDatabase(info.connection(), "ORVEL.InfoDB");
        infoHandle.setUserName(info.name());
        infoHandle.setPassword("x");
    }

    void cleanupTestCase() { lockOutAccount(); }

    void init()
    {
        info.clear();
        addTenant("a", acme.name());
        addTenant("b", beta.name());
        // A new manager has no state from the previous test, whose tenants have just been cleared.
        manager.emplace();
        manager->setInfoDB(infoHandle);
    }

    void cleanup()
    {
        manager.reset();
        Clock::release();
    }

    void givesEachThreadItsOwnConnectionToEachTenant()
    {
        const QSqlDatabase own = manager->getDatabase("a");
        QStringList seen[2];
        const auto serve = [&](QStringList &names) {
            for (int i = 0; i < 20; ++i) {
                for (const QString &schema : {acme.name(), beta.name()})
                    names.append(databaseOf(manager->getDatabase(manager->getTokenBySchemaName(schema))));
            }
            // Twenty rounds collapse to the two schema names in the order first seen; an answer
            // from a wrong database would remain as a further entry. The connection name is then
            // added as the last element, which the checks below split off again.
            names.removeDuplicates();
            names.append(manager->getDatabase("a").connectionName());
        };
        // Both threads run at the same time on the one manager. Each writes to its own list, and
        // the lists are read after both joins, so they need no lock.
        std::thread first(serve, std::ref(seen[0]));
        std::thread second(serve, std::ref(seen[1]));
        first.join();
        second.join();

        for (const QStringList &names : seen)
            QCOMPARE(names.mid(0, names.size() - 1), QStringList({acme.name(), beta.name()}));
        QCOMPARE(QSet<QString>({own.connectionName(), seen[0].last(), seen[1].last()}).size(), 3);
        QCOMPARE(manager->getDatabase("a").connectionName(), own.connectionName());
    }

    void servesAThreadThatInheritsAnEndedThreadsId()
    {
        // The system may give a new thread the id of one that has ended. A connection looked up by
        // that id would belong to the old thread, and Qt allows a connection to be used only by
        // the thread that created it.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(onAnotherThread([&] { return databaseOf(manager->getDatabase("a")); }), acme.name());
    }

    void fallsBackToTheDefaultConnection()
    {
        // A failing QCOMPARE returns from the function at once; the guard still removes the
        // default connection, so it cannot leak into later tests.
        const auto removal = qScopeGuard([] { QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection); });
        QSqlDatabase::cloneDatabase(beta.connection(), QSqlDatabase::defaultConnection);
        manager->setTovikDB(acme.connection());
        addTenant("inactive", acme.name(), {{"status", 0}});
        addTenant("broken", "no_such_database");

        // Acme and beta tell the two fallbacks apart: an empty token leads to the database from
        // setTovikDB, an inactive tenant to Qt's default connection.
        QCOMPARE(databaseOf(manager->getDatabase("")), acme.name());
        QCOMPARE(databaseOf(manager->getDatabase("inactive")), beta.name());
        QVERIFY(!manager->isDatabase("inactive"));
        QVERIFY(!manager->getDbConnRecord("inactive").isComplete());
        // The first request for a tenant whose database cannot be opened gets the default
        // connection, the next one a closed handle, so the order of these two lines matters.
        QCOMPARE(databaseOf(manager->getDatabase("broken")), beta.name());
        QCOMPARE(databaseOf(manager->getDatabase("broken")), "closed");
    }

    void getsOverARestartOfTheServer()
    {
        cut(infoHandle);
        QCOMPARE(manager->getTokenBySchemaName(acme.name()), "a");
        cut(manager->getDatabase("a"));
        QCOMPARE(databaseOf(manager->getDatabase("a")), acme.name());
    }

    void noticesTheEndOfAnOutage()
    {
        Clock::fix(moment("2024-03-05 12:00"));
        lockOutAccount();
        const QString token = onAnotherThread([&] { return manager->getTokenBySchemaName(acme.name()); });
        const bool duringOutage = onAnotherThread([&] { return manager->isInfoDB(); });
        // Access is restored before the results are checked, because a failing check would return
        // and leave the account locked out for the tests that follow.
        allowAccount();
        QCOMPARE(token, "");
        QVERIFY(!duringOutage);

        // It is tried again only a few seconds after the failure; until then, nothing asks it.
        Clock::fix(moment("2024-03-05 12:00:02.999"));
        // The account works again by now, yet at 2.999 seconds the manager still answers from the
        // failure. At exactly 3 seconds it connects.
        QVERIFY(!onAnotherThread([&] { return manager->isInfoDB(); }));
        QCOMPARE(onAnotherThread([&] { return manager->getTokenBySchemaName(acme.name()); }), "");
        Clock::fix(moment("2024-03-05 12:00:03"));
        QVERIFY(onAnotherThread([&] { return manager->isInfoDB(); }));
        QCOMPARE(onAnotherThread([&] { return manager->getTokenBySchemaName(acme.name()); }), "a");
    }

    void keepsTheInfoDatabaseClosedOnDemand()
    {
        QCOMPARE(onAnotherThread([&] { return manager->tokensCount(true); }), 2);
        manager->setCloseInfoDB(true);
        QCOMPARE(manager->getTokenBySchemaName(beta.name()), "b");
        // isInfoDB remains true although the handle is closed, so it does not simply report
        // whether the connection is open.
        QVERIFY(!infoHandle.isOpen() && manager->isInfoDB());
        QCOMPARE(manager->tokensCount(true), 0);
    }

    void listsAndStampsTheRounds()
    {
        const uint now = at("2024-03-05 12:00");
        Clock::fix(moment("2024-03-05 12:00"));
        manager->setCloseInfoDB(true);
        infoHandle.close();
        // A tenant is due when its last maintenance is more than 900 seconds ago: 901 qualifies,
        // exactly 900 does not.
        addTenant("due", "x", {{"maintenance", now - 901}, {"recalc", 5}});
        addTenant("fresh", "y", {{"maintenance", now - 900}, {"recalc", 4}});
        addTenant("off", "z", {{"status", 0}});

        // The arguments are a count and an offset: of a, b, due and fresh, the first is skipped
        // and two are returned.
        QCOMPARE(manager->loadTokens(2, 1), QStringList({"b", "due"}));
        QVERIFY(manager->setRecalculated("a") && !manager->setRecalculated("off"));
        // The oldest recalculation comes first: b has none, fresh has 4, due has 5, and a was
        // stamped just now. The inactive tenant is left out.
        QCOMPARE(manager->loadTokens4Recalculate(9), QStringList({"b", "fresh", "due", "a"}));
        QVERIFY(manager->setMaintenance("a"));
        QCOMPARE(manager->loadTokens4Maintenance(9), QStringList({"b", "due"}));

        info.exec("UPDATE `schemas` SET maintenance = NULL");
        // The column was emptied behind the manager's back. A repeated stamp at the same clock
        // time reports success without writing, so it stays empty; 1.001 seconds later the stamp
        // is written again.
        QVERIFY(manager->setMaintenance("a"));
        QCOMPARE(info.count("schemas", "maintenance"), 0);
        Clock::fix(moment("2024-03-05 12:00:01.001"));
        QVERIFY(manager->setMaintenance("a"));
        QCOMPARE(info.count("schemas", "maintenance"), 1);
    }

    void removesOnlyConnectionsThatAreUnused()
    {
        // Queues the name here but cleans up on another thread, then tells whether the connection
        // is gone.
        const auto queueAndRemove = [&](const QString &name) {
            manager->addUnusedConnection(name);
            return onAnotherThread([&] {
                manager->removeUnusedConnections();
                return !QSqlDatabase::contains(name);
            });
        };
        // Keeps the name and no handle, since a handle still held would count as a use of the
        // connection when it is removed.
        const QString name = manager->getDatabase("a").connectionName();
        QVERIFY(!queueAndRemove("ORVEL.InfoDB"));
        QVERIFY(!queueAndRemove(name));

        // Handles of one connection share its state, so closing this temporary one closes the
        // connection itself. Until then, it survives the cleanup.
        manager->getDatabase("a").close();
        manager->setUnusedConnectionsEnabled(false);
        QVERIFY(!queueAndRemove(name));
        manager->setUnusedConnectionsEnabled(true);
        QVERIFY(queueAndRemove(name));
        QVERIFY(!manager->isConnection("a"));
    }
};

QTEST_GUILESS_MAIN(TestDBManager)
#include "tst_dbmanager.moc"
