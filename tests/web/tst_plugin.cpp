/*
 * Checks the web plugin from its loaded library down to the helpers of its base class. The first
 * test goes through QPluginLoader and sees just the interfaces, while the others create WEB
 * directly and drive its workers, its signal and its heartbeat slot.
 */
#include "testsite.h"
#include "web.h"

#include <QtTest>

class TestPlugin : public QObject
{
    Q_OBJECT

private slots:
    void showsItselfThroughTheHostInterfaces()
    {
        QPluginLoader loader(TOVIK_BINARY_DIR "/libtovikweb.so");
        QCOMPARE(loader.metaData()["IID"].toString(), "com.korvane.orvel.HttpPluginInterface");
        auto *plugin = qobject_cast<HttpPluginInterface *>(loader.instance());
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        QCOMPARE(plugin->paths(), (QStringList{"/", "/tovik", "/favicon.ico", "/zir"}));

        const auto info = qobject_cast<VerInfoInterface *>(loader.instance())->getVerInfo();
        QCOMPARE(info["VER"], "2.45.3");
        QVERIFY(QRegularExpression("^\\d{10}$").match(info["BUILD"]).hasMatch());
        QVERIFY(loader.unload());
    }

    void relaysTheSignalOfEveryWorker()
    {
        WEB plugin;
        QObject owner;
        QSignalSpy relayed(&plugin, &WEB::recordCreated);
        QCOMPARE(plugin.getWorker(), plugin.getWorker());
        for (HttpPluginWorker *worker : {plugin.getWorker(), plugin.getNewWorker(&owner)})
            qobject_cast<WebWorker *>(worker)->announceRecord("inters_data", 5, 3);
        // Each worker announces one record, so two signals mean that the shared worker and the new
        // one are both connected, and each of them once.
        QCOMPARE(relayed.size(), 2);
        QCOMPARE(owner.children().size(), 1);
    }

    void heartbeatWaitsForADatabaseManager()
    {
        TestSite site;
        WEB plugin;
        // QtTest fails the test if this warning does not come, so the line also proves that the
        // heartbeat stopped for lack of a manager.
        QTest::ignoreMessage(QtWarningMsg, "WEB::checkTerminal(): not valid worker - terminal not set!");
        QVERIFY(QMetaObject::invokeMethod(&plugin, "checkTerminal"));

        plugin.getWorker()->setDatabaseManager(&site.manager);
        QVERIFY(QMetaObject::invokeMethod(&plugin, "checkTerminal"));
        QCOMPARE(site.db.count("term"), 1);
    }

    void baseKnowsPhrasesAndItsBase64()
    {
        QStringList phrases;
        for (const qint16 code : {203, 306, 299, 600, 99, -101})
            phrases.append(HttpPluginWorker::httpStatusString(code));
        QCOMPARE(phrases.join('|'), "Non-authoritative Information|Redirect|Success|Unknown|Unknown|Unknown");

        // The length is given because a plain C string would end at the zero byte. Standard Base64
        // of these bytes is +//+AA==, so '-', '_' and '@' replace '+', '/' and '='.
        const QByteArray bytes("\xFB\xFF\xFE\0", 4);
        QCOMPARE(HttpPluginWorker::base64encode(bytes), "-__-AA@@");
        QCOMPARE(HttpPluginWorker::base64decode("-__-AA@@"), bytes);
    }
};

QTEST_MAIN(TestPlugin)
#include "tst_plugin.moc"
