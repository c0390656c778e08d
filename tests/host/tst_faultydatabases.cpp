#include "clock.h"
#include "httpclient.h"
#include "tablelock.h"
#include "tcprelay.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace {

constexpr char loginForm[] = "name=\"loginPwd\"";
/// What docs/operation.md promises for a page, from the moment that its database stops answering.
constexpr qint64 pageBoundMs = 20000;

QByteArray logIn(HttpClient &client, const QByteArray &form, const QByteArray &prefix = {})
{
    const HttpAnswer answer = client.post(prefix + "/tovik/login", form);
    return "Cookie: lng=SK; token=" + answer.cookie("token");
}

/// Gets the target from so many clients at once, each with the next of the headers in turn, and gives the time that
/// each took in milliseconds, or -1 where it did not end with 200.
QList<qint64> fetchingTimes(quint16 port, const QByteArray &target, const QByteArrayList &headers, int clients = 8)
{
    std::vector<std::future<qint64>> fetches;
    for (int i = 0; i < clients; ++i) {
        fetches.push_back(std::async(std::launch::async, [port, target, header = headers[i % headers.size()]] {
            QElapsedTimer fetching;
            fetching.start();
            return HttpClient(port).get(target, {header}).status == 200 ? fetching.elapsed() : -1;
        }));
    }
    QList<qint64> times;
    for (std::future<qint64> &fetch : fetches)
        times.append(fetch.get());
    return times;
}

/// A page as one reader saw it, in milliseconds of the test's timer.
struct Visit
{
    qint64 start = 0;
    qint64 end = 0;
    int status = 0;
};

/// An employee of the demo firm who reads pages one after the other on a thread of his own.
class Reader
{
public:
    Reader(quint16 port, int personalNumber, const QElapsedTimer &timer)
        : thread([=, &timer] { run(port, personalNumber, timer); })
    {}
    ~Reader() { stop(); }
    Q_DISABLE_COPY_MOVE(Reader)

    void stop()
    {
        stopping = true;
        if (thread.joinable())
            thread.join();
    }

    /// Those that have ended so far.
    QVector<Visit> visits() const
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return ended;
    }

    /// When the page that he waits for was asked for; -1 between two pages.
    qint64 waitingSince() const { return openSince; }

private:
    void run(quint16 port, int number, const QElapsedTimer &timer)
    {
        HttpClient client(port);
        const QByteArray login = logIn(client, "wasLogin=ok&loginPwd=demo&loginID=" + QByteArray::number(number));
        const QByteArrayList pages = {"/tovik", "/tovik/requests", "/tovik/attendance"};
        for (int i = 0; !stopping; ++i) {
            Visit visit;
            visit.start = openSince = timer.elapsed();
            visit.status = HttpClient(port).get(pages[i % pages.size()], {login}).status;
            visit.end = timer.elapsed();
            openSince = -1;
            const std::lock_guard<std::mutex> lock(mutex);
            ended.append(visit);
        }
    }

    std::atomic<bool> stopping = false;
    std::atomic<qint64> openSince = -1;
    mutable std::mutex mutex;
    QVector<Visit> ended;
    std::thread thread;
};

/// While it lives, it kills every connection to a database but the test's own, one after the other, on a thread of
/// its own.
class ConnectionKiller
{
public:
    /// It waits from the shortest to the longest pause, in milliseconds, between two rounds.
    ConnectionKiller(const TestDatabase &db, uint spared, int shortestMs = 5, int longestMs = 40)
        : thread([this, &db, spared, shortestMs, longestMs] { run(db, spared, shortestMs, longestMs); })
    {}
    ~ConnectionKiller()
    {
        stopping = true;
        thread.join();
        QSqlDatabase::removeDatabase("killer");
    }
    Q_DISABLE_COPY_MOVE(ConnectionKiller)

    std::atomic<int> kills = 0;

private:
    void run(const TestDatabase &db, uint spared, int shortestMs, int longestMs)
    {
        QSqlDatabase own = QSqlDatabase::cloneDatabase(db.connection(), "killer");
        own.open();
        QSqlQuery query(own);
        while (!stopping) {
            query.exec(QString("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = '%1' AND ID NOT IN (%2, "
                               "CONNECTION_ID())")
                           .arg(db.name())
                           .arg(spared));
            QList<uint> ids;
            while (query.next())
                ids.append(query.value(0).toUInt());
            for (const uint id : ids)
                kills += QSqlQuery(own).exec(QString("KILL CONNECTION %1").arg(id));
            // Now and then, so that some decisions get through and others are cut off at any of their statements.
            const int pauseMs = QRandomGenerator::global()->bounded(shortestMs, longestMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
    }

    std::atomic<bool> stopping = false;
    std::thread thread;
};

/// The demo firm, whose server reaches its database through a relay.
struct RelayedDemo
{
    explicit RelayedDemo(int workers)
        : server(db, settings(workers))
    {}

    QVariantMap settings(int workers) const
    {
        db.loadDemo();
        QVariantMap settings = TestServer::databaseSettings("DB", db);
        settings["DB/port"] = relay.port();
        settings["HTTP/workers"] = workers;
        return settings;
    }

    const TestDatabase db;
    TcpRelay relay{quint16(db.connection().port())};
    const TestServer server;
};

/// What an answer must not say when its database fails. A decision may find its request decided already.
QString misnamedFailure(const HttpAnswer &answer, bool mayFindItClosed = false)
{
    if (answer.status == 0)
        return "no answer";
    if (answer.body.contains("nebola nájdená"))
        return "not found";
    if (answer.body.contains("uzavretá") && !mayFindItClosed)
        return "closed";
    if (answer.body.contains("Nešpecifikovaná chyba"))
        return "unspecified";
    if (answer.status == 503 && !answer.body.contains("<title>Tovik Web - Chyba 503</title>"))
        return "503 titled otherwise";
    return {};
}

/// Posts decisions of requests as their forms show them, as a browser posts them, and says what went wrong.
struct Decider
{
    quint16 port;
    QByteArray prefix; ///< of a tenant

    /// An empty text when nothing did. A decision that finds its request decided already may say so.
    QString decide(const QByteArray &login, uint rid, const QByteArray &letter, bool mayFindItClosed = false) const
    {
        HttpClient client(port);
        const QByteArray id = QByteArray::number(rid);
        const QByteArray detail = prefix + "/tovik/requests/" + id;
        const QByteArray formPath = detail + '/' + letter.toLower();
        const HttpAnswer shownForm = client.get(formPath, {login});
        const QRegularExpressionMatch shown =
            QRegularExpression("name=\"shown\" value=\"([^\"]*)\"").match(QString::fromUtf8(shownForm.body));
        if (const QString fault = misnamedFailure(shownForm); !fault.isEmpty() || !shown.hasMatch())
            return fault; // a form that the database did not let be shown is not posted
        const QByteArray form = "formName=requestStatForm&status=" + letter + "&statement=" + (letter == "A" ? "" : "x")
                                + "&url=" + detail + "&rid=" + id + "&shown=" + shown.captured(1).toUtf8();
        const HttpAnswer decided = client.post(formPath, form, {login});
        const HttpAnswer shownDetail = client.get(detail, {login});
        for (const HttpAnswer *answer : {&decided, &shownDetail}) {
            // Nobody else changes the requests, so a decision taken as its form showed it is never refused as changed.
            if (answer->body.contains("medzitým bola zmenená"))
                return QStringLiteral("refused as changed");
            if (const QString fault = misnamedFailure(*answer, mayFindItClosed); !fault.isEmpty())
                return fault;
        }
        return QString();
    }
};

/// The people's requests for training from Monday to Friday of the coming weeks that have no holiday, at most 60, each
/// of a person who has a shift on each of its days and nothing else on them, as the request form files them.
QList<uint> fileWeeksOfTraining(const TestDatabase &db)
{
    constexpr int training = 6;
    constexpr int wholeDaysOfAbsence = 1;
    constexpr int wanted = 60;
    const QString freePeople =
        "SELECT p.uid FROM plan p WHERE p.day BETWEEN ? AND ? AND p.shift > 0 "
        "AND NOT EXISTS (SELECT 1 FROM requests r WHERE r.uid = p.uid AND r.`from` <= ? AND r.`to` >= ?) "
        "AND NOT EXISTS (SELECT 1 FROM atten_data a WHERE a.uid = p.uid AND a.`from` BETWEEN ? AND ?) "
        "GROUP BY p.uid HAVING COUNT(*) = 5 ORDER BY p.uid LIMIT 30";
    QList<uint> requests;
    QDate monday = Clock::today().addDays(8 - Clock::today().dayOfWeek());
    for (int week = 0; week < 8 && requests.size() < wanted; ++week, monday = monday.addDays(7)) {
        const qint64 from = db.value("SELECT UNIX_TIMESTAMP(?)", {monday.toString(Qt::ISODate)}).toLongLong();
        const qint64 to =
            db.value("SELECT UNIX_TIMESTAMP(?)", {monday.addDays(5).toString(Qt::ISODate)}).toLongLong() - 1;
        if (db.value("SELECT COUNT(*) FROM holidays WHERE `date` BETWEEN ? AND ?", {from, to}).toInt() > 0)
            continue;
        for (const QString &uid : db.rows(freePeople, {from, to, to, from, from, to})) {
            if (requests.size() == wanted)
                break;
            requests.append(db.insert("requests", {{"uid", uid.toUInt()},
                                                   {"iid", training},
                                                   {"type", wholeDaysOfAbsence},
                                                   {"status", "N"},
                                                   {"from", from},
                                                   {"to", to},
                                                   {"shift", 0},
                                                   {"reason", "killed"},
                                                   {"created", Clock::seconds() - 86400}}));
        }
    }
    return requests;
}

/// The working days that an approval of the request gives absences.
int planned(const TestDatabase &db, uint rid)
{
    return db
        .value("SELECT COUNT(*) FROM plan p JOIN requests r ON p.uid = r.uid AND p.day BETWEEN r.`from` AND r.`to` "
               "AND p.shift > 0 WHERE r.rid = ?",
               {rid})
        .toInt();
}

} // namespace

/// The real server beside databases that are slow, stop answering, or lose their connections.
class TestFaultyDatabases : public QObject
{
    Q_OBJECT

    TestDatabase info{"infodb.sql"};
    TestDatabase tenant{"schema.sql", "zir_"};
    QByteArray prefix = '/' + tenant.name().toUtf8().replace('_', '/');

    /// The info database's own account, so that its connections can be told from the tenant's.
    QString infoUser() const { return info.name(); }

    QVariantMap infoSettings(quint16 port) const
    {
        QVariantMap settings = TestServer::databaseSettings("InfoDB", info);
        settings["InfoDB/user"] = infoUser();
        settings["InfoDB/pass"] = "x";
        settings["InfoDB/port"] = port;
        return settings;
    }

    int infoConnections() const
    {
        return info
            .value("SELECT TOTAL_CONNECTIONS FROM information_schema.USER_STATISTICS WHERE USER = ?", {infoUser()})
            .toInt();
    }

private slots:
    void initTestCase()
    {
        info.exec(QString("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'x'").arg(infoUser()));
        info.exec(QString("GRANT ALL ON %1.* TO '%2'@'127.0.0.1'").arg(info.name(), infoUser()));
        info.exec("SET GLOBAL userstat = 1");
        tenant.exec("INSERT INTO people (uid, pid, surname, authstr) VALUES (1, 42, 'Nagy', PASSWORD('secret'))");
        info.insert("schemas", {{"name", tenant.name()},
                                {"user", tenant.connection().userName()},
                                {"pass", tenant.connection().password().toUtf8().toBase64()},
                                {"token", "acme"}});
    }

    void cleanupTestCase() { info.exec(QString("DROP USER '%1'@'127.0.0.1'").arg(infoUser())); }

    void findsEveryTenantWhileTheInfoDatabaseIsSlow()
    {
        TcpRelay relay(quint16(info.connection().port()));
        relay.setConnectDelay(80);
        QVariantMap settings = infoSettings(relay.port());
        settings["HTTP/workers"] = 8;
        const TestServer server(tenant, settings);

        for (int round = 0; round < 3; ++round) {
            std::vector<std::future<HttpAnswer>> visits;
            for (int i = 0; i < 12; ++i) {
                visits.push_back(std::async(std::launch::async, [&] {
                    return HttpClient(server.port()).get(prefix + "/tovik", {"Cookie: lng=SK"});
                }));
            }
            for (std::future<HttpAnswer> &visit : visits) {
                const HttpAnswer page = visit.get();
                QCOMPARE(page.status, 200);
                QVERIFY(page.body.contains(loginForm));
            }
        }
    }

    void aWorkerKeepsItsConnectionToTheInfoDatabase()
    {
        QVariantMap settings = infoSettings(quint16(info.connection().port()));
        settings["HTTP/workers"] = 1;
        const TestServer server(tenant, settings);
        HttpClient client(server.port());
        const QByteArray login = logIn(client, "wasLogin=ok&loginID=42&loginPwd=secret", prefix);
        QVERIFY(client.get(prefix + "/tovik", {login}).body.contains("Nagy"));

        const int before = infoConnections();
        for (int page = 0; page < 5; ++page) {
            QVERIFY(client.get(prefix + "/tovik", {login}).body.contains("Nagy"));
            QVERIFY(client.get(prefix + "/tovik", {"Cookie: lng=SK"}).body.contains(loginForm));
        }
        QCOMPARE(infoConnections(), before);

        // A tenant that is added meanwhile counts at once.
        const TestDatabase other("schema.sql", "zir_");
        const QByteArray otherPrefix = '/' + other.name().toUtf8().replace('_', '/');
        QCOMPARE(client.get(otherPrefix + "/tovik", {"Cookie: lng=SK"}).status, 404);
        info.insert("schemas", {{"name", other.name()},
                                {"user", other.connection().userName()},
                                {"pass", other.connection().password().toUtf8().toBase64()},
                                {"token", "beta"}});
        QVERIFY(client.get(otherPrefix + "/tovik", {"Cookie: lng=SK"}).body.contains(loginForm));
    }

    void answersATenantAtOnceWhileTheInfoDatabaseIsLocked()
    {
        constexpr qint64 readTimeoutMs = 10000; // the default
        const TestServer server(tenant, infoSettings(quint16(info.connection().port())));
        HttpClient client(server.port());
        const QByteArray login = logIn(client, "wasLogin=ok&loginID=42&loginPwd=secret", prefix);
        QVERIFY(client.get(prefix + "/tovik", {login}).body.contains("Nagy"));
        const QByteArray missing = "/zir/nobody/tovik";
        QCOMPARE(client.get(missing, {"Cookie: lng=SK"}).status, 404);

        const auto visit = [&server](const QByteArray &path, const QByteArray &header) {
            QElapsedTimer waiting;
            waiting.start();
            const HttpAnswer page = HttpClient(server.port()).get(path, {header});
            const QString fault = page.status == 503 ? misnamedFailure(page) : QString::number(page.status);
            return std::make_pair(fault, waiting.elapsed());
        };
        {
            // Another program changes the table of tenants, as a long repair of it may.
            const TableLock lock(info, "`schemas` WRITE");
            const auto [fault, waited] = visit(prefix + "/tovik", login);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY2(waited < readTimeoutMs + 5000, qPrintable(QString::number(waited)));

            // The firm may well exist, and a monitor sees that the site is out of order. Each of the others is answered
            // in far less than the read timeout that every page waited before; one of them tries it every few seconds.
            const QByteArray visitor = "Cookie: lng=SK";
            const QVector<QByteArrayList> pages = {{prefix + "/tovik", visitor},
                                                   {prefix + "/tovik", login},
                                                   {prefix + "/tovik/requests", login},
                                                   {"/tovik", login},
                                                   {missing, visitor}};
            for (int i = 0; i < 15; ++i) {
                const QByteArrayList &page = pages[i % pages.size()];
                const auto [fault, waited] = visit(page[0], page[1]);
                QVERIFY2(fault.isEmpty(), qPrintable(page[0] + ": " + fault));
                QVERIFY2(waited < readTimeoutMs / 2, qPrintable(page[0] + ": " + QByteArray::number(waited)));
            }
        }
        // The connection of the client has been idle for too long meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(HttpClient(server.port()).get(prefix + "/tovik", {login}).body.contains("Nagy"),
                                 10000);
        QCOMPARE(HttpClient(server.port()).get(missing, {"Cookie: lng=SK"}).status, 404);
        QCOMPARE(server.log().count("one caller at a time tries it"), 1);
        QCOMPARE(server.log().count("answers again"), 1);
    }

    void endsEveryPageInTimeWhileTheDatabaseIsFrozen()
    {
        // Fewer workers than readers, so that every worker has a page to wait for and pages wait behind others.
        RelayedDemo demo(3);
        TcpRelay &relay = demo.relay;
        const TestServer &server = demo.server;

        QElapsedTimer timer;
        timer.start();
        std::list<Reader> readers;
        for (int i = 1; i <= 6; ++i)
            readers.emplace_back(server.port(), 1000 + i, timer);
        const auto everyReader = [&](const std::function<bool(const Reader &)> &holds) {
            return std::all_of(readers.begin(), readers.end(), holds);
        };
        QVERIFY(QTest::qWaitFor(
            [&] { return everyReader([](const Reader &reader) { return reader.visits().size() > 3; }); }));

        // A page that has waited ten times as long as the slowest so far, or a quarter of its bound, waits for the
        // database.
        qint64 slowest = 0;
        for (const Reader &reader : readers) {
            for (const Visit &visit : reader.visits())
                slowest = std::max(slowest, visit.end - visit.start);
        }
        HttpClient client(server.port());
        const QByteArray login = logIn(client, "wasLogin=ok&loginPwd=demo&loginID=1007");
        relay.beginOutage(TcpRelay::Outage::Frozen);
        const qint64 frozen = timer.elapsed();
        const auto everyReaderWaits = [&] {
            return everyReader([&](const Reader &reader) {
                const qint64 since = reader.waitingSince();
                return since >= 0 && timer.elapsed() - since > std::min(10 * slowest + 100, pageBoundMs / 4);
            });
        };
        QVERIFY2(QTest::qWaitFor(everyReaderWaits, int(pageBoundMs)),
                 "the readers' pages do not wait for the database");
        QHash<const Reader *, qint64> waiting;
        for (const Reader &reader : readers)
            waiting.insert(&reader, reader.waitingSince());

        // The site's own files need no database: they come while every page waits for it, well within a page's bound,
        // and a browser asks for all of a page's files at once.
        qint64 longest = 0;
        for (int round = 0; round < 3; ++round) {
            for (const qint64 took :
                 fetchingTimes(server.port(), "/tovik/files/style.css", {login, "Cookie: lng=SK"})) {
                QVERIFY2(took >= 0 && took < pageBoundMs / 4, qPrintable(QString("%1 ms").arg(took)));
                longest = std::max(longest, took);
            }
        }
        qInfo("The longest of 24 files took %lld ms", longest);

        // Every page that waits for the database runs into its bound before the database answers again.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return everyReader([&](const Reader &reader) { return reader.waitingSince() != waiting[&reader]; });
            },
            int(2 * pageBoundMs)));
        relay.endOutage();
        const qint64 thawed = timer.elapsed();
        const auto servedAgain = [&](const Reader &reader) {
            const QVector<Visit> visits = reader.visits();
            return std::any_of(visits.begin(), visits.end(),
                               [&](const Visit &visit) { return visit.start > thawed && visit.status == 200; });
        };
        QVERIFY(QTest::qWaitFor([&] { return everyReader(servedAgain); }, int(2 * pageBoundMs)));
        for (Reader &reader : readers)
            reader.stop();

        for (const Reader &reader : readers) {
            for (const Visit &visit : reader.visits()) {
                const qint64 waited = visit.end - std::max(visit.start, frozen);
                QVERIFY2(visit.end < frozen || waited <= pageBoundMs,
                         qPrintable(QString("a page waited %1 ms").arg(waited)));
                QVERIFY2(visit.status == 200 || visit.status == 503, qPrintable(QString::number(visit.status)));
                if (visit.start > frozen && visit.end < thawed)
                    QCOMPARE(visit.status, 503);
            }
        }
    }

    /// A login's pages all go to its worker. Once the first of them has waited for the frozen database, those queued
    /// behind it do not wait again. The bound is what is tried: each page takes about as long as one opening of a
    /// connection, 5 s, which leaves a busy machine the rest.
    void endsALoginsQueuedPagesInTimeWhileTheDatabaseIsFrozen()
    {
        RelayedDemo demo(2);
        TcpRelay &relay = demo.relay;
        const TestServer &server = demo.server;
        HttpClient client(server.port());
        const QByteArray login = logIn(client, "wasLogin=ok&loginPwd=demo&loginID=1007");
        QCOMPARE(client.get("/tovik", {login}).status, 200);

        relay.beginOutage(TcpRelay::Outage::Frozen);
        std::vector<std::future<Visit>> tabs;
        QElapsedTimer timer;
        timer.start();
        for (const char *page : {"/tovik", "/tovik/requests", "/tovik/attendance", "/tovik/requests", "/tovik"}) {
            tabs.push_back(std::async(std::launch::async, [&server, &timer, &login, page] {
                Visit visit{timer.elapsed()};
                visit.status = HttpClient(server.port()).get(page, {login}).status;
                visit.end = timer.elapsed();
                return visit;
            }));
        }
        QList<qint64> times;
        for (std::future<Visit> &tab : tabs) {
            const Visit visit = tab.get();
            times.append(visit.end - visit.start);
            QCOMPARE(visit.status, 503);
            QVERIFY2(visit.end - visit.start <= pageBoundMs, qPrintable(QString::number(visit.end - visit.start)));
        }
        qInfo() << "The pages took so many ms:" << times;
        relay.endOutage();
    }

    void namesTheDatabaseWhenItsConnectionsAreKilledDuringDecisions()
    {
        const TestDatabase db;
        db.loadDemo();
        const TestServer server(db);

        // Four employees file four requests each, on working days that are no holidays.
        QList<QDate> days;
        for (QDate day = Clock::today().addDays(2); days.size() < 4; day = day.addDays(1)) {
            if (day.dayOfWeek() <= 5
                && db.count("holidays", QString("`date` = UNIX_TIMESTAMP('%1')").arg(day.toString(Qt::ISODate))) == 0)
                days.append(day);
        }
        for (int number = 1001; number <= 1004; ++number) {
            HttpClient client(server.port());
            const QByteArray login = logIn(client, "wasLogin=ok&loginPwd=demo&loginID=" + QByteArray::number(number));
            for (const QDate &day : qAsConst(days)) {
                const QByteArray form =
                    "formName=requestForm&iid=4&segment=2&timeFrom=08:00&timeTo=09:00&reason=x&day2="
                    + day.toString(Qt::ISODate).toUtf8();
                QCOMPARE(client.post("/tovik/requests/add", form, {login}).status, 302);
            }
        }
        QList<uint> requests;
        for (const QString &rid : db.rows("SELECT rid FROM requests WHERE status = 'N' AND reason = 'x' ORDER BY rid"))
            requests.append(rid.toUInt());
        QCOMPARE(requests.size(), 16);

        const Decider decider{server.port(), {}};
        const auto approve = [&](HttpClient &, const QByteArray &login, uint rid) {
            return decider.decide(login, rid, "A");
        };
        HttpClient first(server.port());
        const QByteArray firstLogin = logIn(first, "wasLogin=ok&loginID=manager&loginPwd=demo");
        const uint firstRequest = requests.takeFirst();
        QCOMPARE(approve(first, firstLogin, firstRequest), "");
        QVERIFY(db.count("atten_data", QString("request = %1").arg(firstRequest)) > 0);

        QByteArrayList logins;
        for (int share = 0; share < 3; ++share)
            logins.append(logIn(first, "wasLogin=ok&loginID=manager&loginPwd=demo"));
        QStringList faults;
        {
            const ConnectionKiller killer(db, db.value("SELECT CONNECTION_ID()").toUInt());
            std::vector<std::future<QStringList>> deciders;
            for (int share = 0; share < 3; ++share) {
                deciders.push_back(std::async(std::launch::async, [&, share] {
                    HttpClient client(server.port());
                    const QByteArray login = logins[share];
                    QStringList found;
                    for (int i = share; i < requests.size(); i += 3) {
                        if (const QString fault = approve(client, login, requests[i]); !fault.isEmpty())
                            found.append(QString("%1: %2").arg(requests[i]).arg(fault));
                    }
                    return found;
                }));
            }
            for (std::future<QStringList> &decider : deciders)
                faults += decider.get();
            QVERIFY(killer.kills > 0);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

        // A request and its absences are written together or not at all.
        const QStringList parted = db.rows(
            "SELECT r.rid, r.status, COUNT(a.id) FROM requests r LEFT JOIN atten_data a ON "
            "a.request = r.rid WHERE r.reason = 'x' GROUP BY r.rid HAVING (r.status = 'A') != (COUNT(a.id) > 0)");
        QCOMPARE(parted, QStringList());
    }

    void keepsEveryDecisionWholeWhileItsConnectionsAreKilled_data()
    {
        QTest::addColumn<bool>("asTenant");
        QTest::newRow("the firm") << false;
        QTest::newRow("a tenant") << true;
    }

    /// An administrator approves, cancels and approves again, each from its shown form, while the connections of the
    /// firm's database are killed every few milliseconds.
    void keepsEveryDecisionWholeWhileItsConnectionsAreKilled()
    {
        QFETCH(bool, asTenant);
        const TestDatabase db("schema.sql", asTenant ? "zir_" : "test_");
        db.loadDemo();
        const QByteArray sitePrefix = asTenant ? '/' + db.name().toUtf8().replace('_', '/') : QByteArray();
        if (asTenant) {
            info.insert("schemas", {{"name", db.name()},
                                    {"user", db.connection().userName()},
                                    {"pass", db.connection().password().toUtf8().toBase64()},
                                    {"token", "killed"}});
        }
        const auto removal = qScopeGuard([&] { info.exec("DELETE FROM `schemas` WHERE token = 'killed'"); });
        const TestServer server(db, asTenant ? infoSettings(quint16(info.connection().port()))
                                             : TestServer::databaseSettings("DB", db));

        const QList<uint> requests = fileWeeksOfTraining(db);
        QVERIFY2(requests.size() >= 20, qPrintable(QString::number(requests.size())));

        HttpClient first(server.port());
        const QByteArray firstLogin = logIn(first, "wasLogin=ok&loginID=manager&loginPwd=demo", sitePrefix);
        const Decider decider{server.port(), sitePrefix};
        const uint firstRequest = requests.first();
        QCOMPARE(decider.decide(firstLogin, firstRequest, "A"), "");
        QCOMPARE(db.count("atten_data", QString("request = %1").arg(firstRequest)), planned(db, firstRequest));

        QByteArrayList logins;
        for (int share = 0; share < 3; ++share)
            logins.append(logIn(first, "wasLogin=ok&loginID=manager&loginPwd=demo", sitePrefix));
        QStringList faults;
        {
            const ConnectionKiller killer(db, db.value("SELECT CONNECTION_ID()").toUInt(), 1, 20);
            std::vector<std::future<QStringList>> deciders;
            for (int share = 0; share < 3; ++share) {
                deciders.push_back(std::async(std::launch::async, [&, share] {
                    QStringList found;
                    for (int i = share + 1; i < requests.size(); i += 3) {
                        const QByteArrayList letters = {"A", "S", "A"};
                        for (int step = 0; step < letters.size(); ++step) {
                            const QString fault = decider.decide(logins[share], requests[i], letters[step], step == 2);
                            if (!fault.isEmpty())
                                found.append(QString("%1 %2: %3").arg(requests[i]).arg(letters[step], fault));
                        }
                    }
                    return found;
                }));
            }
            for (std::future<QStringList> &each : deciders)
                faults += each.get();
            QVERIFY(killer.kills > 0);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

        // An approved request has all its absences, and every other none.
        const QStringList parted =
            db.rows("SELECT r.rid, r.status, COUNT(a.id), (SELECT COUNT(*) FROM plan p WHERE p.uid = r.uid AND "
                    "p.day BETWEEN r.`from` AND r.`to` AND p.shift > 0) AS planned FROM requests r LEFT JOIN "
                    "atten_data a ON a.request = r.rid WHERE r.reason = 'killed' GROUP BY r.rid "
                    "HAVING COUNT(a.id) != IF(r.status = 'A', planned, 0)");
        QCOMPARE(parted, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFaultyDatabases)
#include "tst_faultydatabases.moc"
