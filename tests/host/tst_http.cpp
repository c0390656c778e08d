#include "gunzip.h"
#include "httpclient.h"
#include "httpserver.h"
#include "slowreader.h"

#include <QTest>

#include <array>
#include <atomic>
#include <future>
#include <list>

namespace {

constexpr int megabyte = 1024 * 1024;

/// Answers with what it was asked; the path /raw with the request's body as the whole answer.
void echo(const IncomingRequest &request, const HttpReply &reply)
{
    if (request.url.path() == "/raw")
        return reply(request.body);
    reply("HTTP/1.1 200 OK\r\nX-Notes: " + request.values("x-note").join(',') + "\r\n\r\n" + request.method + ' '
          + request.url.toEncoded() + ' ' + request.body);
}

struct RunningServer : HttpServer
{
    explicit RunningServer(const HttpLimits &limits = {}, const HttpHandler &handler = echo)
        : HttpServer(limits)
    {
        listen(QHostAddress::LocalHost, 0);
        start(handler);
    }

    quint16 port() const { return quint16(url().port()); }
};

/// What the path /raw answers with a body of the size.
QByteArray rawAnswer(int size)
{
    return "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(size, 'x');
}

const QByteArrayList stalledRequests = {"", "GET / HTTP/1.1\r\nHost: a\r\nX-Note: to be contin",
                                        "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nhalf"};

/// A server that keeps the replies to its first two requests for "/hold", for the test to give, and echoes the rest.
struct HoldingServer
{
    std::array<std::promise<HttpReply>, 2> held;
    std::atomic<size_t> count = 0;
    const RunningServer server; ///< last, so that it stops before the replies go

    explicit HoldingServer(const HttpLimits &limits)
        : server(limits, [this](const IncomingRequest &request, const HttpReply &reply) {
            request.url.path() == "/hold" ? held.at(count++).set_value(reply) : echo(request, reply);
        })
    {}

    quint16 port() const { return server.port(); }
    /// Waits for the request.
    HttpReply reply(size_t request) { return held.at(request).get_future().get(); }
};

} // namespace

class TestHttp : public QObject
{
    Q_OBJECT

private slots:
    void servesOneRequestAfterAnother()
    {
        const RunningServer server;
        HttpClient client(server.port());
        client.send(HttpClient::request("POST", "/a?r=%2Fb", {}, "x=1") + HttpClient::request("HEAD", "/b")
                    + HttpClient::request("GET", "//c", {"Connection: close"}));

        QCOMPARE(client.receive().body, "POST http://tovik.test/a?r=%2Fb x=1");
        const HttpAnswer head = client.receive(false);
        QCOMPARE(head.header("content-length").toInt(), QByteArray("GET http://tovik.test/b ").size());
        QCOMPARE(client.receive().body, "GET http://tovik.test//c ");
        QVERIFY(client.waitForClose());

        HttpClient old(server.port());
        QCOMPARE(old.exchange("GET /d HTTP/1.0\r\n\r\n").body, "GET " + server.url().toEncoded() + "/d ");
        QVERIFY(old.waitForClose());
    }

    void readsEveryKindOfBody()
    {
        const RunningServer server;
        HttpClient client(server.port());
        const QByteArray largest(16 * megabyte, 'x');
        QVERIFY(client.post("/", largest).body.endsWith(' ' + largest));

        const QByteArrayList headers = {"Transfer-Encoding: chunked", "Expect: 100-continue", "X-Note: header"};
        QCOMPARE(client.exchange(HttpClient::request("POST", "/", headers)).status, 100);
        const HttpAnswer answer = client.exchange("2\r\nab\r\n1\r\nc\r\n0\r\nX-Note: trailer\r\n\r\n");
        QCOMPARE(answer.body, "POST http://tovik.test/ abc");
        QCOMPARE(answer.header("x-notes"), "header");
    }

    void framesEveryAnswerItself()
    {
        const RunningServer server;
        HttpClient client(server.port());
        QCOMPARE(client.post("/raw", "HTTP/1.1 404 File not found\r\n\r\n").header("content-length"), "0");

        const HttpAnswer answer = client.post("/raw", "HTTP/1.1 200 OK\r\ncontent-length: 1\r\n\r\na\r\n\r\nb");
        QCOMPARE(answer.headers.count("content-length"), 1);
        QCOMPARE(answer.body, "a\r\n\r\nb");

        QTest::ignoreMessage(QtCriticalMsg, "An answer of 6 bytes is not HTTP");
        QCOMPARE(client.post("/raw", "<html>").status, 500);
    }

    void compressesTextForClientsThatTakeGzip_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("accepted");
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<bool>("varies");
        const auto row = [](const char *name, const char *type, int size, const char *accepted, bool compressed,
                            bool varies) {
            QTest::newRow(name) << QByteArray(type) << size << QByteArray(accepted) << compressed << varies;
        };
        row("page", "text/html; charset=\"utf-8\"", 30000, "gzip, deflate, br", true, true);
        row("style sheet", "text/css", 5000, "gzip", true, true);
        row("script", "application/javascript", 5000, "deflate, x-gzip", true, true);
        row("data", "Application/JSON", 5000, "*", true, true);
        row("calendar", "text/calendar", 5000, "br;q=1, GZIP;q=0.5", true, true);
        row("no gzip", "text/html", 30000, "", false, true);
        row("gzip refused", "text/html", 30000, "gzip;q=0, *", false, true);
        row("all refused", "text/html", 30000, "*;q=0", false, true);
        row("small", "text/html", 1000, "gzip", false, false);
        row("PDF", "application/pdf", 30000, "gzip", false, false);
        row("image", "image/png", 30000, "gzip", false, false);
        row("no type", "", 30000, "gzip", false, false);
    }

    void compressesTextForClientsThatTakeGzip()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, size);
        QFETCH(QByteArray, accepted);
        QFETCH(bool, compressed);
        QByteArray body;
        for (int row = 0; body.size() < size; ++row)
            body += "<tr><td>" + QByteArray::number(row * row) + "</td></tr>";
        body.truncate(size);
        const QByteArray header =
            "HTTP/1.1 200 OK\r\nETag: \"e1\"\r\n" + (type.isEmpty() ? "" : "Content-Type: " + type + "\r\n");

        const RunningServer server;
        HttpClient client(server.port());
        const HttpAnswer answer = client.post("/raw", header + "\r\n" + body, {"Accept-Encoding: " + accepted});
        QCOMPARE(answer.header("content-encoding"), compressed ? "gzip" : "");
        QTEST(answer.header("vary") == "Accept-Encoding", "varies");
        QCOMPARE(answer.header("etag"), compressed ? "W/\"e1\"" : "\"e1\"");
        QCOMPARE(compressed ? gunzip(answer.body) : answer.body, body);
        QVERIFY(!compressed || answer.body.size() < body.size() / 4);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const auto post = [](const QByteArrayList &headers) { return HttpClient::request("POST", "/", headers); };
        const auto toHost = [](const QByteArray &host) { return "GET / HTTP/1.1\r\nHost: " + host + "\r\n\r\n"; };
        const QByteArray chunked = post({"Transfer-Encoding: chunked"});

        QTest::newRow("not HTTP") << QByteArray("\x16\x03\x01 hello\r\n\r\n") << 400;
        QTest::newRow("no path") << HttpClient::request("GET", "tovik") << 400;
        QTest::newRow("no colon") << post({"Note"}) << 400;
        QTest::newRow("no host") << QByteArray("GET / HTTP/1.1\r\n\r\n") << 400;
        QTest::newRow("two hosts") << post({"Host: other.test"}) << 400;
        QTest::newRow("host with user") << toHost("a@b") << 400;
        QTest::newRow("host with path") << toHost("a/b") << 400;
        QTest::newRow("no such port") << toHost("a:70000") << 400;
        QTest::newRow("negative length") << post({"Content-Length: -1"}) << 400;
        QTest::newRow("two lengths") << post({"Content-Length: 1", "Content-Length: 2"}) << 400;
        QTest::newRow("length and chunks") << post({"Content-Length: 1", "Transfer-Encoding: chunked"}) << 400;
        QTest::newRow("unknown coding") << post({"Transfer-Encoding: gzip"}) << 400;
        QTest::newRow("unknown coding before chunks") << post({"Transfer-Encoding: gzip, chunked"}) << 501;
        QTest::newRow("unknown coding on a line of its own")
            << post({"Transfer-Encoding: gzip", "Transfer-Encoding: chunked"}) << 501;
        QTest::newRow("chunks in HTTP/1.0") << QByteArray("POST / HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                          "1\r\nx\r\n0\r\n\r\n")
                                            << 400;
        QTest::newRow("bad chunk") << chunked + "zz\r\n" << 400;
        QTest::newRow("long target") << HttpClient::request("GET", '/' + QByteArray(100000, 'x')) << 431;
        QTest::newRow("long header") << post({"X-Note: " + QByteArray(17000, 'x')}) << 431;
        QTest::newRow("many headers") << post(QVector<QByteArray>(1600, "X-Note: x").toList()) << 431;
        QTest::newRow("long trailer") << chunked + "0\r\nX-Note: " + QByteArray(100000, 'x') + "\r\n\r\n" << 431;
        QTest::newRow("large body") << HttpClient::request("POST", "/", {}, QByteArray(16 * megabyte + 1, 'x')) << 413;
        QTest::newRow("large chunk") << chunked + "1000001\r\n" << 413;
    }

    void refuses()
    {
        QFETCH(QByteArray, request);
        const RunningServer server;
        HttpClient client(server.port());
        QTEST(client.exchange(request).status, "status");
        QVERIFY(client.waitForClose());
        QCOMPARE(HttpClient(server.port()).get("/").status, 200);
    }

    void slowClientsBlockNobody()
    {
        HttpLimits limits;
        limits.header = limits.bodyPause = limits.body = limits.answer = std::chrono::hours(1);
        const RunningServer server(limits);
        std::list<HttpClient> slow;
        for (int i = 0; i < 90; ++i)
            slow.emplace_back(server.port()).send(stalledRequests[i % stalledRequests.size()]);
        // This one does not read its answer, which is too large for the sockets' buffers.
        slow.emplace_back(server.port()).send(HttpClient::request("POST", "/", {}, QByteArray(15 * megabyte, 'x')));

        QCOMPARE(HttpClient(server.port()).get("/").status, 200);
    }

    void dropsStalledClients()
    {
        HttpLimits limits;
        limits.header = limits.bodyPause = std::chrono::milliseconds(100);
        const RunningServer server(limits);
        for (const QByteArray &request : stalledRequests) {
            HttpClient client(server.port());
            client.send(request);
            QVERIFY2(client.waitForClose(), request);
        }
        HttpClient kept(server.port());
        QCOMPARE(kept.get("/").status, 200);
        QVERIFY(kept.waitForClose());
    }

    void endsAnAnswerThatTheClientDoesNotTake()
    {
        HttpLimits limits;
        limits.answerPause = std::chrono::milliseconds(300);
        const RunningServer server(limits);
        // More than the buffers of both sides take.
        const QByteArray request = HttpClient::request("POST", "/raw", {}, rawAnswer(6 * megabyte));
        const SlowReader silent(server.port(), request);
        SlowReader slow(server.port(), request, 256 * 1024);
        // It takes a few seconds, with pauses far shorter than the server's.
        QVERIFY(slow.read(6 * megabyte, std::chrono::milliseconds(100)));
        QVERIFY(silent.waitForReset(5000));
    }

    void dropsAStalledAnswerBeforeOneThatIsBeingMade()
    {
        HttpLimits limits;
        limits.connections = 2;
        limits.header = limits.answerPause = std::chrono::hours(1);
        HoldingServer server(limits);
        HttpClient busy(server.port());
        busy.send(HttpClient::request("GET", "/hold"));
        const HttpReply busyReply = server.reply(0);
        const SlowReader stalled(server.port(), HttpClient::request("GET", "/hold"));
        const HttpReply stalledReply = server.reply(1);
        HttpClient visitor(server.port());
        visitor.send(HttpClient::request("GET", "/"));

        // The visitor waits while both answers are being made. One then stalls, far larger than the buffers take.
        stalledReply(rawAnswer(8 * megabyte));
        QCOMPARE(visitor.receive().status, 200);
        QVERIFY(stalled.waitForReset(0));
        busyReply("HTTP/1.1 200 OK\r\n\r\nlate");
        QCOMPARE(busy.receive().body, "late");
    }

    void refusesBodiesBeyondThoseThatWaitForTheirAnswers()
    {
        HttpLimits limits;
        limits.bodiesBytes = 5 * megabyte / 2;
        HoldingServer server(limits);
        const QByteArray body(megabyte, 'x');
        std::list<HttpClient> waiting;
        for (size_t i = 0; i < server.held.size(); ++i)
            waiting.emplace_back(server.port()).send(HttpClient::request("POST", "/hold", {}, body));
        const HttpReply first = server.reply(0);
        const HttpReply second = server.reply(1);

        HttpClient refused(server.port());
        const HttpAnswer answer = refused.exchange(HttpClient::request("POST", "/", {}, body));
        QCOMPARE(answer.status, 503);
        QCOMPARE(answer.header("retry-after"), "5");
        QVERIFY(refused.waitForClose());
        HttpClient visitor(server.port());
        QCOMPARE(visitor.get("/").status, 200);
        // Its client has left, but the first body has waited for its answer until now.
        waiting.pop_front();
        first("HTTP/1.1 200 OK\r\n\r\n");
        QTRY_COMPARE(visitor.post("/", body).status, 200);
        second("HTTP/1.1 200 OK\r\n\r\n");
    }

    void dropsATricklingBody()
    {
        HttpLimits limits;
        limits.body = std::chrono::milliseconds(300);
        const RunningServer server(limits);
        HttpClient client(server.port());
        client.send("POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\n");
        int sent = 0;
        for (; sent < 100 && !client.waitForClose(50); ++sent)
            client.send("x");
        QVERIFY2(sent < 100, "the whole body came in");
    }

    void makesRoomWithThoseThatWaitLongest()
    {
        HttpLimits limits;
        limits.connections = 3;
        limits.header = limits.bodyPause = std::chrono::hours(1);
        std::promise<HttpReply> held;
        const RunningServer server(limits, [&held](const IncomingRequest &request, const HttpReply &reply) {
            request.url.path() == "/hold" ? held.set_value(reply) : echo(request, reply);
        });
        HttpClient busy(server.port());
        busy.send(HttpClient::request("GET", "/hold"));
        const HttpReply reply = held.get_future().get();
        HttpClient idle(server.port());
        HttpClient slow(server.port());
        slow.send(stalledRequests[2]);

        HttpClient visitor(server.port());
        QVERIFY(idle.waitForClose());
        QCOMPARE(visitor.get("/").status, 200);
        // The visitor now waits for its next request, but not as long as the slow one.
        HttpClient another(server.port());
        QVERIFY(slow.waitForClose());
        QCOMPARE(another.get("/").status, 200);

        reply("HTTP/1.1 200 OK\r\n\r\nlate");
        QCOMPARE(busy.receive().body, "late");
    }

    void waitsWhileAllAreServed()
    {
        HttpLimits limits;
        limits.connections = 2;
        limits.header = std::chrono::hours(1);
        HoldingServer server(limits);
        HttpClient first(server.port());
        first.send(HttpClient::request("GET", "/hold"));
        const HttpReply firstReply = server.reply(0);
        HttpClient second(server.port());
        second.send(HttpClient::request("GET", "/hold"));
        const HttpReply secondReply = server.reply(1);
        HttpClient visitor(server.port());
        visitor.send(HttpClient::request("GET", "/"));

        // Once answered, the first one waits for its next request, and so makes room for the visitor.
        firstReply("HTTP/1.1 200 OK\r\n\r\nfirst");
        QCOMPARE(first.receive().body, "first");
        QVERIFY(first.waitForClose());
        QCOMPARE(visitor.receive().status, 200);
        secondReply("HTTP/1.1 200 OK\r\n\r\nsecond");
        QCOMPARE(second.receive().body, "second");
    }

    void answersWhatIsUnderWayBeforeItStops()
    {
        std::promise<HttpReply> held;
        RunningServer server({}, [&held](const IncomingRequest &, const HttpReply &reply) { held.set_value(reply); });
        HttpClient idle(server.port());
        HttpClient waiting(server.port());
        waiting.send(HttpClient::request("GET", "/"));
        const HttpReply reply = held.get_future().get();

        const auto stopped = std::async(std::launch::async, [&server] { server.stop(); });
        QVERIFY(idle.waitForClose());
        reply("HTTP/1.1 200 OK\r\n\r\nlate");
        QCOMPARE(waiting.receive().body, "late");
        QVERIFY(waiting.waitForClose());
    }

    void refusesWhatItCannotAnswerInTime()
    {
        std::promise<HttpReply> held;
        RunningServer server({}, [&held](const IncomingRequest &, const HttpReply &reply) { held.set_value(reply); });
        HttpClient waiting(server.port());
        waiting.send(HttpClient::request("GET", "/"));
        const HttpReply reply = held.get_future().get();

        const auto stopped = std::async(std::launch::async, [&server] { server.stop(std::chrono::milliseconds(100)); });
        const HttpAnswer refusal = waiting.receive();
        QCOMPARE(refusal.status, 503);
        QCOMPARE(refusal.header("connection"), "close");
        QVERIFY(waiting.waitForClose());
        // Too late, and for nobody.
        reply("HTTP/1.1 200 OK\r\n\r\nlate");
        stopped.wait();
    }
};

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
