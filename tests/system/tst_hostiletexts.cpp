#include "demosite.h"

#include <QtTest>

namespace {

/// Enough for the days of the month up to today.
constexpr int visitsPerKindOfPage = 13;

/// "/tovik/requests/0/edit" for the path of any request's form, be it with an id or with a placeholder.
QString kindOf(const QString &path)
{
    static const QRegularExpression value("-?\\d+|\\{\\w+\\}");
    return path.section('?', 0, 0).replace(value, "0");
}

template<typename List>
auto setOf(const List &list)
{
    return QSet<typename List::value_type>(list.begin(), list.end());
}

/// Makes all visits, and follows the links and redirects of the answers.
class Walk
{
public:
    void through(DemoSite &site, Visitor user)
    {
        seen.clear();
        visitsOfKind.clear();
        for (const Visit &visit : allVisits())
            queue.append(site.fill(visit, DemoSite::Employee));
        while (!queue.isEmpty()) {
            const Visit visit = queue.takeFirst();
            if (!visit.path.contains("/tovik/log"))
                read(visit, DemoSite::send(user, visit));
        }
    }

    QStringList misuses;
    QSet<QString> columns;
    QSet<QString> kindsOfLinks;
    QSet<QString> fieldNames;

private:
    void read(const Visit &visit, const Response &answer)
    {
        if (answer.body.startsWith("%PDF"))
            return;
        if (const QString misuse = HostileText::firstMisuse(answer); !misuse.isEmpty())
            misuses.append(visit.name() + ": " + misuse);
        columns += setOf(HostileText::shownColumns(answer));
        fieldNames += setOf(answer.captures("<(?:input|select|textarea) (?![^>]*readonly)[^>]*name=\"(\\w+)"));
        fieldNames += setOf(answer.captures("name=\"formName\" value=\"(\\w+)"));

        if (!answer.location().isEmpty())
            queue.prepend({answer.location()});
        for (const QString &link : answer.captures("<a [^>]*href=\"(/[^\"?]*)")) {
            kindsOfLinks.insert(kindOf(link));
            if (!seen.contains(link) && ++visitsOfKind[kindOf(link)] <= visitsPerKindOfPage)
                queue.append({link});
            seen.insert(link);
        }
    }

    QList<Visit> queue;
    QSet<QString> seen;
    QHash<QString, int> visitsOfKind;
};

} // namespace

/// Whatever other programs have stored, every page shows it as text.
class TestHostileTexts : public QObject
{
    Q_OBJECT

    Walk walk;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules("default.debug=false\ndefault.warning=false");
        DemoSite site;
        const Visitor users[] = {site.employee(DemoSite::Employee), site.admin(DemoSite::Reader), site.supervisor()};
        for (const Visitor &user : users)
            walk.through(site, user);
    }

    void showsThemAsText() { QVERIFY2(walk.misuses.isEmpty(), qPrintable(walk.misuses.value(0))); }

    void reachesThePagesThatShowThem()
    {
        const QString expected = "people.surname admins.name admins.login groups.name branches.name holidays.name "
                                 "inters.name inters.shortcut term.name sections.name atten.inters atten.employeeNote "
                                 "requests.reason requests.statement cat_foods.description cat_suppliers.name";
        for (const QString &column : expected.split(' '))
            QVERIFY2(walk.columns.contains(column), qPrintable(column));
    }

    /// A section that the router does not know shows the site's default page, and one that a route does not know the
    /// 404 box. The supervisor may see every page, so that either of them means a route that was forgotten.
    void answersEveryVisitWithItsPage()
    {
        DemoSite site;
        Visitor supervisor = site.supervisor();
        QStringList unanswered;
        for (const Visit &visit : allVisits()) {
            if (visit.path.contains("/tovik/log"))
                continue;
            const Response answer = DemoSite::send(supervisor, site.fill(visit, DemoSite::Employee));
            if (answer.errorBox() == 404 || answer.contains("Tovik Web is alive!"))
                unanswered.append(visit.name());
        }
        QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(", ")));
    }

    /// A new page or form is to be added to visits.h, so that the other tests of this folder try it too.
    void meetsNoLinkOrFieldThatTheVisitsLack()
    {
        QSet<QString> unknown = walk.kindsOfLinks + walk.fieldNames;
        for (const Visit &visit : allVisits())
            unknown -= setOf(visit.fields.keys() << kindOf(visit.path) << visit.fields["formName"].toString());
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.values().join(' ')));
    }
};

QTEST_MAIN(TestHostileTexts)
#include "tst_hostiletexts.moc"
