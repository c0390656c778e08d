/*
 * Starts a server process on a test database, sends it HTTP requests with chosen headers, and
 * checks both the answers and what they leave in the database. One server and one database are
 * shared by the tests, so initTestCase first adds an employee, a terminal and the rows that link
 * them, and init resets the language before each run. Most tests log in through logIn and pass the
 * Cookie line it returns to further requests. The last two tests start servers of their own, which
 * reach the database through a relay that can refuse connections or let them hang.
 */
#include "httpclient.h"
#include "tcprelay.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <future>

namespace {

// Its presence in a page is taken as proof that the request was not logged in.
constexpr char loginForm[] = "name=\"loginPwd\"";
// Asks for EN while init stores SK, so the stored language tells whether the write went through.
constexpr char languageForm[] = "formName=optionsForm&applyOpt=&lng=EN";
constexpr char refusal[] = "Požiadavka prišla z inej stránky";

/// The header line of a login's further requests.
QByteArray logIn(HttpClient &client, const QByteArray &prefix = {})
{
    // The ID is the employee's pid, 42, not the uid, 1, and the password is the one that
    // addEmployee stores.
    const HttpAnswer answer = client.post(prefix + "/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret");
    // The token must stay last in this line, because keepsTheLoginBesideCookiesOfOtherPrograms
    // cuts it out as the text after the last equals sign.
    return "Cookie: lng=SK; token=" + answer.cookie("token");
}

/// As the proxy of docs/operation.md passes a request on.
const QByteArrayList behindHttps = {"X-Forwarded-Proto: https", "X-Forwarded-Host: hr.example",
                                    "X-Forwarded-Port: 443"};

} // namespace

/// The plugin in the real server, against requests that a hostile page or visitor sends.
class TestGuards : public QObject
{
    Q_OBJECT

    TestDatabase db;
    // Declared after db because it is built from it. Members are destroyed in reverse order, so
    // the server ends before its database goes.
    const TestServer server{db,
                            {{"HTTP/trustedProxies", "127.0.0.1"}, {"HTTP/allowedHosts", "tovik.test, hr.example"}}};
    QByteArray iid; ///< of the interruption that the phone records

    /// The id of the entrance that the employee has recorded by phone.
    QByteArray phoneEntrance(HttpClient &client, const QByteArray &login)
    {
        // The server answers the write with a redirect whose last path segment is the new id, so a
        // location ending in /57 yields 57.
        const HttpAnswer written = client.post("/tovik/attendance/write/check", "uid=1&type=1&iid=" + iid, {login});
        return written.header("location").split('/').last();
    }

    // Takes the database as a parameter because the tenant's database needs the same employee for
    // logIn to work there.
    static void addEmployee(const TestDatabase &db)
    {
        db.exec("INSERT INTO people (uid, pid, surname, authstr) VALUES (1, 42, 'Nagy', PASSWORD('secret'))");
    }

private slots:
    void initTestCase()
    {
        // When initTestCase fails, Qt Test skips the test functions, so a server without a port
        // ends the run here.
        QVERIFY(server.port() != 0);
        addEmployee(db);
        HttpClient(server.port()).get("/tovik"); // adds the terminal
        // The terminal's row must exist before its tid is read, and both ids must be known before
        // the link tables can refer to them.
        const QVariant tid = db.value("SELECT tid FROM term");
        iid = QByteArray::number(db.insert("inters", {{"name", "Work"}}));
        db.insert("people_term", {{"uid", 1}, {"tid", tid}});
        db.insert("inters_term", {{"iid", iid}, {"tid", tid}});
    }

    // Runs before each data row too, so a row whose write was accepted and left EN does not affect
    // the next one.
    void init() { db.exec("UPDATE people SET lng = 'SK'"); }

    void refusesWritesFromAnotherSite_data()
    {
        QTest::addColumn<QByteArrayList>("headers");
        QTest::addColumn<bool>("refused");
        const auto row = [](const char *name, const QByteArrayList &headers, bool refused) {
            QTest::newRow(name) << headers << refused;
        };
        // A request that says nothing of where it comes from is expected to pass. Only a header
        // that speaks against it leads to a refusal.
        row("no header", {}, false);
        row("own origin", {"Origin: http://tovik.test"}, false);
        // The host is compared regardless of case, and port 80 equals the port that plain http
        // implies.
        row("own origin, port given", {"Origin: http://TOVIK.test:80"}, false);
        row("own referrer", {"Referer: http://tovik.test/tovik/options"}, false);
        row("same origin", {"Sec-Fetch-Site: same-origin", "Origin: http://tovik.test"}, false);
        row("typed or bookmarked", {"Sec-Fetch-Site: none"}, false);
        row("own origin behind https", QByteArrayList(behindHttps) << "Origin: https://hr.example", false);
        row("other host", {"Origin: http://evil.example"}, true);
        row("other port", {"Origin: http://tovik.test:8081"}, true);
        row("other scheme", {"Origin: https://tovik.test"}, true);
        // Browsers send null when they will not name the origin. The header is present, so this
        // must not count as the case without one.
        row("no site", {"Origin: null"}, true);
        row("other referrer", {"Referer: http://evil.example/form.html"}, true);
        row("origin before referrer", {"Origin: http://evil.example", "Referer: http://tovik.test/tovik"}, true);
        row("cross-site", {"Sec-Fetch-Site: cross-site"}, true);
        // Another host of the same site is still foreign, even though the Origin line beside it is
        // the server's own.
        row("same site", {"Sec-Fetch-Site: same-site", "Origin: http://tovik.test"}, true);
        row("http behind https", QByteArrayList(behindHttps) << "Origin: http://hr.example", true);
        row("origin with a colon and a blank", {"Origin: http://evil.example: 1"}, true);
        // The second line is the server's own, so a check that reads just the last of several
        // equal headers would let this pass. The next row does the same with the other header.
        row("two origins, one foreign", {"Origin: http://evil.example", "Origin: http://tovik.test"}, true);
        row("two fetch sites", {"Sec-Fetch-Site: cross-site", "Sec-Fetch-Site: same-origin"}, true);
    }

    // Tries a form, a deletion and a logout with the same headers, and checks the state after
    // each, since a refusal in the answer alone would not prove that nothing was written.
    void refusesWritesFromAnotherSite()
    {
        QFETCH(QByteArrayList, headers);
        QFETCH(bool, refused);
        HttpClient client(server.port());
        const QByteArray login = logIn(client);
        // Recorded with the login line alone, so the entrance exists even in the rows whose
        // headers are refused.
        const QByteArray entrance = phoneEntrance(client, login);
        // Copies the row's headers on each call, so the cookie line does not pile up in them.
        const auto headersWith = [&](const QByteArray &line) { return QByteArrayList(headers) << line; };

        const HttpAnswer posted = client.post("/tovik/options", languageForm, headersWith(login));
        QCOMPARE(posted.body.contains(refusal), refused);
        QCOMPARE(posted.status, refused ? 403 : 200);
        QCOMPARE(db.value("SELECT lng FROM people").toString(), refused ? "SK" : "EN");

        // This write is a GET, so a guard that looks at the method alone would miss it.
        const HttpAnswer deleted = client.get("/tovik/attendance/write/del/" + entrance, headersWith(login));
        QCOMPARE(deleted.body.contains(refusal), refused);
        QCOMPARE(db.count("inters_data", "del = 0 AND id = " + entrance), refused ? 1 : 0);

        const HttpAnswer loggedOut = client.get("/tovik/logout", headersWith(login));
        QCOMPARE(loggedOut.status, refused ? 403 : 302);
        // Sent without the row's headers, so it shows whether the login survived: a refused logout
        // must leave it valid, an accepted one brings back the login form.
        QCOMPARE(client.get("/tovik", {login}).body.contains(loginForm), !refused);
    }

    void refusesEveryMethodThatMayWriteFromAnotherSite()
    {
        HttpClient client(server.port());
        const QByteArray login = logIn(client);
        for (const char *method : {"PUT", "PATCH", "DELETE"}) {
            const HttpAnswer answer = client.exchange(
                HttpClient::request(method, "/tovik/options", {login, "Origin: http://evil.example"}, languageForm));
            // The loop has no data rows to name a failure, so the method serves as the message.
            QVERIFY2(answer.status == 403 && answer.body.contains(refusal), method);
        }
        QCOMPARE(db.value("SELECT lng FROM people").toString(), "SK");
    }

    void keepsTheLoginBesideCookiesOfOtherPrograms()
    {
        HttpClient client(server.port());
        const QByteArray token = logIn(client).split('=').last();
        // Cookies ignore ports, so any program on the same host name may have set the first one.
        const QByteArrayList cookieLines[] = {
            {R"(Cookie: prefs={"theme": "dark"}; lng=SK; token=)" + token},
            {R"(Cookie: prefs={"theme": "dark"})", "Cookie: lng=SK", "Cookie: token=" + token},
            {"Cookie: lng=SK;token=" + token},
        };
        // The lines cover a foreign value with quotes, a colon and a blank, cookies spread over
        // several header lines, and a semicolon without a blank after it.
        for (const QByteArrayList &lines : cookieLines) {
            QVERIFY2(client.get("/tovik", lines).body.contains("Nagy"), lines.join('|').constData());
            QCOMPARE(client.post("/tovik/options", languageForm, lines).status, 200);
        }
        QCOMPARE(db.value("SELECT lng FROM people").toString(), "EN");
    }

    void refusesALoginFromAnotherSite()
    {
        HttpClient client(server.port());
        const HttpAnswer answer =
            client.post("/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret", {"Sec-Fetch-Site: cross-site"});
        QCOMPARE(answer.status, 403);
        // Without a token in the answer, the refused request has not logged the browser in either.
        QVERIFY(answer.cookie("token").isEmpty());
    }

    void marksTheLoginsCookiesSecureOverHttps_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QByteArrayList>("headers");
        QTest::addColumn<bool>("secure");
        QTest::newRow("http") << "127.0.0.1" << QByteArrayList{} << false;
        QTest::newRow("https behind the proxy") << "127.0.0.1" << behindHttps << true;
        QTest::newRow("https claimed by a visitor") << "127.0.0.2" << behindHttps << false;
    }

    void marksTheLoginsCookiesSecureOverHttps()
    {
        QFETCH(QString, from);
        QFETCH(QByteArrayList, headers);
        QFETCH(bool, secure);
        const HttpAnswer answer = HttpClient(server.port(), QHostAddress(from))
                                      .post("/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret", headers);
        const QList<QByteArray> cookies = answer.headers.values("set-cookie");
        // Checked before the loop, which would pass without looking at anything if the list were
        // empty.
        QCOMPARE(cookies.size(), 2);
        for (const QByteArray &cookie : cookies)
            QVERIFY2(cookie.endsWith("; Secure") == secure, cookie.constData());
    }

    void endsTheOtherLoginsOnAChangeOfPassword()
    {
        HttpClient client(server.port());
        const QByteArray changing = logIn(client);
        const QByteArray other = logIn(client);
        const HttpAnswer changed =
            client.post("/tovik/password", "changePass=ok&oldPass=secret&newPass=new&newPass2=new", {changing});
        // Restored before the first check, because a failing check leaves the function at once and
        // later tests still log in with the old password.
        db.exec("UPDATE people SET authstr = PASSWORD('secret')");
        QCOMPARE(changed.status, 302);
        QVERIFY(client.get("/tovik", {other}).body.contains(loginForm));
        QVERIFY(client.get("/tovik", {changing}).body.contains("Nagy"));
    }

    void keepsFewCardsAndNoDescriptorForThem_data()
    {
        QTest::addColumn<bool>("fetched");
        QTest::newRow("never fetched") << false;
        QTest::newRow("each fetched") << true;
    }

    void keepsFewCardsAndNoDescriptorForThem()
    {
        QFETCH(bool, fetched);
        HttpClient client(server.port());
        const QByteArray login = logIn(client);
        const auto files = [this] {
            const QStringList names = QDir(server.folderPath()).entryList({"attencard-*.pdf"}, QDir::Files);
            return QSet<QString>(names.begin(), names.end());
        };
        // Each open descriptor of the server process has an entry in this Linux directory. Just
        // the difference between two counts is used.
        const auto descriptors = [this] { return QDir(QString("/proc/%1/fd").arg(server.processId())).count(); };
        QByteArrayList missing;
        const auto card = [&] {
            const QByteArray path = client.get("/tovik/attendance/read/pdf", {login}).header("location");
            // A failure is collected here and checked after the loop, because the QVERIFY macros
            // return without a value and so do not fit a lambda that returns a path.
            if (fetched && !client.get(path, {login}).body.startsWith("%PDF"))
                missing.append(path);
            return path;
        };
        card(); // whatever the worker loads for its first card, such as fonts
        const QSet<QString> filesBefore = files();
        const uint descriptorsBefore = descriptors();

        QByteArrayList cards;
        // One descriptor or file left behind per card would add 60, far above the limits of 3 and
        // 5 below.
        for (int i = 0; i < 60; ++i)
            cards.append(card());
        QVERIFY2(missing.isEmpty(), missing.join(' ').constData());
        QVERIFY2(descriptors() <= descriptorsBefore + 3, qPrintable(QString::number(descriptors())));
        const QSet<QString> made = files() - filesBefore;
        QVERIFY2(made.size() <= 5, qPrintable(made.values().join(' ')));
        // The limit on files must drop the oldest card, not the one just made, whose address the
        // visitor is about to open.
        QVERIFY(client.get(cards.last(), {login}).body.startsWith("%PDF"));
        QCOMPARE(client.get(cards.first(), {login}).status, 404);
    }

    void saysInItsStatusThatTheDatabaseIsDown()
    {
        TcpRelay relay(quint16(db.connection().port()));
        QVariantMap settings = TestServer::databaseSettings("DB", db);
        // Just this server goes through the relay, while the test's own connection still reaches
        // the database directly.
        settings["DB/port"] = relay.port();
        const TestServer server(db, settings);
        HttpClient client(server.port());
        // Must precede the outage, since the login needs the database. The same token is used
        // again after the outage to show that the login outlasts it.
        const QByteArray login = logIn(client);

        relay.beginOutage(TcpRelay::Outage::Refusing);
        const HttpAnswer page = client.get("/tovik", {login});
        QCOMPARE(page.status, 503);
        QVERIFY(page.body.contains("<title>Tovik Web - Chyba 503</title>"));
        QVERIFY(page.body.contains("Nepodarilo sa pripojiť k databáze!"));
        // Without a token the login form itself is shown, yet the status must still report the
        // outage.
        const HttpAnswer loginPage = client.get("/tovik", {"Cookie: lng=SK"});
        QCOMPARE(loginPage.status, 503);
        QVERIFY(loginPage.body.contains(loginForm) && loginPage.body.contains("Nepodarilo sa pripojiť k databáze!"));
        QVERIFY(loginPage.body.contains("<title>Tovik Web - Chyba 503</title>"));

        relay.endOutage();
        const HttpAnswer again = client.get("/tovik", {login});
        QCOMPARE(again.status, 200);
        QVERIFY(again.body.contains("Nagy"));
    }

    void waitsForNoAttemptToReachTheInfoDatabase()
    {
        const TestDatabase info("infodb.sql");
        const TestDatabase tenant("schema.sql", "zir_");
        addEmployee(tenant);
        info.insert("schemas", {{"name", tenant.name()},
                                {"user", tenant.connection().userName()},
                                {"pass", tenant.connection().password().toUtf8().toBase64()},
                                {"token", "acme"}});
        // The tenants' databases lie on the info database's server, and so behind the relay too.
        TcpRelay relay(quint16(info.connection().port()));
        QVariantMap settings = TestServer::databaseSettings("InfoDB", info);
        settings["InfoDB/port"] = relay.port();
        settings["HTTP/workers"] = 4;
        const TestServer server(db, settings);
        // Underscores in the tenant's name become slashes in its address, so zir_ab is reached
        // under /zir/ab.
        const QByteArray prefix = '/' + tenant.name().toUtf8().replace('_', '/');
        HttpClient client(server.port());
        const QByteArray login = logIn(client, prefix);
        QVERIFY(client.get(prefix + "/tovik", {login}).body.contains("Nagy"));

        // Uses a client of its own for each call, because the visits run on threads at the same
        // time.
        const auto visit = [&server, page = prefix + "/tovik"] { return HttpClient(server.port()).get(page).status; };
        const auto done = [](const std::vector<std::future<int>> &visits) {
            // Waiting for zero seconds just asks whether the answer is there, so counting does not
            // block.
            return std::count_if(visits.begin(), visits.end(), [](const std::future<int> &answer) {
                return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            });
        };

        // At the first moment of a hang, each worker's request waits for its own attempt only. Once one has failed,
        // one request tries every three seconds, and only those that a worker has queued behind it wait.
        relay.beginOutage(TcpRelay::Outage::Hanging);
        std::vector<std::future<int>> visits;
        for (int i = 0; i < 20; ++i)
            visits.push_back(std::async(std::launch::async, visit));
        QTRY_VERIFY_WITH_TIMEOUT(done(visits) >= 12, 5000);
        // Four workers may each make a first attempt, which leaves room for one more try within
        // the time waited.
        QVERIFY2(relay.attemptsDuringOutage() <= 5, qPrintable(QString::number(relay.attemptsDuringOutage())));

        // A login whose token names the tenant waits for no longer than its own connection may take. The tenant may
        // well exist, and a monitor sees that the site is out of order.
        QCOMPARE(client.get("/tovik", {login}).status, 503);

        // One request tries every three seconds, while the others keep coming.
        const int attemptsBefore = relay.attemptsDuringOutage();
        QElapsedTimer outage;
        outage.start();
        while (outage.elapsed() < 10000) {
            // The future must be kept: the destructor of one from std::async waits for its thread,
            // so dropping it would make the visits run one after another.
            visits.push_back(std::async(std::launch::async, visit));
            QTest::qWait(100);
        }
        const int attempts = relay.attemptsDuringOutage() - attemptsBefore;
        // Ten seconds hold four tries if they fall at 0, 3, 6 and 9, and three if they fall at 2,
        // 5 and 8.
        QVERIFY2(attempts >= 3 && attempts <= 4, qPrintable(QString::number(attempts)));

        relay.endOutage();
        // Waits for each visit made during the hang, so one that is left without an answer would
        // block here.
        for (std::future<int> &answer : visits)
            QCOMPARE(answer.get(), 503);
        // The connection of the login has been idle for too long meanwhile. A worker that has found the server lost
        // tries it again only a few seconds later, so each of them, in turn, must have found it again.
        const auto logsIn = [&] {
            return HttpClient(server.port()).get(prefix + "/tovik", {login}).body.contains("Nagy");
        };
        const auto everyWorkerReachesIt = [&] {
            bool reaches = true;
            // The visit stands before the && so that four requests are made even after one has
            // failed. The other way round, the remaining workers would not be asked.
            for (int worker = 0; worker < 4; ++worker)
                reaches = visit() == 200 && reaches;
            return reaches;
        };
        QTRY_VERIFY_WITH_TIMEOUT(logsIn() && everyWorkerReachesIt(), 20000);

        // A server that refuses is tried by the first request, and those that follow soon after do not try again.
        relay.beginOutage(TcpRelay::Outage::Refusing);
        // Finished before the others start, so the single attempt expected below is this one.
        QCOMPARE(visit(), 503);
        // The old futures have given up their results, and a second get on them would be invalid.
        visits.clear();
        for (int i = 0; i < 20; ++i)
            visits.push_back(std::async(std::launch::async, visit));
        for (std::future<int> &answer : visits)
            QCOMPARE(answer.get(), 503);
        QCOMPARE(relay.attemptsDuringOutage(), 1);
        // Once for each outage, and once for its end.
        QCOMPARE(server.log().count("cannot be reached"), 2);
        // The second outage still lasts here, so just the first has an end to report.
        QCOMPARE(server.log().count("answers again"), 1);
    }
};

// Provides main with an event loop but no GUI. The moc file is included below because the class
// with Q_OBJECT is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestGuards)
#include "tst_guards.moc"
