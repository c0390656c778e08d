#include "httpclient.h"
#include "slowreader.h"
#include "tablelock.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <list>

#include <sys/resource.h>

namespace {

constexpr int megabyte = 1024 * 1024;

/// A figure in kB of the system's status of a process, such as "VmRSS:", in bytes; -1 without it.
qint64 memoryFigure(qint64 pid, const QByteArray &name)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.simplified().split(' ').value(1).toLongLong() * 1024;
    }
    return -1;
}

/// The resident memory of a process, in bytes.
qint64 residentMemory(qint64 pid)
{
    return memoryFigure(pid, "VmRSS:");
}

int openFiles(qint64 pid)
{
    return int(QDir(QString("/proc/%1/fd").arg(pid)).entryList(QDir::Files | QDir::System).size());
}

/// A form body of about the size, made of fields of the length.
QByteArray formOf(int size, int valueLength)
{
    const QByteArray value(valueLength, '1');
    QByteArray form;
    form.reserve(size + valueLength + 16);
    for (int i = 0; form.size() + valueLength < size; ++i)
        form += 'k' + QByteArray::number(i) + '=' + value + '&';
    form.chop(1);
    return form;
}

/// Posts the body to the site from several clients at once, and gives the statuses of the answers.
QList<int> postAtOnce(const TestServer &server, const QByteArray &body, int clients)
{
    std::vector<std::future<int>> posts;
    for (int i = 0; i < clients; ++i) {
        posts.push_back(std::async(std::launch::async, [&server, &body] {
            HttpClient client(server.port());
            return client.post("/tovik", body).status;
        }));
    }
    QList<int> statuses;
    for (auto &post : posts)
        statuses.append(post.get());
    return statuses;
}

/// The most memory that the process has taken at once, in bytes.
qint64 peakMemory(qint64 pid)
{
    return memoryFigure(pid, "VmHWM:");
}

/// The header line of a login's further requests.
QByteArray logIn(HttpClient &client)
{
    return "Cookie: token=" + client.post("/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret").cookie("token");
}

/// Lets this process open as many connections as its hard limit allows.
int raiseOwnFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    return int(limit.rlim_cur);
}

} // namespace

/// The server against traffic that would wear it out: large forms, crowds of idle connections.
class TestHostileTraffic : public QObject
{
    Q_OBJECT

    TestDatabase db;

    void addEmployee() const
    {
        db.exec("INSERT IGNORE INTO people (uid, pid, surname, authstr) VALUES (1, 42, 'Nagy', PASSWORD('secret'))");
    }

private slots:
    void givesBackTheMemoryOfLargeForms_data()
    {
        QTest::addColumn<int>("valueLength");
        QTest::addColumn<int>("status");
        // The plugin never sees the first form, which has a million fields.
        QTest::newRow("many short fields") << 1 << 413;
        QTest::newRow("a few thousand long fields") << 4000 << 200;
        QTest::newRow("one long field") << 15 * megabyte << 200;
    }

    void givesBackTheMemoryOfLargeForms()
    {
        QFETCH(int, valueLength);
        const TestServer server(db, {{"HTTP/workers", 8}});
        QCOMPARE(postAtOnce(server, "k=1", 8), QVector<int>(8, 200).toList());
        const qint64 before = residentMemory(server.processId());

        const QByteArray body = formOf(15 * megabyte + megabyte / 2, valueLength);
        const QList<int> statuses = postAtOnce(server, body, 8);
        const qint64 after = residentMemory(server.processId());
        qInfo("%lld MB before, %lld MB after", before / megabyte, after / megabyte);
        QFETCH(int, status);
        QCOMPARE(statuses, QVector<int>(8, status).toList());
#ifdef __SANITIZE_ADDRESS__
        QSKIP("The sanitizer's allocator holds freed memory back on purpose");
#endif
        QVERIFY2(after - before < 100 * megabyte, qPrintable(QString::number(after / megabyte)));
    }

    /// Each worker takes its memory from an arena of its own, which would keep what lies free at its top.
    void givesBackTheMemoryOfLargePages()
    {
        addEmployee();
        const QVariant iid = db.insert("inters", {{"name", "Vacation"}});
        db.exec("INSERT INTO requests (uid, iid, status, `from`, `to`, reason) "
                "SELECT 1, ?, 'N', seq * 86400, seq * 86400 + 3600, REPEAT('x', 300) FROM seq_1_to_6000",
                {iid});
        constexpr int workers = 8;
        const TestServer server(db, {{"HTTP/workers", workers}});
        // Each login has its own worker, and reads its requests there once the server has served them all a page.
        std::vector<std::promise<void>> ready(workers);
        std::promise<void> go;
        const std::shared_future<void> started = go.get_future().share();
        std::vector<std::future<int>> reads;
        for (int i = 0; i < workers; ++i) {
            reads.push_back(std::async(std::launch::async, [&, i, start = started] {
                HttpClient client(server.port());
                const QByteArray login = logIn(client);
                client.get("/tovik", {login});
                ready[size_t(i)].set_value();
                start.wait();
                int size = 0;
                for (int round = 0; round < 3; ++round)
                    size = client.get("/tovik/requests", {login}).body.size();
                return size;
            }));
        }
        for (std::promise<void> &login : ready)
            login.get_future().wait();
        const qint64 before = residentMemory(server.processId());
        go.set_value();
        for (std::future<int> &read : reads)
            QVERIFY2(read.get() > 2 * megabyte, "the list is too short");
        const qint64 after = residentMemory(server.processId());
        qInfo("%lld MB before, %lld MB after", before / megabyte, after / megabyte);
#ifdef __SANITIZE_ADDRESS__
        QSKIP("The sanitizer's allocator holds freed memory back on purpose");
#endif
        QVERIFY2(after - before < 30 * megabyte, qPrintable(QString::number(after / megabyte)));
    }

    void takesBodiesUpToTheirLimit()
    {
        const TestServer server(db, {{"HTTP/maxBody", 1}});
        HttpClient client(server.port());
        QCOMPARE(client.post("/tovik", formOf(megabyte - 8, 1000)).status, 200);
        QCOMPARE(client.exchange(HttpClient::request("POST", "/tovik", {}, QByteArray(megabyte + 1, 'x'))).status, 413);
    }

    /// Clients that send all of a large body but its last byte would otherwise hold the memory of each body.
    void holdsLittleOfBodiesThatDoNotEnd()
    {
        QVERIFY2(raiseOwnFileLimit() > 400, "this process may not open enough files");
        const TestServer server(db, {{"HTTP/workers", 2}, {"HTTP/maxBody", 1}});
        HttpClient(server.port()).get("/tovik");
        const qint64 before = residentMemory(server.processId());

        const QByteArray request = HttpClient::request("POST", "/tovik", {}, formOf(megabyte - 1000, 1000));
        std::list<HttpClient> crowd;
        for (int i = 0; i < 200; ++i)
            crowd.emplace_back(server.port()).send(request.chopped(1));
        QCOMPARE(HttpClient(server.port()).get("/tovik").status, 200);
        const qint64 after = residentMemory(server.processId());
        qInfo("%lld MB before, %lld MB with the unfinished bodies", before / megabyte, after / megabyte);

        // The oldest make room, and the newest still ends its request.
        QVERIFY(crowd.front().waitForClose());
        crowd.back().send(request.right(1));
        QCOMPARE(crowd.back().receive().status, 200);
#ifdef __SANITIZE_ADDRESS__
        QSKIP("The sanitizer's allocator holds freed memory back on purpose");
#endif
        QVERIFY2(after - before < 100 * megabyte, qPrintable(QString::number(after / megabyte)));
    }

    /// Whole bodies that wait for the workers are held to twice the largest for each worker, and a worker reads a form
    /// without copies of it, before the made-up login is refused. Here every worker waits for a page of a login of its
    /// own.
    void holdsFewBodiesThatWaitForTheWorkers()
    {
        addEmployee();
        constexpr int workers = 4;
        // The pages wait for the lock while the bodies come, which under the sanitizers takes longer than the site lets
        // a statement wait for a lock.
        const QTemporaryDir folder;
        const QString installation = folder.filePath("tovikweb.ini");
        QSettings(installation, QSettings::IniFormat).setValue("database/lockWaitTimeout", 100);
        const TestServer server(db, {{"HTTP/workers", workers}, {"HTTP/maxBody", 16}, {"DB/readTimeout", 120}},
                                TestServer::builtProgram, {{"TOVIK_WEB_SETTINGS", installation}});
        std::list<HttpClient> pages;
        QByteArrayList logins;
        for (int i = 0; i < workers; ++i) {
            const HttpAnswer login =
                pages.emplace_back(server.port()).post("/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret");
            logins.append("Cookie: token=" + login.cookie("token"));
        }
        const qint64 before = peakMemory(server.processId());

        std::list<HttpClient> posts;
        HttpClient visitor(server.port());
        {
            const TableLock lock(db, "people WRITE");
            auto login = logins.begin();
            for (HttpClient &page : pages)
                page.send(HttpClient::request("GET", "/tovik", {*login++}));
            QVERIFY(TableLock::waitForWaiting(db, workers));
            // One after another, each whole before the next.
            const QByteArray request = HttpClient::request("POST", "/tovik", {"Cookie: token=made.up"},
                                                           "note=" + QByteArray(15 * megabyte, 'x'));
            for (int i = 0; i < 40; ++i)
                posts.emplace_back(server.port()).send(request);
            visitor.send(HttpClient::request("GET", "/tovik"));
            QTest::qWait(500);
        }
        QMap<int, int> statuses;
        for (HttpClient &post : posts)
            ++statuses[post.receive().status];
        QCOMPARE(visitor.receive().status, 200);
        for (HttpClient &page : pages)
            QCOMPARE(page.receive().status, 200);
        const qint64 after = peakMemory(server.processId());
        qInfo() << "Statuses and their counts:" << statuses;
        qInfo("%lld MB before, at most %lld MB with the bodies", before / megabyte, after / megabyte);
        const int held = 2 * workers * 16 / 15;
        QCOMPARE(statuses, (QMap<int, int>{{200, held}, {503, 40 - held}}));
#ifdef __SANITIZE_ADDRESS__
        QSKIP("The sanitizer's allocator holds freed memory back on purpose");
#endif
        // As docs/operation.md gives it: twice the largest body for each worker for those that wait, as much for the
        // texts of the forms that the workers read from them, and a tenth more for the allocator.
        const qint64 bound = qint64(2 + 2) * workers * 16 * megabyte * 11 / 10;
        QVERIFY2(after - before < bound, qPrintable(QString("%1 MB").arg((after - before) / megabyte)));
    }

    void servesAVisitorBesideAnIdleCrowd()
    {
        QVERIFY2(raiseOwnFileLimit() > 3100, "this process may not open enough files");
        const TestServer server(db);
        const int filesBefore = openFiles(server.processId());
        // Some send nothing, some half a header, some half a body.
        const QByteArrayList beginnings = {"", "GET /tovik HTTP/1.1\r\nHost: a\r\n",
                                           "POST /tovik HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nk="};
        std::list<HttpClient> crowd;
        for (int i = 0; i < 3000; ++i)
            crowd.emplace_back(server.port()).send(beginnings[i % beginnings.size()]);

        QElapsedTimer timer;
        timer.start();
        HttpClient visitor(server.port());
        QCOMPARE(visitor.get("/tovik").status, 200);
        qInfo("The visitor was served in %lld ms", timer.elapsed());

        const int held = openFiles(server.processId()) - filesBefore;
        qInfo("The server holds %d more files, beside %d of its own", held, filesBefore);
        QVERIFY2(held <= 1000, qPrintable(QString::number(held)));
    }

    /// Each asks for a large file a hundred times over, and reads none of it.
    void servesAVisitorBesideClientsThatReadNothing()
    {
        const TestServer server(db, {{"HTTP/maxConnections", 50}});
        const QByteArray request = HttpClient::request("GET", "/tovik/tpl/sadaka/assets/css/bootstrap.min.css");
        std::list<SlowReader> crowd;
        for (int i = 0; i < 60; ++i)
            crowd.emplace_back(server.port(), request.repeated(100));
        // Until then, some have just written an answer into the buffers and wait for the next request.
        QTest::qWait(3000);

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(HttpClient(server.port()).get("/tovik").status, 200);
        qInfo("The visitor was served in %lld ms", timer.elapsed());
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(crowd.front().waitForReset(15000));
    }
};

QTEST_GUILESS_MAIN(TestHostileTraffic)
#include "tst_hostile.moc"
