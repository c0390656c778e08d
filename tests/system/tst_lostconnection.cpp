/*
 * Sends each form that writes once undisturbed, to learn from the change log which changes it
 * makes, then once more for each of those changes with the connection killed at it. After a broken
 * run no change may be left, and the first message must be a danger or a warning. The runs share
 * one database, so the touched tables are refilled after each from copies made at the start.
 */
#include "changelog.h"
#include "demosite.h"

#include <QtTest>

namespace {

/// While it lives, whoever makes one kind of change, such as "atten UPDATE", loses his connection.
class FatalChange
{
public:
    FatalChange(const TestDatabase &db, const QString &change)
        : db(db)
    {
        // From "plan INSERT" this makes BEFORE INSERT ON plan. The trigger fires per row, so a
        // statement that touches no row keeps its connection. Its name is fixed, so two such
        // objects cannot live at once.
        db.exec(QString("CREATE TRIGGER fatal BEFORE %1 ON %2 FOR EACH ROW KILL CONNECTION_ID()")
                    .arg(change.section(' ', 1), change.section(' ', 0, 0)));
    }
    ~FatalChange() { db.exec("DROP TRIGGER fatal"); }
    Q_DISABLE_COPY_MOVE(FatalChange)

private:
    const TestDatabase &db;
};

} // namespace

/// The connection breaks in the middle of a form's writes: at each of them in turn.
class TestLostConnection : public QObject
{
    Q_OBJECT

    DemoSite site;
    // Members are initialised in this order, so the tables are listed before the change log is set
    // up and before the saved_ copies exist.
    QStringList tables = site.db.rows("SHOW TABLES");
    ChangeLog changeLog{site.db};

    /// Gives the tables the rows that they had at the start.
    void restore(const QStringList &changes)
    {
        for (const QString &change : changes) {
            const QString table = change.section(' ', 0, 0);
            site.db.exec("TRUNCATE " + table);
            site.db.exec(QString("INSERT INTO %1 SELECT * FROM saved_%1").arg(table));
        }
        // Drops whatever the refilling itself has logged, which would otherwise count as a change
        // of the next visit.
        changeLog.take();
    }

    /// With those of the page that a redirect leads to.
    static QStringList messagesAfter(Visitor &user, const Visit &visit)
    {
        const Response answer = DemoSite::send(user, visit);
        return (answer.location().isEmpty() ? answer : user.get(answer.location())).messages();
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules("default=false");
        for (const QString &table : qAsConst(tables))
            site.db.exec(QString("CREATE TABLE saved_%1 SELECT * FROM `%1`").arg(table));
    }

    void leavesNothingHalfWritten_data()
    {
        QTest::addColumn<int>("index");
        const QVector<Visit> visits = allVisits();
        for (int index = 0; index < visits.size(); ++index) {
            if (visits[index].writes)
                QTest::addRow("%d %s", index, qPrintable(visits[index].name())) << index;
        }
    }

    void leavesNothingHalfWritten()
    {
        QFETCH(int, index);
        const Visit visit = site.fill(allVisits()[index], DemoSite::Employee);
        Visitor user = site.supervisor();
        user.cookies["personUid"] = QString::number(DemoSite::Employee);

        const QStringList success = messagesAfter(user, visit);
        const QStringList changes = ChangeLog::textsOf(changeLog.take());
        restore(changes);
        // The space ends the table's name: "atten" is found in "atten UPDATE" but not in
        // "atten_data UPDATE". This also keeps the loop below from passing with nothing to try.
        QVERIFY2(changes.join(' ').contains(visit.writes + QString(' ')), qPrintable(success.join(' ')));

        for (const QString &change : changes) {
            QStringList messages;
            {
                // The inner block drops the trigger before restore(), whose INSERT would set off
                // one made for an INSERT.
                const FatalChange fatal(site.db, change);
                messages = messagesAfter(user, visit);
            }
            const QStringList left = ChangeLog::textsOf(changeLog.take());
            // Comes before the checks, because a failed QVERIFY2 returns at once and the next form
            // needs the rows of the start.
            restore(left);
            QVERIFY2(left.isEmpty(), qPrintable(QString("lost at %1, it leaves %2").arg(change, left.join(", "))));
            QVERIFY2(messages.value(0).contains(QRegularExpression("^(danger|warning)")),
                     qPrintable(QString("lost at %1, it says: %2").arg(change, messages.join(", "))));
        }
    }
};

QTEST_MAIN(TestLostConnection)
#include "tst_lostconnection.moc"
