#include "demosite.h"

#include <QXmlStreamReader>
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

/// The names of the fields of the page's forms that post @p formName, or of all its forms for none.
QSet<QString> fieldsOfForm(const Response &page, const QString &formName)
{
    QSet<QString> fields;
    static const QRegularExpression form("<form\\b.*?</form>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression field("<(?:input|select|textarea|button)\\b[^>]*\\bname=\"([^\"]+)\"");
    for (auto forms = form.globalMatch(page.html()); forms.hasNext();) {
        const QString markup = forms.next().captured();
        if (!formName.isEmpty() && !markup.contains(QString(R"(name="formName" value="%1")").arg(formName)))
            continue;
        for (auto names = field.globalMatch(markup); names.hasNext();)
            fields.insert(names.next().captured(1));
    }
    return fields;
}

QSet<QString> wordsOf(const QString &text)
{
    static const QRegularExpression word("\\p{L}{4,}");
    QSet<QString> words;
    for (auto found = word.globalMatch(text); found.hasNext();)
        words.insert(found.next().captured());
    return words;
}

/// The words by which a Slovak source text of the catalogue gives itself away on an English or German page: those of
/// the source texts that no translation has, and any with a letter that neither language writes. Stored data may be
/// Slovak, and so may the texts that stay untranslated.
class SlovakWords
{
public:
    explicit SlovakWords(const TestDatabase &db)
    {
        QSet<QString> translations;
        for (const char *language : {"en", "de"}) {
            QFile file(QString(TOVIK_SOURCE_DIR "/resources/translations/web_%1.ts").arg(language));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("no catalogue %s", qPrintable(file.fileName()));
            for (QXmlStreamReader xml(&file); !xml.atEnd();) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                const bool source = xml.name() == QLatin1String("source");
                if (source || xml.name() == QLatin1String("translation"))
                    (source ? vocabulary : translations) += wordsOf(xml.readElementText());
            }
        }
        vocabulary -= translations;
        const QString columns = "SELECT table_name, column_name FROM information_schema.columns "
                                "WHERE table_schema = DATABASE() AND character_set_name IS NOT NULL";
        for (const QString &column : db.rows(columns)) {
            const QStringList names = column.split('|');
            for (const QString &value : db.rows(QString("SELECT DISTINCT `%1` FROM `%2`").arg(names[1], names[0])))
                stored += wordsOf(value);
        }
    }

    /// Such as "Uložiť in «… Uložiť zmeny …»"; empty for none.
    QString firstIn(const Response &answer) const
    {
        static const QRegularExpression slovakLetter("[áčďéíĺľňóôŕšťúýž]", QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression tag("<[^>]*>");
        QString text = answer.html();
        for (const QString &attribute : answer.captures(R"(\s(?:title|placeholder|alt|value|aria-label)="([^"]*))"))
            text += ' ' + attribute;
        text = visibleText(text.replace(tag, " "));
        for (const QString &untranslated : allowed)
            text.remove(untranslated);
        for (const QString &word : wordsOf(text)) {
            if (!stored.contains(word) && (vocabulary.contains(word) || word.contains(slovakLetter))) {
                const int at = text.indexOf(word);
                return QString("%1 in «%2»").arg(word, text.mid(qMax(0, at - context), 2 * context).simplified());
            }
        }
        return {};
    }

private:
    static constexpr int context = 40;
    /// Kept as the Parts give them, in every language.
    inline static const QStringList allowed{"Spoločné menu (bez strediska)", "Slovenčina"};

    QSet<QString> vocabulary;
    QSet<QString> stored;
};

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

    const SlovakWords *slovakWords = nullptr; ///< to look for, on pages that are not Slovak
    QStringList slovakTexts;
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
        const bool isPage = answer.header("content-type").startsWith("text/html");
        if (const QString slovak = slovakWords && isPage ? slovakWords->firstIn(answer) : QString(); !slovak.isEmpty())
            slovakTexts.append(visit.name() + ": " + slovak);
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

    /// Every text of a page goes through tr() and has its translation, so that no Slovak source text reaches an
    /// English or German page.
    void showsNoSlovakSourceTextInEnglishOrGerman()
    {
        DemoSite site;
        const SlovakWords slovakWords(site.db);
        Walk translated;
        translated.slovakWords = &slovakWords;
        const std::pair<Visitor, const char *> users[] = {
            {site.employee(DemoSite::Employee), "EN"}, {site.admin(DemoSite::Reader), "DE"}, {site.supervisor(), "EN"}};
        for (auto [user, language] : users) {
            user.cookies["lng"] = language;
            translated.through(site, user);
        }
        translated.slovakTexts.removeDuplicates();
        QVERIFY2(translated.slovakTexts.isEmpty(),
                 qPrintable("Slovak on a page in English or German, a text without tr() or its translation (step 5 of "
                            "the guide):\n"
                            + translated.slovakTexts.join('\n')));
    }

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

    /// The reverse: a field that a visit posts but the page's form lacks could never be saved from a browser. The form
    /// is looked for as the supervisor and as the employee see the page.
    void postsOnlyTheFieldsOfItsPagesForm()
    {
        DemoSite site;
        Visitor viewers[] = {site.supervisor(), site.employee(DemoSite::Employee)};
        viewers[0].cookies["personUid"] = QString::number(DemoSite::Employee);
        QStringList lacking;
        for (const Visit &pattern : allVisits()) {
            if (pattern.fields.isEmpty() || pattern.path.contains("/tovik/log") || pattern.page == noPage)
                continue;
            const Visit visit = site.fill(pattern, DemoSite::Employee);
            QSet<QString> fields;
            for (Visitor &viewer : viewers) {
                viewer.cookies["groupId"] = visit.fields.value("gid", "0").toString();
                const Response page = viewer.get(pattern.page.isEmpty() ? visit.path : pattern.page);
                fields += fieldsOfForm(page, visit.fields["formName"].toString());
            }
            for (const QString &field : visit.fields.keys()) {
                if (!fields.contains(field))
                    lacking.append(QString("%1 posts \"%2\"").arg(pattern.name(), field));
            }
        }
        QVERIFY2(lacking.isEmpty(),
                 qPrintable("The page's form lacks a field of its visit in tests/system/visits.h (step "
                            "6 of the guide): "
                            + lacking.join(", ")));
    }

    /// Each entry of the router's tables of sections and forms has a visit in visits.h, so that this folder tries it.
    void visitsEverySectionAndForm()
    {
        QStringList unvisited;
        const QVector<Visit> visits = allVisits();
        const auto visited = [&](const auto &isOf) { return std::any_of(visits.begin(), visits.end(), isOf); };
        for (const QString &section : WebWorker::sectionNames()) {
            if (!visited(
                    [&](const Visit &visit) { return visit.path.section('/', 2, 2).section('?', 0, 0) == section; }))
                unvisited.append("section " + section);
        }
        for (const QString &form : WebWorker::formNames()) {
            if (!visited([&](const Visit &visit) { return visit.fields["formName"] == form; }))
                unvisited.append("form " + form);
        }
        QVERIFY2(unvisited.isEmpty(),
                 qPrintable("tests/system/visits.h has no visit (step 6 of the guide) of the " + unvisited.join(", ")));
    }
};

QTEST_MAIN(TestHostileTexts)
#include "tst_hostiletexts.moc"
