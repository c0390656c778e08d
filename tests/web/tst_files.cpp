/*
 * Tests how a WebWorker answers requests for files: those compiled in, those that don't exist and
 * the temporary ones it is given to publish. Requests go straight from the Visitor into the
 * worker, with no server between them. Time is a fixed clock that the tests move by hand, and the
 * deletion of expired files is called rather than waited for. One worker serves all tests, so each
 * test that publishes has to reckon with files still held from earlier ones.
 */
#include "requestpaths.h"
#include "testtime.h"
#include "visitor.h"
#include "webworker.h"

#include <QtTest>

class TestFiles : public QObject
{
    Q_OBJECT

    WebWorker worker;
    // Declared after the worker it calls, and therefore destroyed before it.
    Visitor visitor{[this](const auto &...request) { return worker.buildResponse(request...); }};

    // Leaves the clock at the given time, so the requests that follow are made at that moment too.
    void runTimerAt(const QString &time)
    {
        Clock::fix(moment(time));
        // The slot is found by its name at run time; the check fails if it is renamed or no longer
        // invokable.
        QVERIFY(QMetaObject::invokeMethod(&worker, "deleteExpiredFiles"));
    }

    // Writes a real file into the temporary folder, hands it to the worker and returns the path to
    // download it by.
    QString publish(const QByteArray &content, const QString &token = {})
    {
        OwnedFile file = OwnedFile::create(QDir::temp().filePath("card-XXXXXX.pdf"));
        // The QFile lives only as long as this if statement, so it is closed, with its content
        // written out, before the worker gets the file.
        if (QFile written(file.path()); !written.open(QIODevice::WriteOnly) || written.write(content) != content.size())
            qFatal("Cannot write a temporary file");
        // Ownership passes to the worker, which from then on decides when the file is deleted.
        return worker.publishTemporaryFile(std::move(file), token);
    }

    // Takes the part after the last slash, relying on the download path ending in the file's own
    // name.
    static QString onDisk(const QString &path) { return QDir::temp().filePath(path.section('/', -1)); }

private slots:
    // Runs before each test and each data row, so all the times below count from 10:00.
    void init() { Clock::fix(moment("2024-02-13 10:00")); }

    void servesCompiledInFiles()
    {
        const Response style = visitor.get("/TOVIK/files/style.css");
        QCOMPARE(style.status, 200);
        QCOMPARE(style.header("Content-Type"), "text/css");
        // 29 days after the fixed clock, as February 2024 has 29; the max-age below is the same
        // span, 29 * 86400 = 2505600 seconds.
        QCOMPARE(style.header("Expires"), "13 Mar 2024 10:00:00 +0100");
        QCOMPARE(style.header("Cache-Control"), "public, max-age=2505600");
        QCOMPARE(style.header("ETag"),
                 '"' + QCryptographicHash::hash(style.body, QCryptographicHash::Md5).toHex() + '"');
        QCOMPARE(visitor.get("/favicon.ico").header("Content-Type"), "image/vnd.microsoft.icon");
    }

    void servesNothingElse_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"/tovik/attendance/detail/1.5", "/tovik/tmpf/unknown.pdf", "/tovik/tovikweb.ini",
                                 "/tovik/../../etc/passwd", "/tovik/tmpf/../../etc/passwd", "/tovik/files/."})
            QTest::newRow(path) << path;
    }

    void servesNothingElse()
    {
        QFETCH(QString, path);
        // Asks the worker directly, so that the raw answer is compared byte for byte: a status
        // line with no headers and no body.
        QCOMPARE(worker.buildResponse("GET", QUrl(path), {}, {}), "HTTP/1.1 404 File not found\r\n\r\n");
    }

    /// tovik-server reads a path by the same rule: it sends the files that every worker holds to a lane of their own,
    /// and a card to the worker of its login, which alone holds it.
    void sharesTheRuleOfWhatIsAFileWithTheServer_data()
    {
        // No row has both flags set, and the page has neither. A dot in the last part is enough to
        // make a path a file, and "tmpf" counts only as the folder right below the root or the
        // product.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isShared");
        QTest::addColumn<bool>("isTemporary");
        QTest::newRow("style sheet") << "/tovik/files/style.css" << true << false;
        QTest::newRow("in capitals") << "/TOVIK/files/style.css" << true << false;
        QTest::newRow("icon") << "/favicon.ico" << true << false;
        QTest::newRow("a dot in a page's path") << "/tovik/attendance/detail/1.5" << true << false;
        QTest::newRow("card") << "/tovik/tmpf/card.pdf" << false << true;
        QTest::newRow("card in capitals") << "/TOVIK/TMPF/card.pdf" << false << true;
        QTest::newRow("card outside the product") << "/tmpf/card.pdf" << false << true;
        QTest::newRow("a deeper folder of that name") << "/tovik/files/tmpf/style.css" << true << false;
        QTest::newRow("page") << "/tovik/attendance" << false << false;
    }

    void sharesTheRuleOfWhatIsAFileWithTheServer()
    {
        QFETCH(QString, path);
        QFETCH(bool, isShared);
        QFETCH(bool, isTemporary);
        QCOMPARE(isSharedFilePath(path), isShared);
        QCOMPARE(isTemporaryFilePath(path), isTemporary);
        QCOMPARE(WebWorker::isFile(path), isShared || isTemporary);
        // A file is answered as a file, or as one that is missing, and a page never so.
        QCOMPARE(!visitor.get(path).header("Content-Type").startsWith("text/html"), isShared || isTemporary);
    }

    // Made at 10:00 and fetched at 10:59 and 11:59, the file survives each timer run, the second
    // exactly an hour after the last download. At 12:59:01 the hour is over by a second.
    void temporaryFileLivesAnHourFromItsLastDownload()
    {
        const QString path = publish("%PDF");
        runTimerAt("2024-02-13 10:59");
        const Response download = visitor.get(path);
        QCOMPARE(download.body, "%PDF");
        QCOMPARE(download.headers.keys(), (QStringList{"cache-control", "content-type", "expires"}));

        runTimerAt("2024-02-13 11:59");
        QCOMPARE(visitor.get(path).status, 200);
        runTimerAt("2024-02-13 12:59:01");
        QCOMPARE(visitor.get(path).status, 404);
        QVERIFY(!QFile::exists(onDisk(path)));
    }

    void temporaryFileNeverFetchedLivesAnHourFromItsMaking()
    {
        const QString path = publish("%PDF");
        runTimerAt("2024-02-13 11:00");
        // Looks at the disk, because a download would start the hour again.
        QVERIFY(QFile::exists(onDisk(path)));
        runTimerAt("2024-02-13 11:00:01");
        QVERIFY(!QFile::exists(onDisk(path)));
        QCOMPARE(visitor.get(path).status, 404);
    }

    // Shows two limits, five files for a login and a hundred for the worker; in both cases the
    // oldest go first.
    void keepsTheNewestFilesOfALoginAndOfTheWorker()
    {
        QStringList own;
        for (int i = 0; i < 7; ++i) {
            own.append(publish(QByteArray::number(i), "own"));
            QCOMPARE(visitor.get(own.last()).body, QByteArray::number(i));
        }
        // Of seven files the last five stay, so those numbered 0 and 1 are gone.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(QFile::exists(onDisk(own[i])), i >= 2);

        // Other logins, with four files each, fill the worker's hundred, and the oldest of all make room.
        QStringList others;
        // i / 4 gives 24 logins four files each, below the limit of a login. With the five that
        // are left this makes 101, one too many, so just own[2] has to go.
        for (int i = 0; i < 96; ++i)
            others.append(publish("other", QString("login %1").arg(i / 4)));
        QCOMPARE(visitor.get(own[2]).status, 404);
        QVERIFY(!QFile::exists(onDisk(own[2])));
        QCOMPARE(visitor.get(own[3]).body, "3");
        QCOMPARE(visitor.get(others.first()).body, "other");
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
