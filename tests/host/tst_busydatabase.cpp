#include "httpclient.h"
#include "rowlock.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <future>

namespace {

/// The server's default read timeout, within which a write that waits for a lock must have its answer.
constexpr qint64 readTimeoutMs = 10000;
constexpr char busyText[] = "Záznam práve mení niekto iný, a preto sa nič nezmenilo.";

QByteArray logIn(quint16 port, const QByteArray &number, const QByteArray &password = "demo")
{
    const HttpAnswer answer =
        HttpClient(port).post("/tovik/login", "wasLogin=ok&loginID=" + number + "&loginPwd=" + password);
    const QByteArray token = answer.cookie("token");
    return token.isEmpty() ? QByteArray() : "Cookie: lng=SK; token=" + token;
}

/// The page that the answer is or leads to, as the browser would show it.
HttpAnswer shown(quint16 port, const HttpAnswer &answer, const QByteArray &login)
{
    if (answer.status != 302)
        return answer;
    return HttpClient(port).get(answer.header("location"), {login});
}

} // namespace

/// The real server beside another program of the attendance system that holds a person's row in a transaction of its
/// own for a long while: the site's writes of the row end soon with their own message and write nothing, neither then
/// nor later, and the rest of the site goes on.
class TestBusyDatabase : public QObject
{
    Q_OBJECT

    TestDatabase db;

    /// The site's connections, or with `busy` only those whose statement runs or waits: all but the test's and the
    /// lock's.
    int siteConnections(const RowLock &lock, bool busy = false) const
    {
        return db
            .value(QString("SELECT COUNT(*) FROM information_schema.processlist WHERE db = DATABASE() "
                           "AND id NOT IN (CONNECTION_ID(), ?)%1")
                       .arg(busy ? " AND command != 'Sleep'" : ""),
                   {lock.connectionId()})
            .toInt();
    }
    int siteStatements(const RowLock &lock) const { return siteConnections(lock, true); }

private slots:
    void initTestCase() { db.loadDemo(); }

    void writesNothingOfARowThatAnotherHolds_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("password") << QByteArray("/tovik")
                                  << QByteArray("changePass=1&oldPass=demo&newPass=Nove-heslo&newPass2=Nove-heslo")
                                  << "authstr"
                                  << "Heslo nebolo zmenené!";
        QTest::newRow("language") << QByteArray("/tovik/options")
                                  << QByteArray("formName=optionsForm&applyOpt=1&lng=DE") << "lng"
                                  << "Nastavenie jazyka sa nepodarilo uložiť!";
    }

    void writesNothingOfARowThatAnotherHolds()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, form);
        QFETCH(QString, column);
        QFETCH(QString, refusal);
        const TestServer server(db);
        const QByteArray login = logIn(server.port(), "1001");
        const QByteArray otherLogin = logIn(server.port(), "1002");
        QVERIFY(!login.isEmpty() && !otherLogin.isEmpty());
        const uint uid = db.value("SELECT uid FROM people WHERE pid = 1001").toUInt();
        const QString stored = QString("SELECT IFNULL(%1, 'NULL') FROM people WHERE uid = %2").arg(column).arg(uid);
        const QString before = db.value(stored).toString();

        {
            const RowLock lock(db, "people", QString("uid = %1").arg(uid));
            int connections = 0;
            for (int attempt = 0; attempt < 3; ++attempt) {
                QElapsedTimer timer;
                timer.start();
                std::future<HttpAnswer> posted = std::async(std::launch::async, [&] {
                    const HttpAnswer answer = HttpClient(server.port()).post(target, form, {login});
                    return answer;
                });
                QVERIFY(QTest::qWaitFor([&] { return siteStatements(lock) > 0; }, int(readTimeoutMs)));

                // A page that needs no lock answers meanwhile.
                const HttpAnswer other = HttpClient(server.port()).get("/tovik", {otherLogin});
                QCOMPARE(other.status, 200);
                QVERIFY(posted.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);

                const HttpAnswer answer = shown(server.port(), posted.get(), login);
                const qint64 waited = timer.elapsed();
                QVERIFY2(waited < readTimeoutMs, qPrintable(QString("it waited %1 ms").arg(waited)));
                QCOMPARE(answer.status, 200);
                QVERIFY2(answer.body.contains(refusal.toUtf8()), answer.body.right(3000).constData());
                QVERIFY(answer.body.contains(busyText));

                // The server has ended the statement: nothing of the site waits on.
                QTest::qWait(1000);
                QCOMPARE(siteStatements(lock), 0);
                if (attempt == 0)
                    connections = siteConnections(lock);
                QVERIFY2(siteConnections(lock) <= connections, qPrintable(QString::number(siteConnections(lock))));
            }
            QCOMPARE(db.value(stored).toString(), before);
        }

        // Nor when the other program has let go.
        QTest::qWait(1000);
        QCOMPARE(db.value(stored).toString(), before);
        if (column == "authstr") {
            QVERIFY(logIn(server.port(), "1001", "Nove-heslo").isEmpty());
            QVERIFY(!logIn(server.port(), "1001").isEmpty());
        }
    }

    /// The approval has written the request's new status and its absences when it finds the person's days held.
    void writesNothingOfAnApprovalThatWaitsForALock()
    {
        const TestServer server(db);
        const QByteArray login = logIn(server.port(), "manager");
        const QStringList found = db.rows("SELECT rid, uid, `from` FROM requests WHERE status = 'N' AND "
                                          "`from` > UNIX_TIMESTAMP() AND iid = 4 ORDER BY rid LIMIT 1");
        QCOMPARE(found.size(), 1);
        const QStringList request = found[0].split('|');
        const QByteArray rid = request[0].toUtf8();
        const auto approve = [&] {
            const QByteArray path = "/tovik/requests/" + rid + "/a";
            const QString form = QString::fromUtf8(HttpClient(server.port()).get(path, {login}).body);
            const QString stamp = QRegularExpression("name=\"shown\" value=\"([^\"]*)\"").match(form).captured(1);
            const QByteArray post = "formName=requestStatForm&status=A&statement=&url=/tovik/requests/" + rid
                                    + "&rid=" + rid + "&shown=" + stamp.toUtf8();
            return shown(server.port(), HttpClient(server.port()).post(path, post, {login}), login);
        };
        const QString written = "SELECT CONCAT(status, '|', (SELECT COUNT(*) FROM atten_data WHERE request = rid)) "
                                "FROM requests WHERE rid = "
                                + rid;

        {
            const RowLock lock(db, "atten", QString("uid = %1 AND `date` >= %2 - 86400").arg(request[1], request[2]));
            const HttpAnswer answer = approve();
            QCOMPARE(answer.status, 200);
            QVERIFY(answer.body.contains("Žiadanku sa nepodarilo"));
            QVERIFY(answer.body.contains(busyText));
            QCOMPARE(db.value(written).toString(), "N|0");
        }
        QTest::qWait(1000);
        QCOMPARE(db.value(written).toString(), "N|0");

        // Once the days are free, it goes through.
        QVERIFY(approve().body.contains("Žiadanka bola"));
        QVERIFY(db.value(written).toString().startsWith("A|"));
        QVERIFY(!db.value(written).toString().endsWith("|0"));
    }
};

QTEST_GUILESS_MAIN(TestBusyDatabase)
#include "tst_busydatabase.moc"
