/*
 * Compares the rows that the three combo box models show with expected texts, order included. The
 * tables are filled once in initTestCase and the tests only read them, so the slots do not depend
 * on each other. A model gets its connection and filters first, and refresh then runs its query.
 */
#include "combomodelbranches.h"
#include "combomodelgroups.h"
#include "combomodelinters.h"
#include "testdatabase.h"

#include <QtTest>

namespace {

QString texts(const QSqlQueryModel &list)
{
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows.append(list.index(row, 0).data().toString());
    return rows.join("; ");
}

} // namespace

class TestSelectionLists : public QObject
{
    Q_OBJECT

    TestDatabase db;

private slots:
    void initTestCase()
    {
        db.insert("mastergroups", {{"mgId", 1}, {"name", "Západ"}});
        db.exec("INSERT INTO branches (bid, name, mgid) VALUES (1, 'Trnava', 1), (2, 'Košice', 0), (3, 'Nitra', 1)");
        // Person 5 is linked to branch 1 twice, with different since values; the list must still
        // show it once.
        db.exec("INSERT INTO brape (uid, bid, since) VALUES (5, 1, 0), (5, 1, 100), (5, 2, 0)");
        // This link counts when the login is an admin, whereas brape counts for other logins.
        db.insert("bradm", {{"aid", 5}, {"bid", 3}});
        db.exec("INSERT INTO `groups` (gid, name, parent) VALUES (1, 'Sklad', 1), (2, 'Výroba', 0), (3, 'Dielňa', 1)");
        db.exec(
            "INSERT INTO inters (iid, shortcut, name, request) VALUES (2, 'D', 'Dovolenka', 17), (1, 'P', 'Práca', 0)");
    }

    void branchesAreThoseOfTheLogin()
    {
        LoginData login;
        login.id = 5;
        ComboModelBranches list;
        list.setDB(db.connection());
        list.setFilterLoginData(login);
        list.refresh();
        QCOMPARE(texts(list), "- bez strediska -; [- žiadna -] Košice; [Západ] Trnava");
        // Row 0 is the entry for no branch and row 1 is Košice, so Trnava is at 2. Branch 3 is not
        // among the person's branches and gives -1.
        QCOMPARE(list.indexByBranchID(1), 2);
        QCOMPARE(list.indexByBranchID(3), -1);

        list.setShowAll(false);
        // With true as second argument the list reloads by itself, without a call of refresh.
        list.setFilterMgId(1, true);
        QCOMPARE(texts(list), "[Západ] Trnava");

        login.isAdmin = true;
        list.setFilterLoginData(login);
        // The filter value has not changed, so nothing reloads and the old login's branch stays
        // visible until refresh.
        list.setFilterMgId(1, true);
        QCOMPARE(texts(list), "[Západ] Trnava");
        list.refresh();
        QCOMPARE(texts(list), "[Západ] Nitra");
    }

    void groupsShowTheirMasterUnlessFiltered()
    {
        ComboModelGroups list;
        list.setDB(db.connection());
        // The apostrophe checks that the text survives its way into the list unharmed.
        list.setAllText("it's all");
        list.refresh();
        QCOMPARE(texts(list), "it's all; [- žiadna -] Výroba; [Západ] Dielňa; [Západ] Sklad");
        QCOMPARE(list.indexByGroupID(0), 0);
        QCOMPARE(list.indexByGroupID(1), 3);

        list.setShowAll(false);
        list.setFilterMgId(1, true);
        QCOMPARE(texts(list), "Dielňa; Sklad");

        list.setDB(QSqlDatabase());
        // The expected message must be announced before the call that logs it; the test also fails
        // if it never arrives.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^ComboModelGroups::refresh"));
        list.refresh();
        QCOMPARE(list.rowCount(), 0);
    }

    void interruptionTypesFollowTheRequestFilters()
    {
        ComboModelInters all(true);
        all.setDB(db.connection());
        all.refresh();
        // Práca has iid 1 and stands before Dovolenka, so the order is not alphabetical.
        QCOMPARE(texts(all), "- všetky -; [P] Práca; [D] Dovolenka");

        ComboModelInters list(false);
        list.setDB(db.connection());
        list.setNoRequest(true);
        list.refresh();
        QCOMPARE(texts(list), "[P] Práca");
        // Replaces the opposite filter set above, which need not be switched off first: the type
        // with request 17 is now the one listed.
        list.setRequest(true);
        list.refresh();
        QCOMPARE(texts(list), "[D] Dovolenka");
    }
};

QTEST_GUILESS_MAIN(TestSelectionLists)
#include "tst_selectionlists.moc"
