/*
 * Runs DBHelper's static functions against one test database that the whole class shares: rows go
 * in through db, and the tests compare what DBHelper reads from them or changes in them. Before a
 * test, init clears the database and hands its connection to DBHelper::database, a handle that is
 * separate per thread; cleanup takes it away again. Slots ending in _data supply the table of
 * cases that Qt Test feeds, row by row, to the slot of the same name without that ending.
 */
#include "dbhelper.h"
#include "testdatabase.h"
#include "testtime.h"

#include <QtTest>

#include <thread>

class TestDBHelper : public QObject
{
    Q_OBJECT

    TestDatabase db{"schema.sql", "zir_"};

    // Gives person 7 one row in seven tables. Five of them store a moment and two store a month as
    // a number such as 202402, so the caller must pass a month that matches the date.
    void addRowsOn(const QString &date, uint month)
    {
        db.insert("atten", {{"uid", 7}, {"date", at(date)}});
        db.insert("atten_month", {{"uid", 7}, {"month", month}});
        db.insert("plan", {{"uid", 7}, {"day", at(date)}});
        db.insert("atten_data", {{"uid", 7}, {"from", at(date)}});
        db.insert("funds_move", {{"uid", 7}, {"day", at(date)}});
        db.insert("funds_status", {{"uid", 7}, {"month", month}});
        db.insert("inters_data", {{"uid", 7}, {"date", at(date)}});
    }

private slots:
    void init()
    {
        db.clear();
        DBHelper::database = db.connection();
    }

    // An empty handle replaces the copy of the connection, which would otherwise outlive db in the
    // static member.
    void cleanup() { DBHelper::database = QSqlDatabase(); }

    void eachThreadHasItsOwnConnection()
    {
        // The thread overwrites the handle it sees. If the member were shared, the main thread
        // would be left with an empty database name.
        std::thread([] { DBHelper::database = QSqlDatabase(); }).join();
        QCOMPARE(DBHelper::database.databaseName(), db.name());
    }

    void loadsThePersonsGroupOfAMonth_data()
    {
        QTest::addColumn<bool>("planned");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("gid");
        // The expected gid is that of the latest change whose since is not after the month. For
        // 202005 this is the change of 202003, so group 2; 202002 lies before the first change and
        // falls back to people.gid, which is 1.
        QTest::newRow("plan switched off") << false << 202004 << 1;
        QTest::newRow("before the first change") << true << 202002 << 1;
        QTest::newRow("month of a change") << true << 202003 << 2;
        QTest::newRow("between changes") << true << 202005 << 2;
        // Month 0 stands for the current month: the change of 202006 has taken effect, while that
        // of 299901 is still ahead.
        QTest::newRow("current month") << true << 0 << 3;
    }

    void loadsThePersonsGroupOfAMonth()
    {
        QFETCH(bool, planned);
        QFETCH(int, month);
        db.exec("INSERT INTO `groups` (gid) VALUES (1), (2), (3), (4)");
        db.insert("people", {{"uid", 7}, {"gid", 1}});
        db.exec("INSERT INTO groups_plan (uid, since, gid) VALUES (7, 202003, 2), (7, 202006, 3), (7, 299901, 4)");
        db.setVar("groupsPlanEnabled", planned ? 1 : 0);

        // QTEST compares with the gid column of the current data row, which is why gid is not
        // fetched above.
        QTEST(int(DBHelper::loadGroup(7, true, month).gid), "gid");
    }

    void loadsTheCurrentGroupsOfPeopleTogether()
    {
        db.exec("INSERT INTO `groups` (gid) VALUES (1), (2), (3)");
        db.exec("INSERT INTO people (uid, gid) VALUES (7, 1), (8, 1), (9, 2)");
        // Person 8's change lies in the future, so the group stays 1. Person 9's plan names group
        // 0, which has no row; for this case the test fixes no number but requires the same answer
        // from both loaders.
        db.exec("INSERT INTO groups_plan (uid, since, gid) VALUES (7, 202003, 3), (8, 299901, 2), (9, 202003, 0)");
        for (const bool planned : {false, true}) {
            db.setVar("groupsPlanEnabled", planned ? 1 : 0);
            const QHash<uint, GroupRecord> groups = DBHelper::loadGroupsOfPeople({7, 8, 9, 10});
            QCOMPARE(groups.value(7).gid, planned ? 3u : 1u);
            for (const uint uid : {7, 8, 9})
                QCOMPARE(groups.value(uid).gid, DBHelper::loadGroup(uid, true).gid);
            // Person 10 has no row in people and must be absent, not present with an empty record.
            QVERIFY(!groups.contains(10));
        }
    }

    void loadsTheShiftsThatFitTheGroupsType()
    {
        // A holiday value of 2 must still read as true, so the flag is not limited to 0 and 1.
        db.insert("groups", {{"gid", 1}, {"name", "Výroba"}, {"adjust_entry", -300}, {"holiday", 2}});
        db.exec("INSERT INTO shifts (gid, shift, dow, fond) VALUES (1, 1, 0, 10), (1, 2, 0, 20), (1, 1, 3, 30)");

        GroupRecord group = DBHelper::loadGroup(1);
        QCOMPARE(group.name, "Výroba");
        QCOMPARE(group.adjust_entry, -300);
        QVERIFY(group.holiday);
        // Keys are made of shift and dow joined by an underscore. With the group's type left at
        // its default, the rows with dow 0 are loaded and the one with dow 3 is left out.
        QCOMPARE(group.shiftMap.keys(), (QList<QString>{"1_0", "2_0"}));

        db.exec("UPDATE `groups` SET type = 1");
        group = DBHelper::loadGroup(1);
        QCOMPARE(group.shiftMap.keys(), QList<QString>{"1_3"});
        // 2024-03-06 is a Wednesday, which matches dow 3 and its fond of 30. The Thursday after it
        // has no shift row and yields an empty shift with fond 0.
        QCOMPARE(group.shiftOn(at("2024-03-06"), 1).fond, 30U);
        QCOMPARE(group.shiftOn(at("2024-03-07"), 1).fond, 0U);

        db.exec("UPDATE `groups` SET shifts = 0");
        QVERIFY(DBHelper::loadGroup(1).shiftMap.isEmpty());
        // A group that does not exist comes back as a default record with gid 0, whose days mask
        // has bits 5 and 6 set.
        QCOMPARE(DBHelper::loadGroup(2).gid, 0U);
        QCOMPARE(DBHelper::loadGroup(2).days, quint8(0x60));
    }

    void readsInterruptionTypesAndFlags()
    {
        db.insert("inters", {{"iid", 2}, {"shortcut", "L"}, {"name", "Lekár"}});
        db.insert("inters", {{"iid", 1}, {"shortcut", "D"}, {"name", "Dovolenka"}, {"request", 0x21}, {"durat", 2}});
        db.insert("funds", {{"iid", 1}, {"noNegative", 1}});
        db.insert("branches", {{"bid", 3}, {"onlyRequest", 1}});
        db.exec("INSERT INTO `groups` (gid, refFund, refFundValue) VALUES (1, 1, 27000), (2, 0, 27000)");
        db.exec("INSERT INTO people (uid, bid, gid) VALUES (7, 3, 1), (8, 0, 2)");

        // The containers start with a stale entry 9 to show that the loaders replace the content
        // instead of adding to it.
        QMap<uint, InterruptAttributes> types{{9, {}}};
        DBHelper::loadInterruptAttributes(types);
        QCOMPARE(types.keys(), (QList<uint>{1, 2}));
        QCOMPARE(types[1].request, quint16(0x21));
        QSet<uint> requestable{9};
        DBHelper::loadRequestIIDs(requestable);
        QCOMPARE(requestable, QSet<uint>{1});
        QVERIFY(DBHelper::getNoNegaive4Inter(1) && !DBHelper::getNoNegaive4Inter(2));
        QVERIFY(DBHelper::getOnlyRequest4Person(7) && !DBHelper::getOnlyRequest4Person(8));
        QCOMPARE(DBHelper::getRefFund(7), 27000U);
        // Person 8's group has a refFundValue of 27000 but refFund 0, so the value does not count.
        QCOMPARE(DBHelper::getRefFund(8), 0U);
        QCOMPARE(DBHelper::getIntersLegend(),
                 "D = Dovolenka, L = Lekár, ! = neuznané, ~ = zaokrúhlenie, !! = penalizácia, -> = posun, "
                 "POH = Pohotovosť");
    }

    void keepsASavedPasswordFromOtherUsers()
    {
        const QTemporaryDir folder;
        QSettings settings(folder.filePath("db.ini"), QSettings::IniFormat);
        QSqlDatabase handle = QSqlDatabase::addDatabase("QMYSQL", "configured");
        DBHelper::setTOVIKDBConnection(&handle, &settings);
        // The settings are still empty, so port and password come from the built-in defaults.
        QCOMPARE(handle.port(), 3366);
        QCOMPARE(handle.password(), DBHelper::TOVIKDB_DEFAULT_PASS());

        DBHelper::saveTOVIKDBConnection(&settings, "db", 3306, "firm", "tovik", "secret");
        // The file must be on disk before its permissions can be checked; QSettings may otherwise
        // delay the write.
        settings.sync();
        QVERIFY(!settings.contains("DB/user"));
        QVERIFY(!(QFile::permissions(settings.fileName()) & (QFile::ReadGroup | QFile::ReadOther)));
        DBHelper::setTOVIKDBConnection(&handle, &settings);
        QCOMPARE(handle.password(), "secret");

        DBHelper::saveTOVIKDBConnection(&settings, "db", 3306, "firm", "tovik", DBHelper::TOVIKDB_DEFAULT_PASS());
        // Saving the default password removes the key, including the "secret" stored before it.
        QVERIFY(!settings.contains("DB/pass"));
    }

    void clearsTheDataBeforeADay()
    {
        db.insert("people", {{"uid", 7}, {"lastCalc", at("2024-04-01")}});
        // An end of 0 is as open as none; the calculation of one who has left is not restarted.
        db.insert("people", {{"uid", 8}, {"lastCalc", at("2024-04-01")}, {"end", 0}});
        db.insert("people", {{"uid", 9}, {"lastCalc", at("2024-04-01")}, {"end", at("2024-02-01")}});
        addRowsOn("2024-02-29", 202402);
        addRowsOn("2024-03-01", 202403);
        {
            // Deletes from plan fail as long as this object lives. The rows of funds_status are
            // still cleared, but those of inters_data stay unmarked, and the call reports failure.
            // A second call after the block completes the work.
            const FailingWrites failing(db, "DELETE", "plan");
            QVERIFY(!DBHelper::deleteTestingData(at("2024-03-01")));
            QCOMPARE(db.count("funds_status"), 1);
            QCOMPARE(db.count("inters_data", "del = 0"), 2);
        }
        QVERIFY(DBHelper::deleteTestingData(at("2024-03-01")));
        for (const char *table : {"atten", "atten_month", "plan", "atten_data", "funds_move", "funds_status"})
            QCOMPARE(db.count(table), 1);
        // Rows of inters_data are not removed but flagged with del. The cutoff day itself is kept:
        // the row of 2024-02-29 is flagged, that of 2024-03-01 is not.
        QCOMPARE(db.rows("SELECT del FROM inters_data ORDER BY id"), (QStringList{"1", "0"}));
        // lastCalc moves back to the day before the cutoff for persons 7 and 8. Person 9, whose
        // end is 2024-02-01, keeps the old value.
        QCOMPARE(db.rows("SELECT lastCalc FROM people ORDER BY uid"),
                 QStringList({QString::number(at("2024-02-29")), QString::number(at("2024-02-29")),
                              QString::number(at("2024-04-01"))}));
    }

    void importsHolidaysAndSkipsThoseThatFail()
    {
        QVariantMap first{{"date", at("2024-05-01")}, {"name", "Labour Day"}, {"localName", "Sviatok práce"}};
        first["country"] = "SK";
        QVariantMap second = first;
        second["date"] = at("2025-05-01");

        // The repeated entry fails but does not stop the import, so two of the three are counted.
        QCOMPARE(DBHelper::importHolidays({first, first, second}), 2);
        // The two texts change places on import: localName goes into the column name, and name
        // into localName.
        QCOMPARE(db.rows("SELECT DISTINCT name, localName FROM holidays"), QStringList{"Sviatok práce|Labour Day"});
        QCOMPARE(DBHelper::getLastHolidayDate("SK"), QDate(2025, 5, 1));
        // A country without holidays yields 1970-01-01, not an invalid date.
        QCOMPARE(DBHelper::getLastHolidayDate("AT"), QDate(1970, 1, 1));
    }

    void buildsThePublicAddress_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("ssl");
        QTest::addColumn<QString>("origin");
        // Port 80 gives https without a port even though ssl is 0. Other ports appear in the
        // address and follow the ssl setting; port 0 is left out.
        QTest::newRow("port 80") << 80 << 0 << "https://firm.example";
        QTest::newRow("own port") << 8080 << 0 << "http://firm.example:8080";
        QTest::newRow("own port, ssl") << 8443 << 1 << "https://firm.example:8443";
        QTest::newRow("no port") << 0 << 0 << "http://firm.example";
    }

    void buildsThePublicAddress()
    {
        QFETCH(int, port);
        QFETCH(int, ssl);
        QFETCH(QString, origin);
        db.setVar("server.port", port);
        db.setVar("server.ssl", ssl);
        // Port and ssl alone do not make an address: without server.host the result is empty.
        QVERIFY(DBHelper::getTovikWebUrl().isEmpty());
        db.setVar("server.host", "firm.example");
        // The path is the database name with its underscores turned into slashes, so a_b would
        // become /a/b.
        QCOMPARE(DBHelper::getTovikWebUrl().toString(), origin + '/' + db.name().replace('_', '/'));
    }
};

QTEST_GUILESS_MAIN(TestDBHelper)
#include "tst_dbhelper.moc"
