/*
 * Tests that tenants stay apart when the same worker answers for both in turn. A request names its
 * tenant by the path prefix, or else its login does, and the schemas table of the info database
 * holds the access data for each. The shared worker and its manager live through all tests, while
 * init() drops unused connections, failed logins and old rows. Both tenants have a person 7 with
 * the same password, so the surname on a page tells which database answered.
 */
#include "testsite.h"

#include <QtTest>

/// One threaded worker that serves two tenants in turn, on the one connection that it reuses.
class TestTenants : public QObject
{
    Q_OBJECT

    TestDatabase info{"infodb.sql"};
    TestDatabase acme{"schema.sql", "zir_"};
    TestDatabase other{"schema.sql", "zir_"};
    // Members are destroyed in reverse order, so the worker and then the manager go before the
    // databases that they use.
    DBManager manager;
    WebWorker worker;

    static QString prefix(const TestDatabase &tenant) { return '/' + tenant.name().replace('_', '/'); }

    Visitor visitor()
    {
        return Visitor([this](const auto &...request) { return worker.buildResponse(request...); });
    }

    Visitor employeeOf(const TestDatabase &tenant)
    {
        Visitor user = visitor();
        user.logIn(7, "secret", prefix(tenant));
        return user;
    }

    void addTenant(const TestDatabase &tenant, const QString &token)
    {
        const QSqlDatabase db = tenant.connection();
        info.insert("schemas", {{"name", tenant.name()},
                                {"user", db.userName()},
                                {"token", token},
                                {"status", 1},
                                {"pass", db.password().toUtf8().toBase64()}});
        tenant.clear();
        tenant.exec("INSERT INTO people (uid, pid, surname, authstr) VALUES (7, 7, ?, PASSWORD('secret'))", {token});
    }

private slots:
    void initTestCase()
    {
        manager.setInfoDB(info.connection());
        worker.setThreading(true);
        worker.setDatabaseManager(&manager);
    }

    void init()
    {
        manager.removeUnusedConnections();
        // The counts are static and would outlast a test: three failures for acme in one would
        // refuse its correct login in the next.
        WebWorker::invalidLogins.clear();
        info.clear();
        addTenant(acme, "Acme");
        addTenant(other, "Other");
    }

    void aLoginBelongsToItsTenant()
    {
        Visitor user = employeeOf(acme);
        const Response page = user.get(prefix(acme) + "/tovik");
        QVERIFY(page.text().contains("Logged in: Acme"));
        QVERIFY(page.contains("href=\"" + prefix(acme) + "/tovik/requests\""));

        // The acme login does not count under the other prefix, but that visit does not end it, as
        // the next line shows. Without a prefix or a login there is no tenant to choose, hence the
        // 404.
        QVERIFY(user.get(prefix(other) + "/tovik").isLoginPage());
        QVERIFY(user.get("/tovik").text().contains("Logged in: Acme"));
        QCOMPARE(visitor().get("/tovik").status, 404);
    }

    void aLoginUsedWithoutThePrefixKeepsIt()
    {
        Visitor user = employeeOf(acme);
        const Response page = user.get("/tovik");
        QVERIFY(page.contains("href=\"" + prefix(acme) + "/tovik/requests\""));
        QVERIFY(!page.contains("href=\"/tovik/requests\""));
        QCOMPARE(user.get("/tovik/logout").location(), prefix(acme) + "/tovik/login");
        QVERIFY(user.get(prefix(acme) + "/tovik/login").isLoginPage());
        QCOMPARE(employeeOf(acme).get(prefix(acme) + "/tovik/logout").location(), prefix(acme) + "/tovik/login");
    }

    void eachTenantHasItsOwnTerminalRow()
    {
        visitor().get(prefix(other));
        other.exec("DELETE FROM term");
        // Number 5 is the web terminal in acme and a door in other. A tid carried over from acme
        // would make the worker update the door; it has to notice that its own row is missing and
        // add one.
        acme.insert("term", {{"tid", 5}, {"mac", "T:O:V:I:K:W:E:B"}, {"status", 0}});
        other.insert("term", {{"tid", 5}, {"mac", "a door"}, {"status", 0}});
        visitor().get(prefix(acme));
        visitor().get(prefix(other));
        QCOMPARE(acme.rows("SELECT status FROM term"), QStringList{"1"});
        QCOMPARE(other.rows("SELECT mac, status FROM term ORDER BY tid"),
                 (QStringList{"a door|0", "T:O:V:I:K:W:E:B|1"}));
    }

    void failedLoginsCountForOneTenantInAnyLetterCase()
    {
        // mid(4) cuts off zir_, and the name is sent in capitals. The three failures still count
        // for the usual spelling: the right password then gets 200 without a redirect, while the
        // other tenant answers 302.
        for (int attempt = 0; attempt < 3; ++attempt)
            visitor().logIn(7, "wrong", "/zir/" + acme.name().mid(4).toUpper());
        QCOMPARE(visitor().logIn(7, "secret", prefix(acme)).status, 200);
        QCOMPARE(visitor().logIn(7, "secret", prefix(other)).status, 302);
    }

    void outageOfTheInfoDatabaseOpensNoTenantToRequestsWithoutOne()
    {
        // A worker that starts during an outage takes the installation for one without tenants.
        DBManager flaky;
        flaky.setTovikDB(other.connection());
        WebWorker early;
        early.setThreading(true);
        early.setDatabaseManager(&flaky);
        Visitor user([&](const auto &...request) { return early.buildResponse(request...); });

        flaky.setInfoDB(info.connection());
        QVERIFY(user.get(prefix(acme)).isLoginPage());
        flaky.setInfoDB({});
        // The plain database of this worker is that of other, where person 7 with this password
        // exists. With the info database gone again, the login must end in 404, not in that
        // database.
        QCOMPARE(user.logIn(7, "secret").status, 404);
    }

    void unusableTenantIsNotServed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("connectionRemoved");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        const QString notFound = "Database schema not found!";
        QTest::newRow("inactive, connection still known") << "status = 0" << false << 404 << notFound;
        QTest::newRow("inactive") << "status = 0" << true << 404 << notFound;
        // The tenant exists, and its database fails: a monitor must not take it for gone.
        QTest::newRow("refused by the server")
            << "pass = TO_BASE64('wrong')" << true << 503 << "The data could not be read from the database!";
    }

    void unusableTenantIsNotServed()
    {
        QFETCH(QString, change);
        QFETCH(bool, connectionRemoved);
        QFETCH(int, status);
        QFETCH(QString, text);
        Visitor user = employeeOf(acme);
        employeeOf(other); // leaves the worker on another tenant's database
        info.exec("UPDATE `schemas` SET " + change + " WHERE token = 'Acme'");
        // A changed password matters when a connection is opened anew, so the last row needs the
        // old one removed. The first row checks that the status counts even while the connection
        // is known.
        if (connectionRemoved)
            manager.removeUnusedConnections();

        // Without a prefix the login itself leads to acme, so both ways have to be refused alike.
        for (const QString &path : {QString("/tovik"), prefix(acme) + "/tovik"}) {
            const Response page = user.get(path);
            QCOMPARE(page.status, status);
            QVERIFY2(page.text().contains(text), qPrintable(page.text()));
            QVERIFY(!page.text().contains("Logged in"));
        }
    }
};

QTEST_MAIN(TestTenants)
#include "tst_tenants.moc"
