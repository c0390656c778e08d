#include "changelog.h"
#include "demosite.h"

#include <QtTest>

namespace {

/// An administrator of the employee who edits, but has no right to open the attendance.
constexpr uint noAttendanceAid = 4;
/// Whom another tab has put in view since a form was made for the employee.
constexpr uint colleague = 2;

struct Tried
{
    Login login;
    const char *name;
};

const Tried logins[] = {
    {Himself, "the employee himself"},
    {Reader, "an administrator who only reads"},
    {NoAttendance, "an administrator without the attendance"},
};

} // namespace

/// Whoever may not make a visit is refused by the page and by the handler alike: a page that only hides its form, or
/// a handler that trusts its page, fails here. Visit::openTo names the logins that may.
class TestRights : public QObject
{
    Q_OBJECT

    DemoSite site;
    ChangeLog changeLog{site.db};

    Visitor loggedIn(Login login)
    {
        site.resetPasswords();
        if (login == Himself)
            return site.employee(DemoSite::Employee);
        Visitor admin = site.admin(login == Reader ? DemoSite::Reader : noAttendanceAid);
        admin.cookies["personUid"] = QString::number(DemoSite::Employee);
        return admin;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules("default=false");
        QList<uint> people;
        for (uint uid = 1; uid <= DemoSite::People; ++uid)
            people.append(uid);
        site.addAdmin(noAttendanceAid, people, {{"perms", 0}});
    }

    void refusesWhoMayNot_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("login");
        const QVector<Visit> visits = allVisits();
        for (int index = 0; index < visits.size(); ++index) {
            for (const Tried &tried : logins) {
                if (!(visits[index].openTo & tried.login) && !visits[index].path.contains("/tovik/log"))
                    QTest::addRow("%s as %s", qPrintable(visits[index].name()), tried.name)
                        << index << int(tried.login);
            }
        }
    }

    void refusesWhoMayNot()
    {
        QFETCH(int, index);
        QFETCH(int, login);
        Visitor user = loggedIn(Login(login));
        const Visit visit = site.fill(allVisits()[index], DemoSite::Employee);
        changeLog.take();

        const Response answer = DemoSite::send(user, visit);
        const QStringList written = ChangeLog::textsOf(changeLog.take());
        QVERIFY2(written.isEmpty(), qPrintable(QString("It wrote %1: the handler is to ask the right itself, not trust "
                                                       "its page (step 2 of the guide)")
                                                   .arg(written.join(", "))));
        if (visit.fields.isEmpty()) {
            const bool refused = answer.errorBox() == 403 || answer.messages().join(' ').contains("danger:");
            QVERIFY2(refused, "The page is shown: it is to ask the right (step 2 of the guide), with a row in its test "
                              "for a login that may not see it (step 7); or Visit::openTo is to name the login");
        }
    }

    void writesNothingForAnotherPersonInView_data()
    {
        QTest::addColumn<int>("index");
        const QVector<Visit> visits = allVisits();
        for (int index = 0; index < visits.size(); ++index) {
            if (visits[index].writes)
                QTest::addRow("%s", qPrintable(visits[index].name())) << index;
        }
    }

    /// A form names the person that it was made for, and the handler compares him with the person in view.
    void writesNothingForAnotherPersonInView()
    {
        QFETCH(int, index);
        site.resetPasswords();
        Visitor supervisor = site.supervisor();
        supervisor.cookies["personUid"] = QString::number(colleague);
        const Visit visit = site.fill(allVisits()[index], DemoSite::Employee);
        changeLog.take();

        DemoSite::send(supervisor, visit);
        QStringList written;
        for (const ChangeLog::Change &change : changeLog.take()) {
            if (change.uid == colleague)
                written.append(change.text());
        }
        written.removeDuplicates();
        QVERIFY2(written.isEmpty(),
                 qPrintable(QString("A form made for the employee wrote %1 for the person in view: the handler is to "
                                    "compare the posted uid with him (checkPostedPerson)")
                                .arg(written.join(", "))));
    }
};

QTEST_MAIN(TestRights)
#include "tst_rights.moc"
