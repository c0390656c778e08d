#include "clock.h"
#include "connection.h"
#include "httpclient.h"
#include "response.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

constexpr int patienceMs = 120000;
constexpr int crashes = 2;
constexpr int writers = 4;
constexpr int writesBetweenCrashes = 10;
constexpr char connectionFailure[] = "Nepodarilo sa pripojiť k databáze!";

/// A database server of this test's own, whose commits wait for the disk. TestDatabase goes to it from its first start.
class MortalServer
{
public:
    MortalServer() { start(); }
    ~MortalServer() { kill(); }
    Q_DISABLE_COPY_MOVE(MortalServer)

    void start()
    {
        // The shell kills the server when its input ends, and so also when this program dies.
        shell.start("bash",
                    {"-c",
                     "source \"$0\"; TOVIK_DB_OPTIONS=--innodb-flush-log-at-trx-commit=1 db_start \"$@\" || exit;"
                     "echo $TOVIK_DB_PORT $TOVIK_DB_USER $TOVIK_DB_PASS; read; kill -KILL $db_pid; wait",
                     TOVIK_SOURCE_DIR "/scripts/lib/mariadb.sh", folder.path(), port});
        if (!shell.waitForReadyRead(patienceMs))
            qFatal("No database server: %s", shell.readAllStandardError().constData());
        const QByteArrayList account = shell.readLine().trimmed().split(' ');
        port = account[0];
        qputenv("TOVIK_DB_PORT", account[0]);
        qputenv("TOVIK_DB_USER", account[1]);
        qputenv("TOVIK_DB_PASS", account[2]);
    }

    void kill()
    {
        shell.closeWriteChannel();
        shell.waitForFinished(patienceMs);
    }

private:
    QTemporaryDir folder;
    QProcess shell;
    QString port;
};

/// An employee who files one request after the other, on a thread of his own, and logs in only once.
class Writer
{
public:
    Writer(quint16 port, int personalNumber)
        : thread([=] { run(port, QByteArray::number(personalNumber)); })
    {}
    ~Writer() { stop(); }

    void stop()
    {
        stopping = true;
        if (thread.joinable())
            thread.join();
    }

    /// Tells why he makes no headway.
    QString stopAndReport()
    {
        stop();
        return QString("after %1 writes of %2, status %3: %4")
            .arg(successes.load())
            .arg(QString::fromUtf8(form))
            .arg(answer.status)
            .arg(visibleText(answer.body));
    }

    std::atomic<int> successes = 0;
    std::atomic<int> outages = 0;
    // To be read after stop(): the reasons of the requests.
    QStringList confirmed;
    QStringList refusedWithoutError;

private:
    void run(quint16 port, const QByteArray &number)
    {
        HttpClient client(port);
        const QByteArray token =
            client.post("/tovik/login", "wasLogin=ok&loginPwd=demo&loginID=" + number).cookie("token");
        const QByteArrayList login{"Cookie: lng=SK; token=" + token};
        const QByteArray day = Clock::today().addDays(2).toString(Qt::ISODate).toUtf8();
        form = "formName=requestForm&iid=4&segment=2&timeFrom=08:00&timeTo=09:00&day2=" + day;
        for (int attempt = 0; !stopping; ++attempt) {
            const QByteArray reason = "attempt-" + number + '-' + QByteArray::number(attempt) + '.';
            answer = client.post("/tovik/requests/add", form + "&reason=" + reason, login);
            if (answer.header("location") == "/tovik/requests") {
                confirmed.append(reason);
                ++successes;
            } else if (answer.body.contains(connectionFailure)) {
                ++outages;
            } else if (!answer.body.contains("alert-danger")) {
                refusedWithoutError.append(reason);
            }
        }
    }

    QByteArray form;   ///< without the reason
    HttpAnswer answer; ///< the latest
    std::atomic<bool> stopping = false;
    std::thread thread;
};

/// Waits until a counter of each writer has grown by so much.
bool allAdvance(std::list<Writer> &all, std::atomic<int> Writer::*counter, int steps)
{
    return std::all_of(all.begin(), all.end(), [&](Writer &writer) {
        const int goal = writer.*counter + steps;
        const bool advanced = QTest::qWaitFor([&] { return writer.*counter >= goal; }, patienceMs);
        if (!advanced)
            qWarning("A writer is stuck %s", qUtf8Printable(writer.stopAndReport()));
        return advanced;
    });
}

} // namespace

/// The database server is killed and started again under a running tovik-server.
class TestDatabaseCrash : public QObject
{
    Q_OBJECT

    MortalServer databaseServer;
    TestDatabase db;

    void restart()
    {
        databaseServer.start();
        db.connection().close();
        openConnection(db.connection());
    }

private slots:
    void initTestCase() { db.loadDemo(); }

    void servesTheSameLoginAtOnce()
    {
        const TestServer server(db);
        HttpClient client(server.port());
        const QByteArray loginForm = "wasLogin=ok&loginID=manager&loginPwd=demo";
        const QByteArray login = "Cookie: lng=SK; token=" + client.post("/tovik/login", loginForm).cookie("token");

        databaseServer.kill();
        const HttpAnswer page = client.get("/tovik/plan", {login});
        const HttpAnswer newLogin = client.post("/tovik/login", loginForm, {"Cookie: lng=SK"});
        restart();
        QVERIFY(page.body.contains(connectionFailure));
        QVERIFY(newLogin.body.contains(connectionFailure));

        const HttpAnswer next = client.get("/tovik/plan", {login});
        QVERIFY(next.body.contains("Adamčíková"));
        QVERIFY(!next.body.contains("alert-danger"));
    }

    void losesNoConfirmedWrite()
    {
        const TestServer server(db);
        std::list<Writer> all;
        for (int i = 1; i <= writers; ++i)
            all.emplace_back(server.port(), 1000 + i);

        for (int crash = 0; crash < crashes; ++crash) {
            QVERIFY(allAdvance(all, &Writer::successes, writesBetweenCrashes));
            databaseServer.kill();
            const bool allWereTold = allAdvance(all, &Writer::outages, 1);
            restart();
            QVERIFY(allWereTold);
        }
        QVERIFY(allAdvance(all, &Writer::successes, 1));

        for (Writer &writer : all)
            writer.stop();
        const QStringList stored = db.rows("SELECT reason FROM requests WHERE reason LIKE 'attempt-%'");
        for (const Writer &writer : all) {
            QCOMPARE(writer.refusedWithoutError, {});
            for (const QString &reason : writer.confirmed)
                QVERIFY2(stored.contains(reason), qPrintable(reason));
        }
        // A request and the mail to the manager are there together or not at all.
        QStringList mailed = db.rows("SELECT REGEXP_SUBSTR(body, 'attempt-[0-9-]+[.]') FROM emails");
        mailed.removeAll({});
        QCOMPARE(QSet<QString>(mailed.begin(), mailed.end()), QSet<QString>(stored.begin(), stored.end()));
    }
};

QTEST_MAIN(TestDatabaseCrash)
#include "tst_databasecrash.moc"
