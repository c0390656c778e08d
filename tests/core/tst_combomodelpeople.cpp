/*
 * Fills a small database with people, groups, branches and administrators, then checks whom
 * ComboModelPeople lists, in what order and how it presents them. The rows are inserted once and
 * shared by the tests, while the employment dates and the model itself are set anew before each
 * one. A test changes the settings of the model and calls listed, which refreshes before it reads
 * the rows back.
 */
#include "combomodelpeople.h"
#include "testdatabase.h"
#include "testtime.h"

#include <QSqlRecord>
#include <QtTest>

#include <optional>

using Uids = QList<uint>;

class TestComboModelPeople : public QObject
{
    Q_OBJECT

    TestDatabase db;
    // Optional so that init can build a new model in place, and no filter of one test reaches the
    // next.
    std::optional<ComboModelPeople> people;

    Uids listed(bool withAll = false)
    {
        people->refresh(withAll);
        Uids uids;
        for (int row = 0; row < people->rowCount(); ++row)
            uids.append(people->uidAt(row));
        return uids;
    }

    // A person who is not listed has row -1, which makes an invalid index and so an invalid value.
    QVariant shown(uint uid, int role = Qt::DisplayRole, int column = 0) const
    {
        return people->index(people->rowIndexByUid(uid), column).data(role);
    }

private slots:
    void initTestCase()
    {
        Clock::fix(moment("2024-03-20 12:00"));
        // Person 4 is inactive and has to stay out of every list, even that of administrator 2,
        // who is assigned to him. His long number also must not widen the numbers of the others.
        db.exec(
            "INSERT INTO people (uid, pid, surname, name, gid, bid, status) VALUES (1, 42, 'Nagy', 'Eva', 1, 5, 1), "
            "(2, 12345, 'Adam', '', 2, 0, 1), (3, 7, 'Zima', 'Ján', 1, 0, 1), (4, 9999999, 'Old', '', 1, 0, 0)");
        db.exec("INSERT INTO `groups` (gid, name) VALUES (1, 'Office'), (2, 'Shop')");
        db.exec("INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 0), (2, 3, 1), (2, 4, 1), (3, 2, 1)");
        // Person 1 has two rows for branch 5, which a plain join would turn into two entries in
        // the list.
        db.exec("INSERT INTO brape (uid, bid, since) VALUES (1, 5, 0), (1, 5, 100), (1, 6, 0), (2, 6, 0)");
        db.insert("branches", {{"bid", 5}, {"onlyRequest", 1}});
        // Makes the server refuse a query that selects columns its grouping does not determine, so
        // the model's queries have to work under the strict setting too.
        db.exec("SET sql_mode = CONCAT(@@sql_mode, ',ONLY_FULL_GROUP_BY')");
    }

    void init()
    {
        db.exec("UPDATE people SET `begin` = 0, `end` = NULL, rsBegin = NULL, rsEnd = NULL");
        people.emplace(nullptr, true);
        people->setDB(db.connection());
    }

    void listsAnAdministratorsActivePeopleByName()
    {
        // Administrator 1 has no rows in admins_people and still sees all active people.
        people->setRestrictedAid(1);
        QCOMPARE(listed(), Uids({2, 1, 3}));
        // Numbers are padded to the longest one listed: 12345 has five digits, so 42 becomes
        // 00042. Below, with only 42 and 7 in the list, two digits are enough and 7 becomes 07.
        QCOMPARE(shown(1), "[00042] Nagy Eva ");
        QCOMPARE(shown(1, Qt::DisplayRole, people->record().indexOf("access")), "nie");
        people->setRestrictedAid(2);
        QCOMPARE(listed(), Uids({1, 3}));
        QCOMPARE(shown(3), "[07] Zima Ján ");
        QCOMPARE(people->rowIndexByUid(2), -1);
        // Leaves the people assigned with request = 1, which drops person 1.
        people->setRestrictRequestAdmin(true);
        QCOMPARE(listed(), Uids({3}));
    }

    void putsTheAllRowFirst()
    {
        people->orderBy = "name DESC";
        people->setLoadOnlyRequest(true);
        // Sorting alone would put person 3 first. The limit leaves him out before the sort, so
        // persons 1 and 2 remain.
        people->setPeopleLimit(2);
        QCOMPARE(listed(true), Uids({0, 1, 2}));
        QCOMPARE(shown(0), " - všetci - ");
        QCOMPARE(people->record(0).value("onlyRequest").toString(), "0");
        QCOMPARE(people->record(1).value("onlyRequest").toString(), "1");
    }

    void listsAPersonOnceUnderABranch()
    {
        people->setFilterBid(5, true);
        // The filter reloads the list at once, here with the row for all people in front of person
        // 1.
        QCOMPARE(people->rowCount(), 2);
        QCOMPARE(listed(), Uids({1}));
        people->setFilterBid(5, true);
        // Setting the same branch again reloads nothing, so the list made by listed, without the
        // row for all, stays.
        QCOMPARE(people->rowCount(), 1);
    }

    void takesAttendanceAndGroupFromThePeriod()
    {
        people->from = at("2024-03-01");
        people->to = at("2024-04-01");
        // The end of the period does not belong to it, so person 2, whose attendance lies exactly
        // there, is not listed.
        db.exec("INSERT INTO atten (uid, date) VALUES (1, ?), (2, ?), (3, ?)",
                {people->from, people->to, people->from});
        QCOMPARE(listed(), Uids({1, 3}));
        // Employment that ended just before the period excludes person 3 in spite of his
        // attendance.
        db.exec("UPDATE people SET `end` = ? WHERE uid = 3", {people->from - 1});
        QCOMPARE(listed(), Uids({1}));

        people->setFilterGid(2);
        QCOMPARE(listed(), Uids());
        // The plan for March puts person 1 in group 2 and overrides the group stored with her; the
        // February row must not be used.
        db.exec("INSERT INTO groups_month (uid, month, gid) VALUES (1, 202402, 1), (1, 202403, 2)");
        db.setVar("groupsPlanEnabled", "true");
        people->loadUseGroupsPlan();
        QCOMPARE(listed(), Uids({1}));
        QCOMPARE(people->record(0).value("grp"), "Shop");
    }

    void coloursByTheStateOfEmployment()
    {
        db.exec("UPDATE people SET rsBegin = ? WHERE uid IN (1, 2)", {at("2024-03-01")});
        db.exec("UPDATE people SET `begin` = ? WHERE uid = 1", {at("2024-03-21")});
        // An end of 0 counts as no end, and the suspension is already over on its last date, which
        // is today.
        db.exec("UPDATE people SET `end` = 0, rsBegin = 1, rsEnd = ? WHERE uid = 3", {at("2024-03-20")});
        people->refresh(true);
        // Person 1 starts tomorrow and also has a suspension running; the start that has not come
        // yet decides the colour.
        QCOMPARE(shown(1, Qt::ForegroundRole), QColor(Qt::red));
        QCOMPARE(shown(2, Qt::ForegroundRole), QColor(Qt::magenta));
        QVERIFY(!shown(3, Qt::ForegroundRole).isValid() && !shown(0, Qt::ForegroundRole).isValid());
    }

    void isEmptyAfterAFailure()
    {
        // Loads rows first, so that a failed query which left the old ones in place would be
        // noticed. Not even the row for all people may remain.
        people->refresh(true);
        people->orderBy = "nonsense";
        QCOMPARE(listed(true), Uids());
        QCOMPARE(listed(), Uids());
    }
};

QTEST_GUILESS_MAIN(TestComboModelPeople)
#include "tst_combomodelpeople.moc"
