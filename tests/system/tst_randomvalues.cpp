#include "changelog.h"
#include "mutations.h"
#include "sql.h"

#include <QSqlError>
#include <QtTest>

namespace {

constexpr int roundsPerSeed = 4;
constexpr int mostMutations = 3;

struct Role
{
    const char *name;
    uint uid;
    uint aid;
    const char *neverChanges; ///< of his own people's rows, as a pattern for "table EVENT"
};

const Role roles[] = {
    {"visitor", 0, 0, "."},
    {"employee", DemoSite::Employee, 0, "^plan |^atten_data (INSERT|UPDATE)"},
    {"reader", 0, DemoSite::Reader, "^inters_data |^requests INSERT|^plan DELETE"},
    {"manager", 0, DemoSite::Manager, "^$"},
    {"supervisor", 0, DemoSite::Supervisor, "^$"},
};

QStringList loggedFaults;

/// What a failure that ends the program names besides its own message, since the visit is not judged then.
struct Whereabouts
{
    QtMessageHandler testLog = nullptr; ///< Qt Test's, which names the test and its row
    QString step;                       ///< what the run was doing
    QString repeat;                     ///< how to run the same again

    QString text() const
    {
        QString text = step;
        if (!loggedFaults.isEmpty())
            text += "\nLogged since the last visit was judged:\n  " + loggedFaults.join("\n  ");
        return text + '\n' + repeat;
    }
} whereabouts;

/// Keeps failed statements, and Qt's complaints of being misused. The database may refuse a text that is too long.
void noteLoggedFault(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression fault("^Q[A-Z]\\w+::|QMYSQL|\nSQL:");
    // The second is what it says when the column ends in the middle of a character, a "ž".
    static const QRegularExpression tooLong("Data too long|Incorrect string value: .\\\\xC5");
    if (type == QtFatalMsg)
        whereabouts.testLog(type, context, message + '\n' + whereabouts.text());
    else if (message.contains(fault) && !message.contains(tooLong))
        loggedFaults.append(message);
}

/// One user who sends spoilt visits, and the judge of what each of them does.
class Run
{
public:
    Run(const Role &role, uint seed)
        : role(role)
    {
        site.random.seed(seed);
        const QString query = role.aid == DemoSite::Supervisor
                                  ? "SELECT uid FROM people"
                                  : QString("SELECT uid FROM admins_people WHERE aid = %1").arg(role.aid);
        for (const QString &uid : site.db.rows(query))
            people.append(uid.toUInt());
        if (role.uid)
            people.append(role.uid);
        logIn();
    }

    /// What went wrong, with the request; empty when nothing did.
    QString tryVisit(const Visit &pattern)
    {
        const bool stranger = people.isEmpty() || mutations.below(4) == 0;
        const uint uid = stranger ? mutations.anybody() : mutations.pick(people);
        whereabouts.step = QString("While making the visit %1 for person %2").arg(pattern.name()).arg(uid);
        Visitor user = login;
        user.cookies["personUid"] = QString::number(uid);
        Visit visit = site.fill(pattern, uid);
        for (int count = mutations.below(mostMutations + 1); count > 0; --count)
            mutations.apply(pattern, visit, user);

        const QString request = describe(visit, user);
        whereabouts.step = "While sending and judging " + request;
        const Response answer = DemoSite::send(user, visit);
        const QVector<ChangeLog::Change> changes = changeLog.take();
        const QStringList faults =
            std::exchange(loggedFaults, {}) + faultsOf(answer) + forbiddenChanges(changes) + unreadableRows(changes);
        whereabouts.step = "After " + request;
        if (answer.location().endsWith("/login"))
            logIn();
        return faults.isEmpty() ? QString() : faults.first().left(1000) + "\n" + request;
    }

    QSet<QString> writtenTables;

private:
    void logIn()
    {
        site.resetPasswords();
        changeLog.take();
        if (role.uid || role.aid)
            login = role.uid ? site.employee(role.uid) : site.admin(role.aid);
    }

    QStringList faultsOf(const Response &answer) const
    {
        static const QRegularExpression ownAddress("^(/(?![/\\\\])|.*/tovik/tmpf/|$)");
        QStringList faults;
        if (!QVector<int>{200, 302, 404}.contains(answer.status) || answer.headers.contains("injected")
            || !answer.location().contains(ownAddress))
            faults.append(QString("a bad head: %1 %2").arg(answer.status).arg(answer.headers.values().join('|')));
        if (const QString misuse = HostileText::firstMisuse(answer); !misuse.isEmpty())
            faults.append("markup: " + misuse);
        for (const uint uid : HostileText::shownPeople(answer)) {
            if (!people.contains(uid))
                faults.append(QString("shows stranger %1").arg(uid));
        }
        return faults;
    }

    QStringList forbiddenChanges(const QVector<ChangeLog::Change> &changes)
    {
        QStringList faults;
        for (const ChangeLog::Change &change : changes) {
            writtenTables.insert(change.table);
            const bool isHis = change.uid ? people.contains(change.uid) || role.aid == DemoSite::Supervisor
                                          : role.aid && change.aid == role.aid;
            if (!isHis || change.locked || change.text().contains(QRegularExpression(role.neverChanges)))
                faults.append(
                    QString("%1 of person %2, locked: %3").arg(change.text()).arg(change.uid).arg(change.locked));
        }
        return faults;
    }

    /// The rows that a visit left must not break the statements that choose the values of the visits after it, or the
    /// run would end there, far from the visit that wrote them.
    QStringList unreadableRows(const QVector<ChangeLog::Change> &changes) const
    {
        QSet<uint> owners;
        QStringList tables;
        for (const ChangeLog::Change &change : changes) {
            owners.insert(change.uid);
            tables.append(change.table);
        }
        const QRegularExpression readsChanged("\\b(" + tables.join('|') + ")\\b");
        QStringList faults;
        for (const uint uid : qAsConst(owners)) {
            site.db.exec("SET @uid = ?", {uid});
            for (const QString &statement : placeholders) {
                if (!statement.contains(readsChanged))
                    continue;
                if (const SqlResult read = Sql(site.db.connection(), Sql::silent).exec(statement); !read) {
                    faults.append(QString("left rows of person %1 that the database cannot read: %2\nSQL: %3")
                                      .arg(uid)
                                      .arg(read.query().lastError().text(), statement));
                }
            }
        }
        return faults;
    }

    static QString describe(const Visit &visit, const Visitor &user)
    {
        constexpr int shown = 300;
        QStringList items{visit.path.left(2 * shown), "in view: " + user.cookies["personUid"].left(shown)};
        for (auto field = visit.fields.begin(); field != visit.fields.end(); ++field)
            items.append(field.key() + '=' + field->toString().left(shown));
        for (auto cookie = user.cookies.begin(); cookie != user.cookies.end(); ++cookie) {
            if (cookie.key() != "token" && cookie.key() != "personUid")
                items.append("cookie " + cookie.key() + '=' + cookie->left(shown));
        }
        for (const QString &header : user.headers)
            items.append("header " + header.left(shown));
        return items.join(' ');
    }

    const Role &role;
    DemoSite site;
    ChangeLog changeLog{site.db};
    Mutations mutations{site};
    Visitor login = site.visitor();
    QVector<uint> people;
};

} // namespace

/// Random and extreme values against every route and form. TOVIK_SEEDS="2 3 4" tries other seeds; a failure tells how
/// to repeat its own.
class TestRandomValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { whereabouts.testLog = qInstallMessageHandler(noteLoggedFault); }

    void doNoHarm_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<uint>("seed");
        for (const QString &seed : qEnvironmentVariable("TOVIK_SEEDS", "1").split(' ')) {
            for (int role = 0; role < int(std::size(roles)); ++role)
                QTest::addRow("%s, seed %u", roles[role].name, seed.toUInt()) << role << seed.toUInt();
        }
    }

    void doNoHarm()
    {
        QFETCH(int, role);
        QFETCH(uint, seed);
        whereabouts.step = "While setting up the demo company";
        whereabouts.repeat =
            QString("Repeat it: TOVIK_SEEDS=%1 scripts/with-database %2 '%3:%4'")
                .arg(seed)
                .arg(QCoreApplication::applicationFilePath(), QTest::currentTestFunction(), QTest::currentDataTag());
        Run run(roles[role], seed * uint(std::size(roles)) + uint(role));
        for (int round = 0; round < roundsPerSeed; ++round) {
            for (const Visit &visit : allVisits()) {
                // Not QVERIFY2, which would cut the message at 1 KB.
                if (const QString fault = run.tryVisit(visit); !fault.isEmpty())
                    QFAIL(qPrintable(fault + '\n' + whereabouts.repeat));
            }
        }
        QCOMPARE(run.writtenTables.isEmpty(), !roles[role].uid && !roles[role].aid);
    }
};

QTEST_MAIN(TestRandomValues)
#include "tst_randomvalues.moc"
