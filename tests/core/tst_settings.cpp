/*
 * Checks storing named values in the vars table, through a TovikDbSettings object bound to one
 * connection and through the static GlobalSettings, which uses the handle in sqlDB. The table is
 * cleared before each test.
 */
#include "globalsettings.h"
#include "testdatabase.h"

#include <QtTest>

#include <thread>

class TestSettings : public QObject
{
    Q_OBJECT

    TestDatabase db;
    TovikDbSettings settings{db.connection()};

private slots:
    void init() { db.clear(); }

    void givesTheDefaultOnlyForAMissingRow()
    {
        QCOMPARE(settings.variableGet("a", 5).toInt(), 5);
        QVERIFY(settings.variableSet("a", "first") && settings.variableSet("a", true));
        QVERIFY(settings.variableGet("a", false).toBool());
        // An empty variant is stored as a row with NULL. Reading it gives null rather than the
        // default 5, which applies when there is no row.
        QVERIFY(settings.variableSet("a", {}));
        QVERIFY(settings.variableGet("a", 5).isNull());
        QCOMPARE(db.count("vars"), 1);
    }

    void readsAndDeletesByNamesOrPrefix()
    {
        QVERIFY(settings.variableSetMultiple({{"server.host", "h"}, {"server.port", 80}, {"wta", 1}}));
        // Values come back as text, and a name without a row is missing from the result.
        QCOMPARE(settings.variableGetMultiple(QStringList{"wta", "none"}), QVariantMap({{"wta", "1"}}));
        QCOMPARE(settings.variableGetMultiple("server.").keys(), QStringList({"server.host", "server.port"}));
        // Without the prefix flag the name must match exactly, so nothing is deleted and the call
        // returns false.
        QVERIFY(!settings.variableDel("server."));
        QVERIFY(settings.variableDel("server.", true));
        QCOMPARE(settings.variableGetMultiple(QString()).keys(), QStringList("wta"));
    }

    void writesTheOtherEntriesWhenOneFails()
    {
        // The map is written in key order, so c follows the failing b and shows that the loop goes
        // on.
        const FailingWrites failing(db, "INSERT", "vars", "NEW.name = 'b'");
        QVERIFY(!settings.variableSetMultiple({{"a", 1}, {"b", 2}, {"c", 3}}));
        QCOMPARE(db.rows("SELECT name FROM vars ORDER BY name"), QStringList({"a", "c"}));
    }

    void keepsEachThreadOnItsOwnDatabase()
    {
        GlobalSettings::sqlDB = db.connection();
        QVERIFY(GlobalSettings::variableSet("owner", "main"));
        std::thread([] {
            const TestDatabase other;
            GlobalSettings::sqlDB = other.connection();
            GlobalSettings::variableSet("owner", "other");
            // The handle is released before other is destroyed at the end of the lambda.
            GlobalSettings::sqlDB = {};
        }).join();
        QCOMPARE(GlobalSettings::variableGet("owner").toString(), "main");
        GlobalSettings::sqlDB = {};
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
