/*
 * Tests how requests are parsed and answered, from HttpRequest alone up to whole pages of a site
 * with a single database. Visitors of the shared TestSite talk to one worker and keep their
 * cookies, so a later request shows what an earlier one left behind. Some tests send a request
 * just to make a user current and then call the worker's methods directly. init() runs before each
 * test and each data row, and the expected dates and rows build on its time and its person 7.
 */
#include "httprequest.h"
#include "testsite.h"

#include <QtTest>

class TestRouter : public QObject
{
    Q_OBJECT

    TestSite site;

    static QVariantMap options(const QString &language, const QString &url = "/tovik/options")
    {
        return {{"formName", "optionsForm"}, {"applyOpt", ""}, {"lng", language}, {"url", url}};
    }

    static QString title(const Response &page) { return page.captures("<title>(.*?)</title>").value(0); }

private slots:
    void init()
    {
        site.reset("2024-03-13 10:00");
        site.addPerson(7);
    }

    void takesARequestApart()
    {
        const HttpRequest request("POST", QUrl("http://inner:8080/tovik//a%20b/"),
                                  {"Cookie: a=1; b= x=y ; a=2", "X-Forwarded-Proto: https", "X-Odd: a: b",
                                   "X-Forwarded-Host: outer.example:1", "X-Forwarded-Port: 8443",
                                   "Content-Type: application/x-www-form-urlencoded"},
                                  "note=a+%3Cb%3E%C4%BE%3C/b%3E%3D%2B+<i&raw=1=2&bare&cut=x%00y");
        QCOMPARE(request.pathParts, (QStringList{"tovik", "a b"}));
        // X-Forwarded-Port overrides the port 1 that the forwarded host carries, and nothing of
        // the inner host and port remains.
        QCOMPARE(request.url.toString(QUrl::RemovePath), "https://outer.example:8443");
        // Without a port of its own, the proxy's name carries its port, or else the scheme's. An empty name is none.
        for (const auto &[host, address] :
             {std::pair{"outer.example:8443", "https://outer.example:8443"},
              std::pair{"outer.example", "https://outer.example"}, std::pair{"[::1]:8443", "https://[::1]:8443"},
              std::pair{"outer.example:443", "https://outer.example"}, std::pair{"", "https://inner:8080"}}) {
            const QStringList proxied{"X-Forwarded-Proto: https", QString("X-Forwarded-Host: %1").arg(host)};
            QCOMPARE(HttpRequest("GET", QUrl("http://inner:8080/tovik"), proxied, {}).url.toString(QUrl::RemovePath),
                     address);
        }
        // The later of two cookies with one name wins, and just the first '=' separates name from
        // value, so b keeps x=y.
        QCOMPARE(request.cookieMap, (QVariantMap{{"a", "2"}, {"b", "x=y"}}));
        QCOMPARE(request.headerMap["x-odd"], "a: b");
        const HttpRequest twice("GET", QUrl("http://inner/tovik"),
                                {"Cookie: a=1", "cookie: b=2; a=3", "Origin: http://inner", "Origin: http://inner"},
                                {});
        // Header names match in any letter case, and both Cookie lines feed one map in their
        // order, so a ends as 3.
        QCOMPARE(twice.cookieMap, (QVariantMap{{"a", "3"}, {"b", "2"}}));
        // As scripts send them, without blanks; a blank before '=' stays with the name.
        const HttpRequest bare("GET", QUrl("http://inner/tovik"), {"Cookie: lng=SK;token=t.1 ;b =2;"}, {});
        QCOMPARE(bare.cookieMap, (QVariantMap{{"lng", "SK"}, {"token", "t.1"}, {"b ", "2"}}));
        // Two Origin lines count as coming from elsewhere, although each names the host of the
        // request itself.
        QVERIFY(twice.comesFromElsewhere());
        // Encoded tags are decoded first and then removed, while an unclosed bracket stays. raw,
        // with a second '=', and bare, with none, are left out, and the zero byte in cut is
        // dropped.
        QCOMPARE(request.postData, (QVariantMap{{"note", "a ľ=+ <i"}, {"cut", "xy"}}));
        QCOMPARE(request.bracketedFields, QSet<QString>{"note"});
        const QStringList form{"Content-Type: application/x-www-form-urlencoded"};
        // The brackets of a are percent-encoded and d has just a closing one; c, with a literal
        // opening bracket, is the field that gets listed.
        QCOMPARE(HttpRequest("POST", QUrl("/"), form, "a=%3C%3E&b=1&a=2&c=x<y>&d=x>").bracketedFields,
                 QSet<QString>{"c"});

        const QStringList withCharset{"Content-Type: application/x-www-form-urlencoded; charset=UTF-8"};
        QVERIFY(HttpRequest("POST", QUrl("/"), withCharset, "a=1").postData.isEmpty());
    }

    /// A large value is decoded piece by piece, and what stands where one piece ends reads as in a small one.
    void readsALargeValueAsASmallOne_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("decoded");
        // Pairs of sent text and expected bytes: characters of two to four bytes, encoded and raw,
        // a zero byte within a character, bytes that form no character, and an escape cut short.
        // The literals are split before a letter such as b because C++ would read it as one more
        // hex digit.
        const QList<std::pair<const char *, QByteArray>> tails = {
            {"%C4%BE%E2%82%ACb", "\xC4\xBE\xE2\x82\xAC"
                                 "b"},
            {"\xC4\xBE\xF0\x9F\x98\x80"
             "b",
             "\xC4\xBE\xF0\x9F\x98\x80"
             "b"},
            {"x%00y+%2B", "xy +"},
            {"%E2%00%82%AC", "\xE2\x82\xAC"},
            {"%C4a%C4", "\xC4"
                        "a\xC4"},
            {"%4", "%4"},
        };
        // Wherever the end of the first piece falls within the tail.
        constexpr int piece = 64 * 1024;
        for (const auto &[tail, decoded] : tails) {
            for (int before = 1; before <= 4; ++before) {
                // For before = 2 there are 65534 letters in front, so a piece of 65536 bytes ends
                // after the '%C' of '%C4'.
                const QByteArray leading(piece - before, 'a');
                QTest::addRow("%s after %d", tail, piece - before) << leading + tail << leading + decoded;
            }
        }
    }

    void readsALargeValueAsASmallOne()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, decoded);
        const HttpRequest request("POST", QUrl("/"), {"Content-Type: application/x-www-form-urlencoded"},
                                  "v=" + encoded + "&w=1");
        QCOMPARE(request.field("v"), QString::fromUtf8(decoded));
        QCOMPARE(request.field("w"), "1");
    }

    void routes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString home = "Hlavná stránka";
        QTest::newRow("root") << "/" << 200 << "Vyberte si z ponuky" << home;
        QTest::newRow("home") << "/tovik" << 200 << "Zápis dochádzky" << home;
        QTest::newRow("unknown part") << "/abc" << 404 << "Požadovaná stránka 'abc' nebola nájdená!" << home;
        // %25 and %23 decode to '%' and '#', so the part contains '%1' and '[#scripts#]'. Both
        // have to come out as plain text, neither filled in as a placeholder nor taken for markup.
        QTest::newRow("unknown part of markup")
            << "/<b>%251[%23scripts%23]" << 404 << "stránka '<b>%1[#scripts#]' nebola" << home;
        QTest::newRow("unknown section") << "/tovik/xyz" << 200 << "Tovik Web is alive! Version: 2.45.3"
                                         << "";
        QTest::newRow("tenant without tenants") << "/zir/acme/tovik" << 404 << "Database schema not found!"
                                                << "Chyba 404";
    }

    void routes()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        const Response page = site.employee(7).get(path);
        QTEST(page.status, "status");
        QVERIFY2(page.text().contains(text), qPrintable(page.text()));
        QFETCH(QString, title);
        // Comparing the whole list also proves that the page has exactly one title. An empty title
        // in the data stands for the bare 'Tovik Web'.
        QCOMPARE(page.captures("<title>(.*?)</title>"),
                 QStringList(title.isEmpty() ? "Tovik Web" : "Tovik Web - " + title));
    }

    void menuFollowsTheKindOfLoginAndThePath()
    {
        const auto menu = [this](Visitor user, const QStringList &path) {
            // This request makes the user current in the worker, and its answer is not looked at.
            // The menu is then built straight from the given path.
            user.get("/tovik/password");
            site.worker->buildMenuLinks(path);
            Response page;
            page.body = site.worker->htmlMainMenu().toString().toUtf8();
            return page.captures("href=\"/tovik/(.*?)\"").join(' ') + " | "
                   + page.captures("href=\"/tovik/([^\"]*)\" class=\"is-active").join(' ');
        };
        QCOMPARE(menu(site.employee(7), {"tovik", "attendance", "write"}),
                 "attendance/read attendance/write requests catering/0 | attendance/write");
        QCOMPARE(menu(site.supervisor(), {"tovik", "plan"}), "attendance/read requests plan catering/0 | plan");
    }

    void administratorSeesOnlyHisOwnPeople()
    {
        site.addPerson(8);
        site.addPerson(18);
        site.addPerson(19, {{"status", 0}});
        site.addAdmin(2, {18, 19});
        // With request 0, person 8 is assigned without the right that checkCurAdminUid() asks for
        // when its second argument is true.
        site.db.insert("admins_people", {{"aid", 2}, {"uid", 8}, {"request", 0}});

        site.admin(2).get("/tovik/password");
        QVERIFY(site.worker->checkCurAdminUid(18, true));
        QVERIFY(site.worker->checkCurAdminUid(8, false));
        QVERIFY(!site.worker->checkCurAdminUid(8, true));
        // 1 was not added here, 7 is not assigned to this administrator, and 19 is assigned but
        // has status 0.
        for (const uint stranger : {1, 7, 19})
            QVERIFY(!site.worker->checkCurAdminUid(stranger, false));

        site.supervisor().get("/tovik/password");
        QVERIFY(site.worker->checkCurAdminUid(7, true));
        site.employee(7).get("/tovik/password");
        QVERIFY(!site.worker->checkCurAdminUid(7, false));
    }

    void visitorsLanguage_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("title");
        QTest::newRow("browser") << "Accept-Language: de-AT,de;q=0.9"
                                 << "Tovik Web - Anmeldung";
        QTest::newRow("single code") << "Accept-Language: de"
                                     << "Tovik Web - Login";
        QTest::newRow("no such catalogue") << "Accept-Language: fr-FR,fr;q=0.9"
                                           << "Tovik Web - Login";
        QTest::newRow("cookie") << "Cookie: lng=sk"
                                << "Tovik Web - prihlásenie";
    }

    void visitorsLanguage()
    {
        QFETCH(QString, header);
        // The Slovak visitor goes first on the same worker, so a language kept from one request to
        // the next would show up in the second visitor's title.
        Visitor earlier = site.visitor();
        earlier.headers = QStringList{"Accept-Language: sk-SK,sk;q=0.9"};
        earlier.get("/");

        Visitor visitor = site.visitor();
        visitor.headers = QStringList{header};
        QTEST(title(visitor.get("/")), "title");
    }

    void optionsApplyAtOnceAndOnlyKnownLanguagesAreStored()
    {
        Visitor user = site.employee(7);
        QVariantMap form = options("DE", "/tovik/password");
        form["cbOptSec"] = "on";
        // The answer is already the page named by url, in the new language, so the choice takes
        // effect within the same request.
        Response page = user.post("/tovik/options", form);
        QCOMPARE(title(page), "Tovik Web - Passwort ändern");
        QCOMPARE(page.messages(), QStringList{"info: Die Einstellungen wurden geändert"});
        QCOMPARE(user.cookies["cbOptSec"], "on");

        // Put into a cookie header as it is, the semicolon would end the value and start an
        // attribute. The language is refused, while the missing cbOptSec still counts as unchecked
        // and turns the seconds off.
        page = user.post("/tovik/options", options("x; Domain=evil"));
        QCOMPARE(page.messages().value(0), "warning: Die Spracheinstellung konnte nicht gespeichert werden!");
        QVERIFY(!page.contains("name=\"cbOptSec\" checked"));
        QCOMPARE(user.cookies["cbOptSec"], "off");
        QCOMPARE(user.cookies["lng"], "DE");
        QCOMPARE(site.db.value("SELECT lng FROM people"), "DE");
    }

    void optionsReportOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("messages");
        const QString refused = "warning: Nastavenie jazyka sa nepodarilo uložiť!";
        QTest::newRow("both applied") << "off"
                                      << "on"
                                      << "SK" << QStringList{"info: Nastavenia boli zmenené"};
        QTest::newRow("no language, seconds kept") << "on"
                                                   << "on"
                                                   << "" << QStringList{"info: Nastavenia boli zmenené"};
        // A refused language alone leaves just the warning. A second message follows when the
        // seconds changed as well, as in the next row.
        QTest::newRow("unknown language, seconds kept") << "on"
                                                        << "on"
                                                        << "XX" << QStringList{refused};
        QTest::newRow("unknown language, seconds changed")
            << "on"
            << "off"
            << "XX" << QStringList{refused, "info: Zobrazenie sekúnd bolo zmenené"};
    }

    void optionsReportOnlyWhatChanged()
    {
        QFETCH(QString, before);
        QFETCH(QString, seconds);
        QFETCH(QString, language);
        Visitor user = site.employee(7);
        user.cookies["cbOptSec"] = before;
        QVariantMap form = options(language);
        form["cbOptSec"] = seconds;
        QTEST(user.post("/tovik/options", form).messages(), "messages");
        QCOMPARE(user.cookies["cbOptSec"], seconds);
    }

    void refusesAFormOfCountlessFields_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("status");
        QTest::newRow("as many as may be") << 5000 << 200;
        QTest::newRow("one more") << 5001 << 413;
    }

    void refusesAFormOfCountlessFields()
    {
        QFETCH(int, fields);
        QFETCH(int, status);
        QVariantMap form = options("DE");
        // The options bring four fields of their own, so for 5000 the loop adds k0 to k4995. It
        // tests the size of the form, not i, to hit the total exactly.
        for (int i = 0; form.size() < fields; ++i)
            form.insert(QString("k%1").arg(i), 1);
        const QVariant before = site.db.value("SELECT lng FROM people");

        const Response page = site.employee(7).post("/tovik/options", form);
        QCOMPARE(page.status, status);
        if (status == 413) {
            QCOMPARE(page.messages(), QStringList{"danger: Formulár má priveľa polí, a preto nebol spracovaný."});
            QCOMPARE(site.db.value("SELECT lng FROM people"), before);
        } else {
            QCOMPARE(site.db.value("SELECT lng FROM people"), "DE");
        }
    }

    void optionsFormStaysOnTheSite()
    {
        Visitor user = site.employee(7);
        const auto targets = [&](const QString &path) {
            return user.get(path).captures("(?:action|name=\"url\" value)=\"(.*?)\"").join(' ');
        };
        QCOMPARE(targets("/tovik/options?redir=tovik%2Fplan"), "/tovik/plan /tovik/plan");
        // With a slash put in front, each of these would begin like '//evil', since browsers read
        // a backslash as a slash and drop a tab. That would name another host, so the form falls
        // back to its own address.
        for (const QString redir : {"/evil", "%5Cevil", "%09/evil"})
            QCOMPARE(targets("/tovik/options?redir=" + redir), "/tovik/options /tovik/options");
        QCOMPARE(targets("/%5Cevil/options"), "/tovik/options /%5Cevil/options");

        // The settings link leads back to the page it was on, a path of any characters too.
        const QString settings =
            user.get("/tovik/a%23b%20%C3%A1").captures("href=\"(/tovik/options\\?redir=.*?)\"").value(0);
        QCOMPARE(settings, "/tovik/options?redir=tovik/a%23b%20%C3%A1");
        QCOMPARE(targets(settings), "/tovik/a%23b%20%C3%A1 /tovik/a%23b%20%C3%A1");
    }

    void monthList_data()
    {
        QTest::addColumn<QString>("firstDay");
        QTest::addColumn<int>("plusMonths");
        QTest::addColumn<QString>("months");
        // The time is set to 2024-03-13. With one month added, the list runs from April back to
        // December 2023, the month of the first record, and the brackets mark the selected entry.
        QTest::newRow("over New Year") << "2023-12-15" << 1 << "04 [03] 02 01 12";
        QTest::newRow("this month only") << "2024-03-31" << 0 << "[03]";
        // March lies before the first record, so the list ends with April, and April is selected
        // instead.
        QTest::newRow("begins next month") << "2024-04-02" << 2 << "05 [04]";
        // A first record later than the last month listed is disregarded, and the list begins with
        // the current month.
        QTest::newRow("begins beyond the list") << "2031-01-01" << 1 << "04 [03]";
    }

    void monthList()
    {
        QFETCH(QString, firstDay);
        QFETCH(int, plusMonths);
        site.db.insert("atten", {{"uid", 7}, {"date", at(firstDay)}});
        site.db.setVar("attenPlusMonths", plusMonths);
        site.employee(7).post("/tovik/password", {{"monthIdx", 99}});

        QString form = site.worker->htmlMonthForm(0, 0).toString();
        // An entry 'selected>03 / 2024' becomes '>[03]', and the button's text goes too, so that
        // just the months remain.
        form.replace(QRegularExpression("selected>(\\d+)"), ">[\\1]").remove(QRegularExpression(" / \\d{4}|Potvrdiť"));
        QTEST(visibleText(form), "months");
    }

    void everyRequestKeepsTheWebTerminalAlive()
    {
        const QString select = "SELECT mac, name, type, status, online FROM term";
        const QString row = "T:O:V:I:K:W:E:B|Tovik Web|WEB|1|%1";
        site.visitor().get("/");
        QCOMPARE(site.db.rows(select), QStringList{row.arg(at("2024-03-13 10:00"))});

        // With the status off and the clock moved on by five minutes, the next request has to
        // switch the same row back on and renew its time, without adding a second one.
        site.db.exec("UPDATE term SET status = 0");
        Clock::fix(moment("2024-03-13 10:05"));
        site.visitor().get("/");
        QCOMPARE(site.db.rows(select), QStringList{row.arg(at("2024-03-13 10:05"))});
    }

    void connectionIsClosedOnEveryWayOut()
    {
        const QString name = QString("ORVEL.%1.WEB").arg(site.db.name());
        Visitor user = site.employee(7);
        // The false matters: by default database() opens a closed connection, and the check would
        // itself undo what it looks for.
        QVERIFY(!QSqlDatabase::database(name, false).isOpen());
        for (const char *path : {"/tovik", "/zir/none", "/tovik/logout"}) {
            user.get(path);
            // An unknown name gives an invalid connection that is not open either, so contains()
            // has to confirm that this one exists.
            QVERIFY(QSqlDatabase::contains(name) && !QSqlDatabase::database(name, false).isOpen());
        }
    }
};

QTEST_MAIN(TestRouter)
#include "tst_router.moc"
