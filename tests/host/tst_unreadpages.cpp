#include "httpclient.h"
#include "tablelock.h"
#include "tcprelay.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QRegularExpression>
#include <QTest>

#include <future>

namespace {

constexpr char failureMessage[] = "Nepodarilo sa načítať údaje z databázy!";
constexpr char supervisorForm[] = "wasLogin=ok&loginID=admin&loginPwd=demo";
/// Texts that only the main result of a page holds.
constexpr char newReason[] = "Reason 4711";
constexpr char branchName[] = "A branch that only the grid names";

QByteArray logIn(quint16 port)
{
    const HttpAnswer answer = HttpClient(port).post("/tovik/login", supervisorForm);
    return "Cookie: lng=SK; token=" + answer.cookie("token");
}

/// The rows of a page's table of rows, by their ids.
int rowsOf(const HttpAnswer &page, const QByteArray &table)
{
    const QString html = QString::fromUtf8(page.body);
    const QRegularExpression shown(QString(R"(<table id="%1".*?</table>)").arg(QString::fromUtf8(table)),
                                   QRegularExpression::DotMatchesEverythingOption);
    return int(shown.match(html).captured().count("<tr id="));
}

/// An answer that is not a page, and says why.
void verifyFailure(const HttpAnswer &page, const QByteArray &table)
{
    QCOMPARE(page.status, 503);
    QVERIFY(page.body.contains(failureMessage));
    QCOMPARE(rowsOf(page, table), 0);
}

} // namespace

/// A page whose statement the database ends, or whose result stops in the middle, is not shown as complete.
class TestUnreadPages : public QObject
{
    Q_OBJECT

    TestDatabase db;

private slots:
    void initTestCase()
    {
        db.loadDemo();
        db.exec("UPDATE requests SET reason = ? WHERE status = 'N'", {newReason});
        db.exec("UPDATE branches SET name = ? WHERE bid = (SELECT MIN(bid) FROM brape)", {branchName});
    }

    void aStatementEndedByTheServerEndsThePage_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("table"); // the one that the page's main read waits for, and of its rows
        QTest::addColumn<bool>("killed");
        for (const auto &[path, table] : {std::pair("/tovik/requests", "requests"), std::pair("/tovik/plan", "plan")}) {
            QTest::addRow("%s", path) << QByteArray(path) << QByteArray(table) << false;
            QTest::addRow("%s killed", path) << QByteArray(path) << QByteArray(table) << true;
        }
    }

    void aStatementEndedByTheServerEndsThePage()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, table);
        QFETCH(bool, killed);
        const TestServer server(db);
        const QByteArray login = logIn(server.port());

        std::future<HttpAnswer> answer;
        {
            const TableLock lock(db, QString::fromUtf8(table + " WRITE"));
            answer = std::async(std::launch::async, [&] { return HttpClient(server.port()).get(path, {login}); });
            QVERIFY(TableLock::waitForWaiting(db, 1));
            // As a database administrator ends a statement that takes too long.
            if (killed) {
                const QString waiting = db.value("SELECT id FROM information_schema.processlist WHERE db = DATABASE() "
                                                 "AND state LIKE 'Waiting for table%lock'")
                                            .toString();
                db.exec("KILL QUERY " + waiting);
            }
        }
        const HttpAnswer page = answer.get();

        if (killed)
            return verifyFailure(page, table);
        QCOMPARE(page.status, 200);
        QVERIFY(!page.body.contains(failureMessage));
        QVERIFY(rowsOf(page, table) > 0);
    }

    void aResultCutOffEndsThePage_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("text"); // that the page's main result holds, and no statement before it
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("cut");
        const struct
        {
            const char *name;
            const char *path;
            const char *text;
            const char *table;
        } pages[] = {
            // A statement with bound values, whose result the driver reports lost.
            {"request list", "/tovik/requests", newReason, "requests"},
            // One without, whose result the driver takes for none.
            {"plan grid", "/tovik/plan", branchName, "plan"},
        };
        for (const auto &page : pages) {
            QTest::addRow("%s", page.name)
                << QByteArray(page.path) << QByteArray(page.text) << QByteArray(page.table) << false;
            QTest::addRow("%s cut off", page.name)
                << QByteArray(page.path) << QByteArray(page.text) << QByteArray(page.table) << true;
        }
    }

    /// Through a relay that stops passing data in the middle of the result, as a network that swallows what follows.
    void aResultCutOffEndsThePage()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, table);
        QFETCH(bool, cut);
        TcpRelay relay(quint16(db.connection().port()));
        QVariantMap settings = TestServer::databaseSettings("DB", db);
        settings["DB/port"] = relay.port();
        settings["DB/readTimeout"] = 2;
        const TestServer server(db, settings);
        const QByteArray login = logIn(server.port());

        if (cut)
            relay.freezeAt(text);
        const HttpAnswer page = HttpClient(server.port()).get(path, {login});
        relay.endOutage();

        if (cut)
            return verifyFailure(page, table);
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains(text));
        QVERIFY(rowsOf(page, table) > 0);
    }
};

QTEST_MAIN(TestUnreadPages)
#include "tst_unreadpages.moc"
