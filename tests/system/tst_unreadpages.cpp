/*
 * Reads each listed page three times: with the database intact, with a part that the page reads
 * renamed away, and without the settings table. The first and the last must give the page without
 * any message, the second an error page with status 503 and one message. The part is missing just
 * while the page is fetched, after the login, so that the failure belongs to the page and the next
 * row finds the schema complete.
 */
#include "demosite.h"
#include "tables.h"

#include <QtTest>

namespace {

constexpr char failureMessage[] = "danger: Nepodarilo sa načítať údaje z databázy!";

/// A part of the schema taken away, as an older or a damaged database lacks it, and given back at the end.
class MissingPart
{
public:
    /// Such as "TABLE plan" or "COLUMN requests.statement".
    MissingPart(const TestDatabase &db, const QString &part)
        : db(db)
    {
        // "COLUMN requests.statement" leaves "requests.statement" here, which is split at the dot
        // below, and the column becomes statement_away. Renaming keeps the data, so the way back
        // is a second renaming.
        const QString name = part.section(' ', 1);
        if (part.startsWith("TABLE ")) {
            away = QString("RENAME TABLE %1 TO %1_away").arg(name);
            back = QString("RENAME TABLE %1_away TO %1").arg(name);
        } else {
            const QString table = name.section('.', 0, 0);
            const QString column = name.section('.', 1);
            away = QString("ALTER TABLE %1 RENAME COLUMN %2 TO %2_away").arg(table, column);
            back = QString("ALTER TABLE %1 RENAME COLUMN %2_away TO %2").arg(table, column);
        }
        db.exec(away);
    }
    ~MissingPart() { db.exec(back); }
    Q_DISABLE_COPY_MOVE(MissingPart)

private:
    // Held by reference and used again by the destructor, so the database must outlive this
    // object.
    const TestDatabase &db;
    QString away;
    QString back;
};

} // namespace

/// A page whose main reads fail says so, rather than show what it found as all there is.
class TestUnreadPages : public QObject
{
    Q_OBJECT

    DemoSite site;

private slots:
    void initTestCase()
    {
        // The pages in the language of the sources, whose texts the test compares.
        site.db.exec("UPDATE admins SET lng = 'SK'");
        site.db.exec("UPDATE people SET lng = 'SK'");
    }

    void aPageThatCannotReadSaysSo_data()
    {
        QTest::addColumn<uint>("user"); // an administrator's id, or an employee's uid above 100
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("table"); // the id of the table of the page's rows
        QTest::addColumn<bool>("whole");
        // One number carries both kinds of login: above 100 the test takes 100 off and logs in
        // that employee, otherwise it logs in the administrator with that id. An administrator's
        // id above 100 would therefore be taken for an employee.
        const uint employee = 100 + DemoSite::Employee;
        const QString day = QString::number(at("2024-03-11"));
        const struct
        {
            const char *name;
            uint user;
            QString path;
            const char *missing;
            const char *table;
        } pages[] = {
            {"present people", DemoSite::Supervisor, "/tovik", "COLUMN people.presentID", "present-info"},
            {"request list", DemoSite::Supervisor, "/tovik/requests", "COLUMN requests.statement", "requests"},
            {"an employee's request list", employee, "/tovik/requests", "COLUMN requests.statement", "requests"},
            {"month overview", DemoSite::Supervisor, "/tovik/attendance", "TABLE atten_month", "month-overview"},
            {"month overview's days", employee, "/tovik/attendance", "TABLE atten", "month-overview"},
            {"card", DemoSite::Supervisor, "/tovik/attendance/pdf", "TABLE funds_status", ""},
            {"day detail", DemoSite::Supervisor, "/tovik/attendance/detail/" + day, "TABLE atten_data", "inters-info"},
            {"plan grid", DemoSite::Supervisor, "/tovik/plan", "TABLE plan", "plan"},
            {"catering", employee, "/tovik/catering", "TABLE cat_orders", ""},
            {"person in view", employee, "/tovik/attendance", "TABLE groups_month", "month-overview"},
            {"administrator's people", DemoSite::Reader, "/tovik/attendance", "TABLE admins_people", "month-overview"},
        };
        // The table's "missing" applies to the second row alone. An empty one, as in the first
        // row, means that nothing is taken away.
        for (const auto &page : pages) {
            QTest::addRow("%s", page.name) << page.user << page.path << QString() << page.table << true;
            QTest::addRow("%s unreadable", page.name) << page.user << page.path << page.missing << page.table << false;
            // Settings that cannot be read take their defaults.
            QTest::addRow("%s without settings", page.name)
                << page.user << page.path << "TABLE vars" << page.table << true;
        }
    }

    void aPageThatCannotReadSaysSo()
    {
        QFETCH(uint, user);
        QFETCH(QString, path);
        QFETCH(QString, missing);
        QFETCH(QString, table);
        QFETCH(bool, whole);
        // Logs in while the schema is still complete, since a login that failed for the missing
        // part would hide what the page does.
        Visitor visitor = user > 100 ? site.employee(user - 100) : site.admin(user);
        // The answer is complete before the lambda's locals are destroyed, so the part is back by
        // the time the checks below run, whichever of them fails.
        const Response page = [&] {
            if (missing.isEmpty())
                return visitor.get(path);
            const MissingPart away(site.db, missing);
            return visitor.get(path);
        }();

        // The status, the message, the error box and the title are all checked, so a normal page
        // that merely adds the message fails, and so does an error page without it.
        if (!whole) {
            QCOMPARE(page.status, 503);
            QCOMPARE(page.messages(), QStringList{failureMessage});
            QCOMPARE(page.errorBox(), 503);
            QVERIFY(page.contains("<title>Tovik Web - Chyba 503</title>"));
            return;
        }
        // Holds without the settings table too: falling back to defaults must not be reported to
        // the user.
        QCOMPARE(page.messages(), QStringList());
        // The card answers with a redirect instead of a page, so there are no rows to look for.
        if (path.endsWith("pdf")) {
            QCOMPARE(page.status, 302);
            return;
        }
        QCOMPARE(page.status, 200);
        QCOMPARE(page.errorBox(), 0);
        // Catering comes here with an empty id, and is judged by its status and the absence of
        // messages alone.
        if (!table.isEmpty())
            QVERIFY(!tableRows(page, table).isEmpty());
    }
};

QTEST_MAIN(TestUnreadPages)
#include "tst_unreadpages.moc"
