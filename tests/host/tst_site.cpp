/*
 * Runs the plugin inside the real server and checks that its parallel workers mix up neither
 * tenants, languages nor logins. The tests share one database whose single employee, id 42 with
 * the password "secret", is added once before the first test. logIn turns that employee into a
 * Cookie header, which the later requests of a test carry along. failingVisits repeats such a
 * visit from several threads at once and returns the items that went wrong, so an empty list means
 * success. Tests with tenants add an info database and Tenant objects, declared before the server
 * so that they outlive it.
 */
#include "gunzip.h"
#include "httpclient.h"
#include "sql.h"
#include "tablelock.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QTest>

#include <future>

namespace {

/// Enough to reach each of the server's workers several times.
constexpr int rounds = 24;
// Stands in the page that asks for a login, so finding it means that the visitor is not logged in.
constexpr char loginForm[] = "name=\"loginPwd\"";

// Adds the employee that logIn expects: the pid 42 is the login id and "secret" the password. The
// uid is fixed at 1, so a database takes one such employee.
void addEmployee(const TestDatabase &db, const QString &surname)
{
    db.exec("INSERT INTO people (uid, pid, surname, authstr) VALUES (1, 42, ?, PASSWORD('secret'))", {surname});
}

/// The header line of a login's further requests.
QByteArray logIn(HttpClient &client, const QByteArray &prefix = {})
{
    // The status is not checked here. After a failed login the cookie is empty, and the caller
    // notices it by the page that it gets next. The prefix is a tenant's path; without one the
    // login goes to the default address.
    const HttpAnswer answer = client.post(prefix + "/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret");
    return "Cookie: token=" + answer.cookie("token");
}

/// Runs a visit for each item, all at the same time, and gives the items whose visit ever failed.
template<typename Visit>
QByteArrayList failingVisits(const TestServer &server, const QByteArrayList &items, Visit visit)
{
    std::vector<std::future<bool>> visits;
    for (const QByteArray &item : items) {
        // launch::async forces a thread for each item; by default the library may put the work off
        // until get() and run the visits one after another. The visit is shared by reference among
        // the threads, so it must bear being called by several at once. The item is copied, as the
        // loop variable changes.
        visits.push_back(std::async(std::launch::async, [&server, &visit, item] {
            HttpClient client(server.port());
            bool passed = true;
            // One client serves all rounds of an item, and the first failure ends them.
            for (int round = 0; passed && round < rounds; ++round)
                passed = visit(client, item);
            return passed;
        }));
    }
    QByteArrayList failed;
    for (int i = 0; i < items.size(); ++i) {
        // get() waits for the thread, so none is left running when the references to server and
        // visit end. The results are read in the order of the items, and an item given twice is
        // reported twice if both visits fail.
        if (!visits[size_t(i)].get())
            failed.append(items[i]);
    }
    return failed;
}

/// What a restart of the database server does to the connections that others hold to a database.
void killConnections(const TestDatabase &db)
{
    // Leaves out the connection that runs the query itself, which is also the one that sends the
    // KILL statements.
    const QString others = "SELECT id FROM information_schema.processlist WHERE db = ? AND id <> CONNECTION_ID()";
    // One may end by itself in between.
    for (const QString &id : db.rows(others, {db.name()}))
        Sql(db.connection(), Sql::silent).exec("KILL " + id);
}

/// Whether the answer comes within a few seconds, far less than the lock in its way would take.
bool comesAtOnce(std::future<int> &answer)
{
    // Waiting does not use up the future, so the caller can still fetch the status with get().
    return answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

/// A tenant with one employee, listed in an info database.
struct Tenant
{
    Tenant(const TestDatabase &info, const QByteArray &surname)
        : surname(surname)
    {
        addEmployee(db, surname);
        // The row holds what the server needs to reach the tenant's database, with the password in
        // Base64. The token is the surname in small letters, so "Betaman" gets "betaman", which
        // the tests below write into other rows.
        info.insert("schemas", {{"name", db.name()},
                                {"user", db.connection().userName()},
                                {"pass", db.connection().password().toUtf8().toBase64()},
                                {"token", surname.toLower()}});
    }

    // Declared before the prefix, because members are initialised in this order and the prefix is
    // made from the name of the database.
    const TestDatabase db{"schema.sql", "zir_"};
    // Each underscore becomes a slash: a database zir_abc is reached under /zir/abc.
    const QByteArray prefix = '/' + db.name().toUtf8().replace('_', '/');
    const QByteArray surname;
};

} // namespace

/// The plugin in the real server, with several workers at once.
class TestWholeSite : public QObject
{
    Q_OBJECT

    TestDatabase db;

private slots:
    // Qt Test runs this slot once, before the first test.
    void initTestCase() { addEmployee(db, "Nagy"); }

    void keepsTenantsApart()
    {
        const TestDatabase info("infodb.sql");
        const Tenant first(info, "Firstman");
        const Tenant second(info, "Secondman");
        const TestServer server(db, TestServer::databaseSettings("InfoDB", info));

        // Four things must hold in each round: the login shows its own firm under the firm's path
        // and also without a path, the other firm's path asks for a new login, and a request with
        // neither path nor login finds no firm and gets 404. Both firms use the same id and
        // password, so only the right database tells them apart.
        const auto seesOnlyHisOwn = [&](HttpClient &client, const QByteArray &surname) {
            const Tenant &own = surname == first.surname ? first : second;
            const Tenant &other = surname == first.surname ? second : first;
            const QByteArray login = logIn(client, own.prefix);
            return client.get(own.prefix + "/tovik", {login}).body.contains(own.surname)
                   && client.get("/tovik", {login}).body.contains(own.surname)
                   && client.get(other.prefix + "/tovik", {login}).body.contains(loginForm)
                   && client.get("/tovik").status == 404;
        };
        // Each tenant visits twice, so four clients work at the same time and the workers keep
        // changing between the two databases.
        const QByteArrayList visitors = {first.surname, second.surname, first.surname, second.surname};
        QCOMPARE(failingVisits(server, visitors, seesOnlyHisOwn), {});

        // The default connection has an employee with the same id, who must not stand in.
        HttpClient client(server.port());
        const QByteArray login = logIn(client, first.prefix);
        // The firm is switched off after the login, so the 404 below shows that the login alone
        // does not keep it open.
        info.exec("UPDATE `schemas` SET status = 0 WHERE name = ?", {first.db.name()});
        QCOMPARE(client.get("/tovik", {login}).status, 404);
        QCOMPARE(client.get(first.prefix + "/tovik", {login}).status, 404);
    }

    void servesNoFirmUnderAnotherFirmsToken()
    {
        const TestDatabase info("infodb.sql");
        const Tenant beta(info, "Betaman");
        const Tenant gamma(info, "Gammaman");
        // With a password of its own, gamma cannot be opened with "secret". A login that succeeds
        // with the wrong one of the two would show that the firms are mixed up.
        gamma.db.exec("UPDATE people SET authstr = PASSWORD('gamma')");
        const TestServer server(db, TestServer::databaseSettings("InfoDB", info));
        HttpClient client(server.port());
        // Taken while the tokens still differ, and used throughout the test to see what an earlier
        // login is worth after each change.
        const QByteArray betaLogin = logIn(client, beta.prefix);
        const auto setToken = [&](const Tenant &tenant, const char *token) {
            info.exec("UPDATE `schemas` SET token = ? WHERE name = ?", {token, tenant.db.name()});
        };
        // Both surnames end in "man", so looking for "man</" catches either employee in the page.
        const auto servesNobody = [&](const QByteArray &path, const QByteArray &header) {
            const HttpAnswer page = client.get(path, {header});
            return page.status == 404 && page.body.contains("Database schema not found!")
                   && !page.body.contains("man</");
        };

        // The row of another firm is given beta's token, as an example copied into the next row.
        setToken(gamma, "betaman");
        // Both firms are refused, also beta, whose own row has not changed: a token held twice
        // does not say which of them is meant.
        for (const Tenant *tenant : {&beta, &gamma}) {
            const HttpAnswer login =
                client.post(tenant->prefix + "/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret");
            QVERIFY2(login.status == 404 && login.cookie("token").isEmpty(), tenant->prefix.constData());
            QVERIFY2(servesNobody(tenant->prefix + "/tovik", betaLogin), tenant->prefix.constData());
        }
        QVERIFY(servesNobody("/tovik", betaLogin));
        // Five requests have met the shared token by now, two for each firm and one without a
        // path, but the log names the problem once.
        QCOMPARE(server.log().count("is shared by the active tenants"), 1);

        // Each with a token of its own again: each firm under its own address, with its own passwords.
        setToken(gamma, "gammaman");
        // The login from the start works again without a new one, so the conflict has not ended
        // it.
        QVERIFY(client.get(beta.prefix + "/tovik", {betaLogin}).body.contains("Betaman"));
        QVERIFY(client.post(gamma.prefix + "/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret")
                    .cookie("token")
                    .isEmpty());
        const HttpAnswer gammaLogin =
            client.post(gamma.prefix + "/tovik/login", "wasLogin=ok&loginID=42&loginPwd=gamma");
        const QByteArray gammaCookie = "Cookie: token=" + gammaLogin.cookie("token");
        QVERIFY(client.get(gamma.prefix + "/tovik", {gammaCookie}).body.contains("Gammaman"));

        // A login is good for the database that it logged in to, also once its firm's token names another.
        setToken(beta, "beta2");
        setToken(gamma, "betaman");
        // The token "betaman" now leads to gamma, but the login was made in beta's database, so
        // the address without a path finds nobody for it.
        QVERIFY(servesNobody("/tovik", betaLogin));
        // Under gamma's own path the firm itself is found, so the answer is its login form and not
        // a 404. The page must not show gamma's employee, who has the same id as beta's.
        const HttpAnswer underGamma = client.get(gamma.prefix + "/tovik", {betaLogin});
        QVERIFY(underGamma.body.contains(loginForm) && !underGamma.body.contains("Gammaman"));
    }

    void refusesAFirmWhoseDatabaseLacksItsStoredFunctions()
    {
        const TestDatabase info("infodb.sql");
        const Tenant tenant(info, "Nagy");
        tenant.db.exec("DROP FUNCTION monthFromTimestamp");
        const TestServer server(db, TestServer::databaseSettings("InfoDB", info));
        // Each request comes from a new client, and all three must be refused alike, while the log
        // line checked below appears once.
        for (int i = 0; i < 3; ++i) {
            const HttpAnswer page = HttpClient(server.port()).get(tenant.prefix + "/tovik", {"Cookie: lng=SK"});
            QCOMPARE(page.status, 503);
            QVERIFY(page.body.contains("Nepodarilo sa načítať údaje z databázy!") && !page.body.contains(loginForm));
        }
        QCOMPARE(server.log().count("lacks the stored functions monthFromTimestamp ("), 1);

        // Once it has them, it is served.
        tenant.db.exec("CREATE FUNCTION monthFromTimestamp(ts BIGINT) RETURNS INT DETERMINISTIC NO SQL SQL SECURITY "
                       "INVOKER RETURN EXTRACT(YEAR_MONTH FROM FROM_UNIXTIME(ts))");
        // The same server is still running, so it has to look for the functions again instead of
        // remembering the refusal.
        HttpClient client(server.port());
        QVERIFY(client.get(tenant.prefix + "/tovik", {logIn(client, tenant.prefix)}).body.contains("Nagy"));
    }

    void keepsLanguagesApart()
    {
        const TestServer server(db);
        // Adds the language as a second cookie to the login's header line, as in "Cookie:
        // token=...; lng=SK".
        const auto pageIn = [](HttpClient &client, const QByteArray &language) {
            return client.get("/tovik/password", {logIn(client) + "; lng=" + language}).body;
        };
        QMap<QByteArray, QByteArray> pages;
        HttpClient client(server.port());
        for (const char *language : {"SK", "EN", "DE"})
            pages.insert(language, pageIn(client, language));
        // The reference pages, fetched one after another, are first checked for a word of their
        // language. Otherwise three equal pages in one language would pass the comparison below.
        QVERIFY(pages["SK"].contains("Zmena hesla"));
        QVERIFY(pages["EN"].contains("password<"));
        QVERIFY(pages["DE"].contains("Passwort"));

        const auto getsHisLanguage = [&](HttpClient &visitor, const QByteArray &language) {
            // value() only reads the map, which several threads may do at once; operator[] on a
            // map that is not const could change it.
            return pageIn(visitor, language) == pages.value(language);
        };
        // The keys are taken twice, which makes six visitors, two for each language. Each page
        // must equal its reference byte for byte.
        QCOMPARE(failingVisits(server, pages.keys() + pages.keys(), getsHisLanguage), {});
    }

    void countsFailedLoginsAcrossWorkers()
    {
        const TestServer server(db);
        HttpClient client(server.port());
        // Requests without a login take the workers in turn, whatever token they make up.
        const auto attempt = [&client](int number, const QByteArray &password) {
            return client.post("/tovik/login", "wasLogin=ok&loginID=42&loginPwd=" + password,
                               {"Cookie: lng=SK; token=" + QByteArray::number(number)});
        };
        // Three wrong passwords use up the limit. From then on even the right password is refused,
        // and it must be so in each of the 24 rounds, whichever worker takes the request.
        for (int i = 0; i < 3; ++i)
            QVERIFY(attempt(i, "wrong").body.contains("údaje sú nesprávne"));
        for (int i = 0; i < rounds; ++i)
            QVERIFY(attempt(i, "secret").body.contains("limit neplatných pokusov"));
    }

    void bringsALoginBackToTheWorkerWithItsPdf()
    {
        const TestServer server(db);
        const auto getsHisCard = [&server](HttpClient &client, const QByteArray &) {
            const QByteArray login = logIn(client);
            const QByteArray card = client.get("/tovik/attendance/read/pdf", {login}).header("location");
            // The card is fetched over a new connection, so only the login's token can lead the
            // request back to the worker that holds the file.
            return card.startsWith("http://tovik.test/tovik/tmpf/")
                   && HttpClient(server.port()).get(card, {login + "; cbOptSec=off"}).body.startsWith("%PDF");
        };
        QCOMPARE(failingVisits(server, {"one", "another"}, getsHisCard), {});
    }

    void spreadsLoginsOverTheWorkers()
    {
        // As many logins as workers, and each makes one card. In the 8 x 8 fetches below a card
        // may be had only with the login that made it. If two logins shared a worker, each could
        // fetch the other's card, and the comparison would fail for that pair.
        constexpr int workers = 8;
        const TestServer server(db, {{"HTTP/workers", workers}});
        HttpClient client(server.port());
        QByteArrayList logins;
        QByteArrayList cards;
        for (int i = 0; i < workers; ++i) {
            logins.append(logIn(client));
            cards.append(client.get("/tovik/attendance/read/pdf", {logins.last()}).header("location"));
        }
        // A card is kept by the worker that made it, so only a login on that worker can fetch it.
        for (int card = 0; card < workers; ++card) {
            for (int login = 0; login < workers; ++login) {
                const QByteArray pdf = client.get(cards[card], {logins[login] + "; cbOptSec=off"}).body;
                QVERIFY2(pdf.startsWith("%PDF") == (card == login), qPrintable(QString("%1 %2").arg(card).arg(login)));
            }
        }
    }

    /// Files need no database, and a client's made-up token is no login that stays with a worker.
    void servesFilesAndVisitorsWhileTheLoginsWait()
    {
        // With three workers and two logins, the two blocked pages leave one worker free for the
        // requests that follow.
        const TestServer server(db, {{"HTTP/workers", 3}});
        HttpClient client(server.port());
        const QByteArrayList logins = {logIn(client), logIn(client)};
        const auto get = [&server](const QByteArray &path, const QByteArray &header) {
            // Path and header are copied into the task, since it runs on after this call has
            // returned. Each task has its own client, so no request waits behind another on one
            // connection.
            return std::async(std::launch::async,
                              [&server, path, header] { return HttpClient(server.port()).get(path, {header}).status; });
        };
        // Stands outside the block, so that the two pages can be collected after the lock is gone.
        std::vector<std::future<int>> pages;
        {
            const TableLock lock(db, "people WRITE, atten WRITE");
            for (const QByteArray &login : logins)
                pages.push_back(get("/tovik", login));
            // Both pages must be stuck before the other requests are sent; otherwise these could
            // be quick for the wrong reason.
            QVERIFY(TableLock::waitForWaiting(db, 2));
            // Four kinds of visitors ask for the file: the two waiting logins, one without a token
            // and one with a made-up token.
            for (const QByteArray &header : logins + QByteArrayList{"Cookie: lng=SK", "Cookie: token=made.up"}) {
                std::future<int> file = get("/tovik/files/style.css", header);
                QVERIFY2(comesAtOnce(file) && file.get() == 200, header.constData());
            }
            // A made-up token would otherwise go by its hash, to a worker that may be waiting.
            for (int i = 0; i < 6; ++i) {
                // Six different tokens, so that a choice by hash among three workers, two of them
                // blocked, could hardly miss the blocked ones each time.
                std::future<int> visit = get("/tovik", "Cookie: token=x." + QByteArray::number(i));
                QVERIFY2(comesAtOnce(visit) && visit.get() == 200, qPrintable(QString::number(i)));
            }
            // A wait of zero seconds only asks for the state. Both pages must still be open, which
            // proves that the answers above came while the lock was in force.
            for (std::future<int> &page : pages)
                QVERIFY(page.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
        }
        for (std::future<int> &page : pages)
            QCOMPARE(page.get(), 200);
    }

    void compressesForBrowsersThatTakeGzip()
    {
        const TestServer server(db);
        HttpClient client(server.port());
        const QByteArray login = logIn(client);
        const QByteArray gzip = "Accept-Encoding: gzip, deflate, br";
        // A page made by the plugin and two files, as both kinds must be compressed.
        for (const char *path :
             {"/tovik/attendance/read", "/tovik/tpl/sadaka/assets/css/bootstrap.min.css", "/tovik/js/jquery.js"}) {
            const HttpAnswer plain = client.get(path, {login});
            const HttpAnswer packed = client.get(path, {login, gzip});
            QVERIFY2(plain.status == 200 && plain.header("content-encoding").isEmpty(), path);
            // The Vary header tells caches to keep the packed and the plain answer apart, so that
            // no browser is given a form it did not ask for.
            QVERIFY2(packed.header("content-encoding") == "gzip" && packed.header("vary") == "Accept-Encoding", path);
            QVERIFY2(packed.body.size() < plain.body.size() / 2, path);
            QVERIFY2(gunzip(packed.body) == plain.body, path);
        }

        // A PDF is sent as it is, even to a client that takes gzip. As its answer does not depend
        // on the request's header, it carries no Vary either.
        const QByteArray card = client.get("/tovik/attendance/read/pdf", {login, gzip}).header("location");
        const HttpAnswer pdf = client.get(card, {login, gzip});
        QVERIFY(pdf.body.startsWith("%PDF"));
        QVERIFY(pdf.header("content-encoding").isEmpty() && pdf.header("vary").isEmpty());
    }

    void logsAWrittenRecord()
    {
        TestServer server(db);
        HttpClient client(server.port());
        const QByteArray login = logIn(client);
        const QVariant tid = db.value("SELECT tid FROM term");
        const uint iid = db.insert("inters", {{"name", "Work"}});
        // The employee, uid 1 from the start of the tests, and the new kind of work are both tied
        // to the terminal, and the request below names the two of them.
        db.insert("people_term", {{"uid", 1}, {"tid", tid}});
        db.insert("inters_term", {{"iid", iid}, {"tid", tid}});

        const HttpAnswer answer =
            client.post("/tovik/attendance/write/check", "uid=1&type=1&iid=" + QByteArray::number(iid), {login});
        // The new record's id is the last part of the address that the answer redirects to: for
        // one ending in "/17" it is "17". The log line must carry the same id.
        const QString id = answer.header("location").split('/').last();
        // The log comes from another process and may arrive after the answer, so it is waited for.
        QVERIFY2(server.waitForLog("recordCreated table=inters_data id=" + id + " token= flags=2\n"),
                 qPrintable(server.log()));
    }

    void worksAgainAfterLosingItsConnections()
    {
        const TestDatabase info("infodb.sql");
        const Tenant tenant(info, "Nagy");
        // One server works without tenants and one with them, so the loss is tested for the
        // default database, the info database and a tenant's own.
        const TestServer single(db);
        const TestServer multiTenant(db, TestServer::databaseSettings("InfoDB", info));
        const auto logsIn = [](HttpClient &client, const QByteArray &prefix) {
            return client.get(prefix + "/tovik", {logIn(client, prefix)}).body.contains("Nagy");
        };

        // First before any request, then after each worker has served some.
        for (int i = 0; i < 2; ++i) {
            // qAsConst gives the three pointers the same type, which the braced list needs.
            for (const TestDatabase *database : {&qAsConst(db), &info, &tenant.db})
                killConnections(*database);
            // A login must succeed in every round. The many rounds let the workers meet their dead
            // connections, and a single failed page would put the item in the list.
            QCOMPARE(failingVisits(single, {""}, logsIn), {});
            QCOMPARE(failingVisits(multiTenant, {tenant.prefix}, logsIn), {});
        }
    }
};

QTEST_GUILESS_MAIN(TestWholeSite)
#include "tst_site.moc"
