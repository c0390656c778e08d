#include "changelog.h"
#include "mutations.h"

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

/// Keeps failed statements, and Qt's complaints of being misused. The database may refuse a text that is too long.
void noteLoggedFault(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static const QRegularExpression fault("^Q[A-Z]\\w+::|QMYSQL|\nSQL:");
    // The second is what it says when the column ends in the middle of a character, a "ž".
    static const QRegularExpression tooLong("Data too long|Incorrect string value: .\\\\xC5");
    if (type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
    if (message.contains(fault) && !message.contains(tooLong))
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
        Visitor user = login;
        user.cookies["personUid"] = QString::number(uid);
        Visit visit = site.fill(pattern, uid);
        for (int count = mutations.below(mostMutations + 1); count > 0; --count)
            mutations.apply(pattern, visit, user);

        const Response answer = DemoSite::send(user, visit);
        const QStringList faults = std::exchange(loggedFaults, {}) + faultsOf(answer) + forbiddenChanges();
        if (answer.location().endsWith("/login"))
            logIn();
        return faults.isEmpty() ? QString() : faults.first().left(300) + "\n" + describe(visit, user);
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

    QStringList forbiddenChanges()
    {
        QStringList faults;
        for (const ChangeLog::Change &change : changeLog.take()) {
            writtenTables.insert(change.table);
            const bool isHis = change.uid ? people.contains(change.uid) || role.aid == DemoSite::Supervisor
                                          : role.aid && change.aid == role.aid;
            if (!isHis || change.locked || change.text().contains(QRegularExpression(role.neverChanges)))
                faults.append(
                    QString("%1 of person %2, locked: %3").arg(change.text()).arg(change.uid).arg(change.locked));
        }
        return faults;
    }

    static QString describe(const Visit &visit, const Visitor &user)
    {
        constexpr int shown = 60;
        QStringList items{visit.path.left(2 * shown), "in view: " + user.cookies["personUid"].left(shown)};
        for (auto field = visit.fields.begin(); field != visit.fields.end(); ++field)
            items.append(field.key() + '=' + field->toString().left(shown));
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

/// Random and extreme values against every route and form. TOVIK_SEEDS="2 3 4" tries other seeds.
class TestRandomValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(noteLoggedFault); }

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
        Run run(roles[role], seed * uint(std::size(roles)) + uint(role));
        for (int round = 0; round < roundsPerSeed; ++round) {
            for (const Visit &visit : allVisits()) {
                const QString fault = run.tryVisit(visit);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
        }
        QCOMPARE(run.writtenTables.isEmpty(), !roles[role].uid && !roles[role].aid);
    }
};

QTEST_MAIN(TestRandomValues)
#include "tst_randomvalues.moc"
