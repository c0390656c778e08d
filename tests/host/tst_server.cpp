/*
 * Starts tovik-server as a process of its own and checks it from outside, by its exit code, its
 * log and its answers over HTTP. Many tests are pairs: a slot ending in _data fills a table, and
 * the slot of the same name runs once for each row and fetches the columns by name. A test builds
 * a TestServer from the shared database and the settings or environment in question, then either
 * passes it to verifyRefusal, which expects it to end, or sends it requests through HttpClient.
 * The database belongs to the test object and is not reset between slots, so rows that one test
 * writes are still there for the next.
 */
#include "httpclient.h"
#include "tablelock.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <list>

namespace {

/// Whether the server on the port has read all that its clients have sent, by the system's table of connections: the
/// clients have nothing unsent, and the server nothing unread.
bool hasReadEverything(quint16 port)
{
    // The kernel makes this table up anew at each opening, so a caller that polls gets the present
    // state. It lists the IPv4 sockets only, which is enough for clients that connect to
    // 127.0.0.1. A table that cannot be opened counts as not read, so a poll runs into its time
    // limit instead of passing.
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // The table writes an address as hexadecimal IP, colon and port, the port with four capital
    // digits: port 8080 appears as ":1F90", port 80 as ":0050". The colon and the padding make
    // endsWith match the whole port and not just its last digits.
    const QByteArray ownPort = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    // The first line holds the column titles, so mid(1) drops it.
    for (const QByteArray &line : table.readAll().split('\n').mid(1)) {
        const QByteArrayList fields = line.simplified().split(' ');
        // The text ends with a newline, so the last piece is empty and has too few fields to
        // index.
        if (fields.size() < 5)
            continue;
        // The fifth field is "tx:rx", two hexadecimal byte counts: what was sent but not yet
        // acknowledged, and what was received but not yet read by the program.
        const QByteArrayList queues = fields[4].split(':');
        // Each local connection has two rows. In the client's row the server's port is the remote
        // address (field 2), and a send queue above zero means bytes still on their way.
        if (fields[2].endsWith(ownPort) && queues.first().toInt(nullptr, 16) > 0)
            return false;
        // In the server's own rows the port is the local address (field 1), and the second count
        // is what it has yet to read. For the listening socket the same column counts connections
        // not yet accepted, so those hold the result back too.
        if (fields[1].endsWith(ownPort) && queues.last().toInt(nullptr, 16) > 0)
            return false;
    }
    return true;
}

} // namespace

/// The program tovik-server: its start, its end, and what it lets through to the plugin.
class TestServerProgram : public QObject
{
    Q_OBJECT

    TestDatabase db;

    // Expects a server that gave up at its start: exit code 1 and a log of a single line that
    // contains the reason. The count of newlines makes sure that nothing else, such as a second
    // error, was written. A failed check returns from this helper only, so a caller that goes on
    // afterwards still runs its next lines.
    static void verifyRefusal(TestServer &server, const QString &reason)
    {
        QCOMPARE(server.waitForExit(), 1);
        QVERIFY2(server.log().contains(reason), qPrintable(server.log()));
        QCOMPARE(server.log().count('\n'), 1);
    }

private slots:
    // An exit code of 0 belongs to the two options that only print something; a missing option and
    // an unreadable file both give 1. The text column is only a part of the expected output.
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

    // Runs the program through a plain QProcess, because TestServer brings its own configuration
    // and here the bare arguments matter.
    void readsItsCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QProcess process;
        // Merged, so that the text is found whether the program prints it to standard output or to
        // standard error.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(TestServer::builtProgram, arguments);
        QVERIFY(process.waitForFinished());
        QTEST(process.exitCode(), "exitCode");
        QVERIFY(QString(process.readAll()).contains(text));
    }

    // Each row changes one setting of an otherwise working configuration and names the message
    // expected for it. The rows cover wrong types, numbers just outside their range, lists with
    // one bad entry, an unknown key, and values that only the database server can reject.
    void refusesABadSetting_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("reason");
        // The reason doubles as the name of the row, so a failure report shows the message that
        // was expected.
        const auto row = [](const char *key, const QVariant &value, const char *reason) {
            QTest::newRow(reason) << key << value << reason;
        };
        row("HTTP/port", 65536, "[HTTP] port must be a number from 0 to 65535");
        row("HTTP/workers", 0, "[HTTP] workers must be a number");
        row("HTTP/debugLevel", "high", "[HTTP] debugLevel must be a number");
        row("HTTP/address", "here", "[HTTP] address must be an IP address");
        // The first entry of the list is valid, so the message must pick out the second, "10",
        // alone. The row for allowedHosts works the same way with "a/b".
        row("HTTP/trustedProxies", "::1, 10", "[HTTP] trustedProxies must list IP addresses or subnets, not 10");
        row("HTTP/maxBody", 0, "[HTTP] maxBody must be a number from 1 to 1024");
        row("HTTP/maxConnections", 0, "[HTTP] maxConnections must be a number from 1 to");
        // The upper bound depends on the open-file limit of the machine that runs the test, so the
        // expected text stops before the number. The exact bound is checked in
        // fitsItsOpenFileLimit, where the limit is set by the test.
        row("HTTP/maxConnections", 1 << 30, "[HTTP] maxConnections must be a number from 1 to");
        row("HTTP/allowedHosts", "tovik.example, a/b",
            "[HTTP] allowedHosts must list host names, each with an optional port, not a/b");
        row("HTTP/prot", 80, "[HTTP] prot is not a setting");
        // An invalid QVariant stands for a setting that is not given, hence "is missing" and not a
        // complaint about its value.
        row("DB/dbName", {}, "[DB] dbName is missing");
        // QSettings reads an unquoted comma in an INI file as a separator and gives a list instead
        // of a string. A list of two parts is therefore what a password "a, b" without quotes
        // turns into.
        row("DB/pass", QStringList{"a", "b"}, "[DB] pass has a comma");
        row("DB/pass", "wrong", "Access denied");
        row("DB/readTimeout", 0, "[DB] readTimeout must be a number from 1 to 3600");
        // A host alone begins the [InfoDB] section, and with the section begun its port is
        // required as well.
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

    // The three rows tell the two sources of the password apart. With none in the configuration,
    // the installation's value decides, right or wrong. With a right one given, the installation's
    // is wrong on purpose, so a start proves that the given one wins.
    void takesTheInstallationsPasswordWhereNoneIsGiven_data()
    {
        QTest::addColumn<QString>("defaultPassword");
        QTest::addColumn<QVariant>("pass");
        QTest::addColumn<QString>("reason");
        const QString right = db.connection().password();
        QTest::newRow("none given") << right << QVariant() << "";
        QTest::newRow("none given, and the installation's is wrong") << "wrong" << QVariant() << "Access denied";
        QTest::newRow("one given") << "wrong" << QVariant(right) << "";
    }

    void takesTheInstallationsPasswordWhereNoneIsGiven()
    {
        QFETCH(QString, defaultPassword);
        QFETCH(QVariant, pass);
        QFETCH(QString, reason);
        const QTemporaryDir folder;
        const QString installation = folder.filePath("tovikweb.ini");
        // The temporary QSettings object is destroyed at the end of the statement and writes the
        // file then, so the file is complete before the server starts. The key
        // "database/defaultPassword" becomes the entry defaultPassword in the section [database].
        QSettings(installation, QSettings::IniFormat).setValue("database/defaultPassword", defaultPassword);
        // The server learns of the installation's file through the environment variable. The
        // folder is declared earlier, so it outlives the server that reads from it.
        TestServer server(db, {{"DB/pass", pass}}, TestServer::builtProgram, {{"TOVIK_WEB_SETTINGS", installation}});
        if (!reason.isEmpty())
            return verifyRefusal(server, reason);
        // The page is fetched because it needs a working database login, which a mere start would
        // show less directly.
        QCOMPARE(HttpClient(server.port()).get("/tovik").status, 200);
    }

    // The section says in which role the server meets the database: "DB" for the default one,
    // which needs the stored functions, or "InfoDB" for the one that lists the tenants. An empty
    // reason means that the server must start.
    void refusesADatabaseThatLacksWhatThePluginNeeds_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("both functions") << "DB"
                                        << "schema.sql"
                                        << "DROP FUNCTION midnightFromTs; DROP FUNCTION monthFromTimestamp"
                                        << "lacks the stored functions midnightFromTs, monthFromTimestamp (";
        QTest::newRow("one function") << "DB"
                                      << "schema.sql"
                                      << "DROP FUNCTION monthFromTimestamp"
                                      << "lacks the stored functions monthFromTimestamp (";
        // "DO 0" is a statement without effect. It gives the test something to run where nothing
        // is to be changed, since splitting an empty text would still yield one empty statement.
        // The unchanged schema must then be accepted, which shows that the refusals above come
        // from the change.
        QTest::newRow("all there") << "DB"
                                   << "schema.sql"
                                   << "DO 0" << QString();
        QTest::newRow("an attendance database for the tenants") << "InfoDB"
                                                                << "schema.sql"
                                                                << "DO 0"
                                                                << "lacks the table `schemas` that lists the tenants (";
        // The table is there but lacks a column that is needed, and the message is the same as for
        // a missing table.
        QTest::newRow("a column of the tenants") << "InfoDB"
                                                 << "infodb.sql"
                                                 << "ALTER TABLE `schemas` DROP COLUMN maintenance"
                                                 << "lacks the table `schemas` that lists the tenants (";
        QTest::newRow("the tenants") << "InfoDB"
                                     << "infodb.sql"
                                     << "DO 0" << QString();
    }

    void refusesADatabaseThatLacksWhatThePluginNeeds()
    {
        QFETCH(QString, section);
        QFETCH(QString, schema);
        QFETCH(QString, change);
        QFETCH(QString, reason);
        const TestDatabase lacking(schema);
        // The statements are run one at a time, so "DROP FUNCTION midnightFromTs; DROP FUNCTION
        // monthFromTimestamp" becomes two calls. The separator includes the space after the
        // semicolon.
        for (const QString &statement : change.split("; "))
            lacking.exec(statement);
        TestServer server(db, TestServer::databaseSettings(section, lacking));
        if (reason.isEmpty()) {
            QVERIFY2(server.port() != 0, qPrintable(server.log()));
            return;
        }
        // The name of the database must be in the message, because a server with two sections
        // would otherwise leave open which one is meant.
        verifyRefusal(server, "the database " + lacking.name() + " on ");
        QVERIFY2(server.log().contains(reason), qPrintable(server.log()));
    }

    // The expected offset is that of the server's zone; an empty one means that the server must
    // start. Europe/Vienna is accepted although the database may call its zone by another name, so
    // it is the clock that counts and not the name.
    void startsOnlyInTheDatabasesTimeZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("offset");
        QTest::newRow("another name for it") << "Europe/Vienna" << QString();
        QTest::newRow("far away") << "Asia/Tokyo"
                                  << "UTC+09:00";
        QTest::newRow("UTC") << "UTC"
                             << "UTC+00:00";
        // It agrees with the database's zone in winter, but not in summer.
        QTest::newRow("without summer time") << "Africa/Lagos"
                                             << "UTC+01:00";
    }

    void startsOnlyInTheDatabasesTimeZone()
    {
        QFETCH(QString, zone);
        QFETCH(QString, offset);
        // The variable TZ sets the zone of this one process; the database and the test keep
        // theirs.
        TestServer server(db, {}, TestServer::builtProgram, {{"TZ", zone}});
        if (offset.isEmpty()) {
            QVERIFY(server.port() != 0);
            return;
        }
        // The text stops after "UTC+0" since the database's own offset changes with the season,
        // for example from UTC+01:00 to UTC+02:00. The server's offset below is fixed, as none of
        // the refused zones has summer time.
        verifyRefusal(server, "is in the time zone UTC+0");
        QVERIFY2(server.log().contains("but this server is in " + offset + ';'), qPrintable(server.log()));
    }

    // The rows follow one sum: the server and its 4 workers take 60 descriptors, and the rest of
    // the limit is left for clients. A limit of 100 leaves 100 - 60 = 40 connections, so 40 is
    // accepted and 41 refused, and a limit of 60 leaves none. With -S only the soft limit is
    // lowered, and the hard one stays as it was.
    void fitsItsOpenFileLimit_data()
    {
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<QVariant>("connections");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *name, const char *limits, const QVariant &connections, const char *reason) {
            QTest::newRow(name) << QByteArray(limits) << connections << reason;
        };
        row("soft below the hard one", "ulimit -Sn 100", {}, "");
        row("room for a few", "ulimit -n 100", 40, "");
        row("room for fewer", "ulimit -n 100", 41, "[HTTP] maxConnections must be a number from 1 to 40");
        row("no room", "ulimit -n 60", {},
            "the open-file limit of 60 leaves no room for a client beside the 60 descriptors of the server and its "
            "4 workers; raise the hard limit (ulimit -Hn) or set fewer [HTTP] workers");
    }

    void fitsItsOpenFileLimit()
    {
        QFETCH(QByteArray, limits);
        QFETCH(QVariant, connections);
        QFETCH(QString, reason);
        const QTemporaryDir folder;
        QFile program(folder.filePath("limited"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The limit is set by a shell script that then turns into the server. With exec the
        // process keeps its id, so the id that TestServer knows, and that is used for /proc below,
        // is the server's and not a shell's. "$@" passes the arguments on unchanged.
        program.write("#!/bin/sh\n" + limits + " && exec " + TestServer::builtProgram + " \"$@\"\n");
        // Closing writes out the buffered text, and Linux refuses to run a file that is still open
        // for writing.
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);

        TestServer server(db, {{"HTTP/maxConnections", connections}}, program.fileName());
        if (!reason.isEmpty())
            return verifyRefusal(server, reason);
        QCOMPARE(HttpClient(server.port()).get("/tovik").status, 200);
        QFile status(QString("/proc/%1/limits").arg(server.processId()));
        QVERIFY(status.open(QIODevice::ReadOnly));
        // The line reads "Max open files", the soft limit, the hard limit and the unit. Split at
        // spaces, the name takes fields 0 to 2, so the soft limit is field 3 and the hard one
        // field 4. A missing line gives empty fields rather than a crash.
        const QStringList files =
            QString(status.readAll()).split('\n').filter("Max open files").value(0).split(' ', Qt::SkipEmptyParts);
        // Equal limits show that the server has raised its soft limit to the hard one. The row
        // with -Sn is the one that tests this, since plain -n sets both to the same number.
        QCOMPARE(files.value(3), files.value(4));
    }

    // The first server stays alive to the end of the test and so keeps its port taken while the
    // second tries to listen on it.
    void refusesATakenPort()
    {
        const TestServer first(db);
        TestServer second(db, {{"HTTP/port", int(first.port())}});
        verifyRefusal(second, QString("cannot listen on 127.0.0.1 port %1").arg(first.port()));
    }

    void refusesAMissingOrBrokenPlugin()
    {
        // The program looks for the plugin beside itself, so a copy in an empty folder finds none.
        // QFile::copy keeps the permissions, and the copy can be run.
        const QTemporaryDir folder(TOVIK_BINARY_DIR "/elsewhere");
        const QString program = folder.filePath("tovik-server");
        QVERIFY(QFile::copy(TestServer::builtProgram, program));
        TestServer missing(db, {}, program);
        verifyRefusal(missing, "libtovikweb.so is missing");

        // Opening for writing creates an empty file, which has the right name but is no library.
        // The message must now change from missing to not loadable.
        QVERIFY(QFile(folder.filePath("libtovikweb.so")).open(QIODevice::WriteOnly));
        TestServer broken(db, {}, program);
        verifyRefusal(broken, "cannot load the plugin");
    }

    void endsCleanlyOnSignals()
    {
        // A request is answered before the signal is sent, so that the stop is tested on a server
        // that has already been at work and not on one still starting.
        for (const auto &[signal, name] :
             {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}}) {
            TestServer server(db);
            HttpClient client(server.port());
            QCOMPARE(client.get("/tovik").status, 200);
            server.sendSignal(signal);
            QCOMPARE(server.waitForExit(), 0);
            QVERIFY2(server.log().contains(QString("Stopping on ") + name), qPrintable(server.log()));
            // Neither a trace at level 0, nor a complaint about a thread or a connection.
            QVERIFY2(server.log().count('\n') == server.log().count(" info: "), qPrintable(server.log()));
        }
    }

    /// A stop answers every request that has come whole, each with its own answer or with 503, and ends each
    /// connection. Here a write waits for a lock, longer than a page may, with pages queued behind it.
    void answersAllThatItHasTakenWhenItStops_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void answersAllThatItHasTakenWhenItStops()
    {
        // The order of the steps matters: log in while the table is free, lock it, let the write
        // block, queue the pages, wait until the server has read them, and only then send the
        // signal.
        QFETCH(int, signal);
        // IGNORE lets the statement pass when the row is already there, as it is in the second run
        // of this test with the other signal.
        db.exec("INSERT IGNORE INTO people (uid, pid, surname, authstr) VALUES (1, 42, 'Nagy', PASSWORD('secret'))");
        // With a single worker, the one blocked write holds up every page sent after it.
        TestServer server(db, {{"HTTP/workers", 1}});
        HttpClient client(server.port());
        const HttpAnswer loggedIn = client.post("/tovik/login", "wasLogin=ok&loginID=42&loginPwd=secret");
        const QByteArray login = "Cookie: token=" + loggedIn.cookie("token");
        // A list builds each client in place and does not move it when more are added. The sending
        // and the receiving are apart, so nine requests can be open at once in a single thread.
        std::list<HttpClient> requests;
        const TableLock lock(db, "people WRITE");
        requests.emplace_back(server.port())
            .send(HttpClient::request("POST", "/tovik/options", {login}, "formName=optionsForm&applyOpt=&lng=EN"));
        // Without this wait a page could reach the worker before the write is stuck and be
        // answered at once.
        QVERIFY(TableLock::waitForWaiting(db, 1));
        for (int i = 0; i < 8; ++i)
            requests.emplace_back(server.port()).send(HttpClient::request("GET", "/tovik", {login}));
        // Only a request that the server has read counts as taken. With bytes still in the
        // kernel's queues at the signal, a connection could end without an answer and the test
        // would fail by chance.
        QVERIFY(QTest::qWaitFor([&server] { return hasReadEverything(server.port()); }));

        server.sendSignal(signal);
        QMap<int, int> statuses;
        // The lock is still held here and to the end of the test, so the answers must come
        // although the write cannot get its table.
        for (HttpClient &request : requests) {
            const HttpAnswer answer = request.receive();
            ++statuses[answer.status];
            QVERIFY2(answer.status == 200 || answer.status == 503, qPrintable(QString::number(answer.status)));
            QCOMPARE(answer.header("connection"), "close");
        }
        // How many requests get 200 and how many 503 depends on timing, so the counts are printed
        // for the reader and not compared.
        qInfo() << "Statuses and their counts:" << statuses;
        QCOMPARE(server.waitForExit(), 0);
    }

    void passesOnAllThatLiesBelowThePluginsPaths()
    {
        const TestServer server(db);
        HttpClient client(server.port());
        // The paths include one in capitals and two outside /tovik, as the server must leave it to
        // the plugin to decide on them.
        for (const char *path : {"/", "/tovik", "/tovik/", "/favicon.ico", "/TOVIK/files/style.css", "/js/jquery.js"})
            QVERIFY2(client.get(path).status == 200, path);
        // A mistyped address gets a page of the site, not the server's bare refusal.
        QVERIFY(client.get("/other").body.contains("loginPwd"));
    }

    void takesForwardedHeadersOnlyFromATrustedProxy()
    {
        const TestServer server(db, {{"HTTP/trustedProxies", "127.0.0.2, 127.1.0.0/16"},
                                     {"HTTP/allowedHosts", QVariant()},
                                     {"HTTP/debugLevel", 3}});
        const QMap<QByteArray, bool> peers = {{"127.0.0.1", false}, {"127.0.0.2", true}, {"127.1.2.3", true}};
        for (const QByteArray &peer : peers.keys()) {
            HttpClient client(server.port(), QHostAddress(QString(peer)));
            const QByteArray request =
                "GET /tovik HTTP/1.1\r\nHost: localhost\r\nX-FORWARDED-Host: from-" + peer + "\r\n\r\n";
            QCOMPARE(client.exchange(request).status, 200);
            QCOMPARE(server.log().contains("from-" + peer), peers[peer]);
        }
    }

    void answersOnlyForItsOwnNames_data()
    {
        QTest::addColumn<QByteArray>("peer");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        // Each extra header brings its own line end, and the last line end makes the empty line
        // that closes the head. Without extra headers the result is still a complete request.
        const auto get = [](const QByteArray &host, const QByteArrayList &headers = {}) {
            return "GET /tovik HTTP/1.1\r\nHost: " + host + "\r\n" + headers.join("") + "\r\n";
        };
        const QByteArray client = "127.0.0.1";
        const QByteArray proxy = "127.0.0.2";
        QTest::newRow("own name and port") << client << get("tovik.example:8443") << 200;
        QTest::newRow("own name in capitals") << client << get("TOVIK.EXAMPLE:8443") << 200;
        QTest::newRow("own name, another port") << client << get("tovik.example:8080") << 400;
        QTest::newRow("own name, the default port") << client << get("tovik.example") << 400;
        QTest::newRow("name with any port") << client << get("www.tovik.example:1") << 200;
        QTest::newRow("foreign name") << client << get("login-tovik.evil.example") << 400;
        // The host in an absolute target counts here, although the Host header names an allowed
        // one.
        QTest::newRow("foreign target") << client
                                        << QByteArray("GET http://evil.example/tovik HTTP/1.1\r\n"
                                                      "Host: tovik.example:8443\r\n\r\n")
                                        << 400;
        QTest::newRow("forwarded by a stranger")
            << client << get("tovik.example:8443", {"X-Forwarded-Host: evil\r\n"}) << 200;
        const QByteArray upstream = "127.0.0.1:8080";
        QTest::newRow("forwarded name and port")
            << proxy << get(upstream, {"X-Forwarded-Host: tovik.example\r\n", "X-Forwarded-Port: 8443\r\n"}) << 200;
        QTest::newRow("forwarded name with its port")
            << proxy << get(upstream, {"X-Forwarded-Host: tovik.example:8443\r\n"}) << 200;
        // The proxy names https and no port, so the port is 443 and not the allowed 8443.
        QTest::newRow("forwarded over https")
            << proxy << get(upstream, {"X-Forwarded-Host: tovik.example\r\n", "X-Forwarded-Proto: https\r\n"}) << 400;
        QTest::newRow("forwarded foreign name")
            << proxy << get(upstream, {"X-Forwarded-Host: evil.example\r\n"}) << 400;
        QTest::newRow("forwarded foreign address") << proxy << get(upstream, {"X-Forwarded-Addr: 10.0.0.1\r\n"}) << 400;
        // An address alone names the host, and the port stays the one that the proxy was asked for.
        QTest::newRow("forwarded address")
            << proxy << get("127.0.0.1:8443", {"X-Forwarded-Addr: tovik.example\r\n"}) << 200;
        QTest::newRow("forwarded address, another port")
            << proxy << get(upstream, {"X-Forwarded-Addr: tovik.example\r\n"}) << 400;
        // The first name is allowed and the second is not; the request is refused even so.
        QTest::newRow("forwarded twice") << proxy
                                         << get(upstream, {"X-Forwarded-Host: www.tovik.example\r\n",
                                                           "X-Forwarded-Host: evil.example\r\n"})
                                         << 400;
        // A trusted proxy that adds no forwarding headers is judged by the Host header like any
        // client.
        QTest::newRow("passed on by the proxy") << proxy << get("www.tovik.example") << 200;
    }

    void answersOnlyForItsOwnNames()
    {
        QFETCH(QByteArray, peer);
        QFETCH(QByteArray, request);
        const TestServer server(
            db, {{"HTTP/allowedHosts", "tovik.example:8443, www.tovik.example"}, {"HTTP/trustedProxies", "127.0.0.2"}});
        HttpClient client(server.port(), QHostAddress(QString(peer)));
        const HttpAnswer answer = client.exchange(request);
        QTEST(answer.status, "status");
        if (answer.status == 400)
            QCOMPARE(answer.body, "400 Bad Request\n");
    }

    void answersWithoutAListOnlyForThisMachine_data()
    {
        QTest::addColumn<QByteArray>("peer");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("forwarded");
        QTest::addColumn<int>("status");
        const QByteArray client = "127.0.0.1";
        QTest::newRow("localhost") << client << QByteArray("localhost:8080") << QByteArray() << 200;
        QTest::newRow("localhost in capitals") << client << QByteArray("LOCALHOST") << QByteArray() << 200;
        QTest::newRow("loopback address") << client << QByteArray("127.0.0.1:8080") << QByteArray() << 200;
        QTest::newRow("another loopback address") << client << QByteArray("127.0.0.2") << QByteArray() << 200;
        QTest::newRow("IPv6 loopback") << client << QByteArray("[::1]:8080") << QByteArray() << 200;
        QTest::newRow("foreign name") << client << QByteArray("evil.example:8080") << QByteArray() << 400;
        QTest::newRow("name that begins as an address")
            << client << QByteArray("127.0.0.1.evil.example") << QByteArray() << 400;
        QTest::newRow("name under localhost") << client << QByteArray("evil.localhost") << QByteArray() << 400;
        QTest::newRow("foreign address") << client << QByteArray("10.0.0.1") << QByteArray() << 400;
        QTest::newRow("forwarded by a stranger")
            << client << QByteArray("evil.example") << QByteArray("localhost") << 400;
        QTest::newRow("forwarded by a trusted proxy")
            << QByteArray("127.0.0.2") << QByteArray("127.0.0.1:8080") << QByteArray("hr.example") << 200;
    }

    /// Links in pages and mails carry the name, so a made-up one would lead their readers elsewhere.
    void answersWithoutAListOnlyForThisMachine()
    {
        QFETCH(QByteArray, peer);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, forwarded);
        const TestServer server(db, {{"HTTP/allowedHosts", QVariant()}, {"HTTP/trustedProxies", "127.0.0.2"}});
        QVERIFY(server.log().contains("Without [HTTP] allowedHosts"));
        // An empty column leaves the header out altogether, instead of sending it without a value.
        const QByteArray forwarding = forwarded.isEmpty() ? QByteArray() : "X-Forwarded-Host: " + forwarded + "\r\n";
        const HttpAnswer answer = HttpClient(server.port(), QHostAddress(QString(peer)))
                                      .exchange("GET /tovik HTTP/1.1\r\nHost: " + host + "\r\n" + forwarding + "\r\n");
        QTEST(answer.status, "status");
    }

    void takesAFormBehindAProxyThatGivesOnlyTheAddress()
    {
        const TestServer server(db,
                                {{"HTTP/allowedHosts", "tovik.example:8443"}, {"HTTP/trustedProxies", "127.0.0.2"}});
        // The password is wrong on purpose, so the test needs no employee. The message about wrong
        // login data then proves that the form was taken and worked on, and not turned away for
        // its origin.
        const QByteArray form = "wasLogin=ok&loginID=42&loginPwd=wrong";
        // The Origin has to match what the server takes for its own address: the name from
        // X-Forwarded-Addr and the port 8443 from Host, which together make tovik.example:8443.
        // The cookie lng=SK fixes the language of the message checked below.
        const HttpAnswer answer = HttpClient(server.port(), QHostAddress("127.0.0.2"))
                                      .exchange("POST /tovik/login HTTP/1.1\r\nHost: 127.0.0.1:8443\r\n"
                                                "X-Forwarded-Addr: tovik.example\r\n"
                                                "Origin: http://tovik.example:8443\r\nCookie: lng=SK\r\n"
                                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                                "Content-Length: "
                                                + QByteArray::number(form.size()) + "\r\n\r\n" + form);
        QCOMPARE(answer.status, 200);
        QVERIFY2(answer.body.contains("Prihlasovacie údaje sú nesprávne"), answer.body.constData());
    }
};

// The guiless form creates a QCoreApplication, so the tests run without a display. The moc output
// is included below because the class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestServerProgram)
#include "tst_server.moc"
