#include "httpclient.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QTest>

/// The program tovik-server: its start, its end, and what it lets through to the plugin.
class TestServerProgram : public QObject
{
    Q_OBJECT

    TestDatabase db;

    static void verifyRefusal(TestServer &server, const QString &reason)
    {
        QCOMPARE(server.waitForExit(), 1);
        QVERIFY2(server.log().contains(reason), qPrintable(server.log()));
        QCOMPARE(server.log().count('\n'), 1);
    }

private slots:
    void readsItsCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--config <FILE>";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tovik-server 2.45.3";
        QTest::newRow("nothing") << QStringList() << 1 << "expected --config FILE";
        QTest::newRow("no file") << QStringList{"--config", "none.ini"} << 1 << "cannot read none.ini";
    }

    void readsItsCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(TestServer::builtProgram, arguments);
        QVERIFY(process.waitForFinished());
        QTEST(process.exitCode(), "exitCode");
        QVERIFY(QString(process.readAll()).contains(text));
    }

    void refusesABadSetting_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *key, const QVariant &value, const char *reason) {
            QTest::newRow(reason) << key << value << reason;
        };
        row("HTTP/port", 65536, "[HTTP] port must be a number from 0 to 65535");
        row("HTTP/workers", 0, "[HTTP] workers must be a number");
        row("HTTP/debugLevel", "high", "[HTTP] debugLevel must be a number");
        row("HTTP/address", "here", "[HTTP] address must be an IP address");
        row("HTTP/trustedProxies", "::1, 10", "[HTTP] trustedProxies must list IP addresses or subnets, not 10");
        row("HTTP/maxBody", 0, "[HTTP] maxBody must be a number from 1 to 1024");
        row("HTTP/maxConnections", 0, "[HTTP] maxConnections must be a number from 1 to");
        row("HTTP/maxConnections", 1 << 30, "[HTTP] maxConnections must be a number from 1 to");
        row("HTTP/prot", 80, "[HTTP] prot is not a setting");
        row("DB/dbName", {}, "[DB] dbName is missing");
        row("DB/pass", QStringList{"a", "b"}, "[DB] pass has a comma");
        row("DB/pass", "wrong", "Access denied");
        row("InfoDB/host", "127.0.0.1", "[InfoDB] port is missing");
    }

    void refusesABadSetting()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, reason);
        TestServer server(db, {{key, value}});
        verifyRefusal(server, reason);
    }

    void refusesATakenPort()
    {
        const TestServer first(db);
        TestServer second(db, {{"HTTP/port", int(first.port())}});
        verifyRefusal(second, QString("cannot listen on 127.0.0.1 port %1").arg(first.port()));
    }

    void refusesAMissingOrBrokenPlugin()
    {
        const QTemporaryDir folder(TOVIK_BINARY_DIR "/elsewhere");
        const QString program = folder.filePath("tovik-server");
        QVERIFY(QFile::copy(TestServer::builtProgram, program));
        TestServer missing(db, {}, program);
        verifyRefusal(missing, "libtovikweb.so is missing");

        QVERIFY(QFile(folder.filePath("libtovikweb.so")).open(QIODevice::WriteOnly));
        TestServer broken(db, {}, program);
        verifyRefusal(broken, "cannot load the plugin");
    }

    void endsCleanlyOnSignals()
    {
        for (const int signal : {SIGINT, SIGTERM}) {
            TestServer server(db);
            HttpClient client(server.port());
            QCOMPARE(client.get("/tovik").status, 200);
            server.sendSignal(signal);
            QCOMPARE(server.waitForExit(), 0);
            // Neither a trace at level 0, nor a complaint about a thread or a connection.
            QVERIFY2(server.log().count('\n') == server.log().count(" info: "), qPrintable(server.log()));
        }
    }

    void passesOnAllThatLiesBelowThePluginsPaths()
    {
        const TestServer server(db);
        HttpClient client(server.port());
        for (const char *path : {"/", "/tovik", "/tovik/", "/favicon.ico", "/TOVIK/files/style.css", "/js/jquery.js"})
            QVERIFY2(client.get(path).status == 200, path);
        // A mistyped address gets a page of the site, not the server's bare refusal.
        QVERIFY(client.get("/other").body.contains("loginPwd"));
    }

    void takesForwardedHeadersOnlyFromATrustedProxy()
    {
        const TestServer server(db, {{"HTTP/trustedProxies", "127.0.0.2, 127.1.0.0/16"}, {"HTTP/debugLevel", 3}});
        const QMap<QByteArray, bool> peers = {{"127.0.0.1", false}, {"127.0.0.2", true}, {"127.1.2.3", true}};
        for (const QByteArray &peer : peers.keys()) {
            HttpClient client(server.port(), QHostAddress(QString(peer)));
            QCOMPARE(client.get("/tovik", {"X-FORWARDED-Host: from-" + peer}).status, 200);
            QCOMPARE(server.log().contains("from-" + peer), peers[peer]);
        }
    }
};

QTEST_GUILESS_MAIN(TestServerProgram)
#include "tst_server.moc"
