/*
 * Tests logging in and out, the blocking after failures, and the change of a password, through the
 * site's own pages and against a database. Each test starts from a freshly reset site at a fixed
 * time, with the employees 7 and 8 and the administrator 2. Each Visitor keeps its own cookies and
 * so acts as a browser of its own, while all of them share one site; several tests interleave two
 * visitors to show that nothing passes from one login to another. Time passes only when a test
 * moves the clock.
 */
#include "testsite.h"

#include <QtTest>

namespace {

// The same words for an unknown login, a wrong password and an inactive account, so the answer
// doesn't tell which of them it was.
const QStringList wrongLogin{"danger: The login details are incorrect!"};
const QStringList blocked{"danger: Too many failed login attempts - access is blocked for 15 min!"};

// At file level because a message handler is a plain function pointer, and the lambda that fills
// this list can't capture anything.
QStringList logLines;

} // namespace

class TestLogins : public QObject
{
    Q_OBJECT

    TestSite site;

private slots:
    // Runs before each data row as well, so passwords, blocks and cookies of one row don't reach
    // the next.
    void init()
    {
        site.reset("2024-03-13 10:00");
        site.addPerson(7);
        site.addPerson(8);
        site.addAdmin(2, {7}, {{"login", "boss"}, {"mail", "boss@firm.example"}, {"name", "Ján"}});
    }

    // An empty user means that the login must be refused.
    void logsIn_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("withoutPass");
        QTest::addColumn<QString>("user");
        QTest::newRow("employee") << "1007"
                                  << "secret" << false << "Eva Nagy7";
        // Spaces around the login are ignored, whereas the row "wrong password" shows that a space
        // after the password counts.
        QTest::newRow("administrator") << " boss "
                                       << "secret" << false << "Ján (boss)";
        QTest::newRow("by e-mail") << "boss@firm.example"
                                   << "secret" << false << "Ján (boss)";
        QTest::newRow("system with id 0") << "system"
                                          << "secret" << false << "System";
        QTest::newRow("wrong password") << "1007"
                                        << "secret " << false << "";
        QTest::newRow("injection") << "boss' -- "
                                   << "x" << false << "";
        QTest::newRow("no password, option off") << "1009"
                                                 << "" << false << "";
        QTest::newRow("no password, option on") << "1009"
                                                << "" << true << "Eva Nagy9";
        // The option lets in only those who have no password set; leaving the field empty doesn't
        // get round an existing one.
        QTest::newRow("has a password, option on") << "1007"
                                                   << "" << true << "";
        QTest::newRow("administrator without password") << "admin3"
                                                        << "" << true << "";
        QTest::newRow("inactive administrator") << "admin4"
                                                << "secret" << false << "";
        // 257 is 1 modulo 256, so the id would turn into 1 if it were ever cut to eight bits.
        QTest::newRow("id that would pass for the supervisor's") << "admin257"
                                                                 << "secret" << false << "";
    }

    void logsIn()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, withoutPass);
        QFETCH(QString, user);
        site.db.setVar("webLoginWithoutPass", withoutPass);
        site.addPerson(9, {{"authstr", ""}});
        site.addAdmin(3, {}, {{"pass", ""}});
        site.addAdmin(4, {}, {{"status", 0}});
        site.addAdmin(5, {}, {{"login", "System"}});
        // Gives "System" the id 0, a value that code can easily mistake for nobody; the row for it
        // expects a normal login.
        site.db.exec("UPDATE admins SET aid = 0 WHERE aid = 5");
        site.addAdmin(257, {});

        Visitor visitor = site.visitor();
        const Response answer = visitor.logIn(login, password);
        // A second request tells whether the login really took hold: without a session, this
        // address shows the login page instead.
        const Response home = visitor.get("/tovik/password");
        if (user.isEmpty()) {
            QCOMPARE(answer.messages(), wrongLogin);
            QVERIFY(home.isLoginPage());
        } else {
            QCOMPARE(answer.location(), "/tovik");
            QVERIFY(home.text().contains("Prihlásený: " + user));
        }
    }

    void returnsOnlyToPagesOfTheSite_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("location");
        QTest::newRow("page") << "%2Ftovik%2Fplan"
                              << "/tovik/plan";
        // Decoded, these include "/\evil" and a tab between two slashes. Browsers read a backslash
        // as a slash and drop tabs, so both would lead to another host, just as "//evil" does. The
        // login and logout pages are no place to return to either.
        for (const char *wanted :
             {"", "//evil", "/%5Cevil", "/%09/evil", "http://evil", "/tovik/login", "/tovik/logout"})
            QTest::newRow(wanted) << wanted << "/tovik";
    }

    void returnsOnlyToPagesOfTheSite()
    {
        QFETCH(QString, wanted);
        const QVariantMap form{{"loginID", 1007}, {"loginPwd", "secret"}, {"wasLogin", "ok"}};
        // The wanted page goes into the address as it stands, so the rows have to be
        // percent-encoded already.
        QTEST(site.visitor().post("/tovik/login?r=" + wanted, form).location(), "location");
    }

    void remembersTheWantedPageOverAWrongPassword()
    {
        Visitor visitor = site.visitor();
        // Not logged in, the visitor gets the login form here, and its action carries the wanted
        // page.
        Response page = visitor.get("/tovik/requests/add");
        for (const char *password : {"wrong", "secret"}) {
            // Read anew from each answer, so the second round uses the form that came back after
            // the wrong password. The page must therefore survive the failure too.
            const QString action = page.captures("action=\"(.*?)\"").value(0);
            page = visitor.post(action, {{"loginID", 1007}, {"loginPwd", password}, {"wasLogin", "ok"}});
        }
        QCOMPARE(page.location(), "/tovik/requests/add");
    }

    void tokenIsRandomAndEndsAfterTenHours()
    {
        Visitor user = site.visitor();
        const QString cookies = user.logIn(1007, "secret").headers.values("set-cookie").join('\n');
        // The token is 64 hexadecimal digits, and 36000 seconds are the ten hours.
        QVERIFY(
            cookies.contains(QRegularExpression("token=[0-9a-f]{64}; Path=/; Max-Age=36000; HttpOnly; SameSite=Lax")));
        // Two logins of the same employee at the same fixed time still get different tokens.
        QVERIFY(site.employee(7).cookies["token"] != user.cookies["token"]);

        // Logged in at 10:00:00, the token holds through 19:59:59 and is over at 20:00:00 sharp.
        // The request in the last second doesn't prolong it.
        Clock::fix(moment("2024-03-13 19:59:59"));
        QVERIFY(!user.get("/tovik").isLoginPage());
        Clock::fix(moment("2024-03-13 20:00:00"));
        QVERIFY(user.get("/tovik").isLoginPage());
    }

    void logoutEndsTheTokenOnTheServer()
    {
        Visitor user = site.employee(7);
        // The copy takes the cookies along and keeps its token when the original loses its own. It
        // is turned away only if the token was ended on the server.
        Visitor thief = user;
        QCOMPARE(user.get("/tovik/logout").location(), "/tovik/login");
        QVERIFY(!user.cookies.contains("token"));
        QVERIFY(thief.get("/tovik").isLoginPage());
    }

    void threeFailuresBlockAnAccountHoweverItIsSpelt_data()
    {
        QTest::addColumn<QStringList>("spellings");
        // All three read as the number 1007.
        QTest::newRow("employee") << QStringList{"1007", "01007", "+1007"};
        // The database compares without regard to case and accents, and the e-mail address belongs
        // to the same account.
        QTest::newRow("administrator") << QStringList{"BOSS", "bóss", "boss@firm.example"};
    }

    void threeFailuresBlockAnAccountHoweverItIsSpelt()
    {
        QFETCH(QStringList, spellings);
        // Each attempt comes from a new visitor, so the failures must be counted by account and
        // not by cookie. The third one still gets the usual message.
        for (const QString &login : spellings)
            QCOMPARE(site.visitor().logIn(login, "wrong").messages(), wrongLogin);

        // After exactly 15 minutes the block still holds, even for the right password, while the
        // account 1008 is not touched. One second later the login works, so the refused attempt in
        // between didn't prolong the block.
        Clock::fix(moment("2024-03-13 10:15:00"));
        QCOMPARE(site.visitor().logIn(spellings[0], "secret").messages(), blocked);
        QCOMPARE(site.visitor().logIn(1008, "secret").status, 302);
        Clock::fix(moment("2024-03-13 10:15:01"));
        QCOMPARE(site.visitor().logIn(spellings[0], "secret").status, 302);
    }

    void endOfEmploymentIsToldOnTheLoginPageToThatUserOnly()
    {
        // Employment ends at the very moment the clock is fixed to, which already counts as ended.
        site.addPerson(9, {{"end", at("2024-03-13 10:00")}});
        Visitor user = site.employee(9);
        QCOMPARE(user.get("/tovik").location(), "/tovik/login");
        // Asked before the user fetches his message, to show that it isn't given to whoever opens
        // the login page first. The two checks that follow show it once and then no more.
        QCOMPARE(site.visitor().get("/tovik/login").messages(), QStringList());
        QCOMPARE(user.get("/tovik/login").messages(), QStringList{"warning: Mimo pracovný pomer!"});
        QCOMPARE(user.get("/tovik/login").messages(), QStringList());
    }

    void deactivatedAdministratorIsLoggedOutButNotByADatabaseError()
    {
        Visitor boss = site.admin(2);
        // Without its table, each query on the administrators fails, which must not be taken for
        // an administrator who no longer exists.
        site.db.exec("RENAME TABLE admins TO away");
        const Response duringFailure = boss.get("/tovik/password");
        // Comes before the checks, since a failed QCOMPARE leaves the test at once and the table
        // would stay renamed.
        site.db.exec("RENAME TABLE away TO admins");
        QCOMPARE(duringFailure.errorBox(), 503);
        // The same cookie works again, so the failure didn't end the login.
        QCOMPARE(boss.get("/tovik/password").errorBox(), 0);

        site.db.exec("UPDATE admins SET status = 0 WHERE aid = 2");
        QCOMPARE(boss.get("/tovik/password").location(), "/tovik/login");
        QVERIFY(boss.get("/tovik").isLoginPage());
    }

    void anEmployeeIsNotLoggedOutByADatabaseError()
    {
        Visitor employee = site.employee(7);
        // Its message waits for the next page.
        QCOMPARE(employee
                     .post("/tovik/password",
                           {{"oldPass", "secret"}, {"newPass", "new"}, {"newPass2", "new"}, {"changePass", "ok"}})
                     .location(),
                 "/tovik");
        // Done while a message is waiting, so the failure meets a login that has something stored
        // for its next page.
        site.db.exec("RENAME TABLE people TO away");
        const Response duringFailure = employee.get("/tovik/password");
        site.db.exec("RENAME TABLE away TO people");
        QCOMPARE(duringFailure.status, 503);
        QCOMPARE(duringFailure.location(), "");
        // Looks for the error among the messages rather than comparing the whole list, as the
        // waiting message may be shown with it.
        QVERIFY(duringFailure.messages().contains("danger: Nepodarilo sa načítať údaje z databázy!"));
        const Response after = employee.get("/tovik/password");
        QCOMPARE(after.status, 200);
        QVERIFY(after.contains("name=\"changePass\""));
    }

    void whatALoginLeavesInTheWorkerIsItsOwn()
    {
        // Lets the catering show two weeks, so that the fifth day ahead can be opened.
        site.db.setVar("cat_shownWeeks", 2);
        // Picks the day and month out of the page's heading, for example "14. 03".
        const auto shownDay = [](Visitor &user) {
            return user.get("/tovik/catering").captures("page-description\">[^<]*(\\d\\d\\. \\d\\d)\\.").value(0);
        };
        Visitor first = site.employee(7);
        Visitor second = site.employee(8);
        // Choosing day 5 is remembered for the first login: 13 + 5 gives 18 March. The second one,
        // asked in between, still gets the next day, 14 March.
        first.get("/tovik/catering/5");
        QCOMPARE(shownDay(second), "14. 03");
        QCOMPARE(shownDay(first), "18. 03");
    }

    void changesThePassword_data()
    {
        QTest::addColumn<QString>("login");
        QTest::newRow("employee") << "1007";
        QTest::newRow("administrator") << "boss";
    }

    void changesThePassword()
    {
        QFETCH(QString, login);
        Visitor user = site.visitor();
        user.logIn(login, "secret");
        // The order of the calls below matters: the three refused changes must leave "secret" in
        // force, or the fourth could not succeed.
        const auto change = [&](const char *old, const char *first, const char *second) {
            return user.post("/tovik/password",
                             {{"oldPass", old}, {"newPass", first}, {"newPass2", second}, {"changePass", "ok"}});
        };
        QCOMPARE(change("", "a", "a").messages(), QStringList{"danger: Všetky 3 údaje sú povinné!"});
        // The two entries of the new password are compared with regard to case.
        QCOMPARE(change("secret", "a", "A").messages(), QStringList{"danger: Nové heslá sa nezhodujú!"});
        QCOMPARE(change("secret ", "a", "a").messages(), QStringList{"danger: Staré heslo nieje správne!"});
        // A quote and a backslash have to reach the database unharmed; the login at the end proves
        // it with the same text.
        QCOMPARE(change("secret", "n'e\\w", "n'e\\w").location(), "/tovik");

        // The message waits for its own login.
        QCOMPARE(site.employee(8).get("/tovik").messages(), QStringList());
        // Still there although another login has loaded a page meanwhile.
        QVERIFY(user.get("/tovik").messages().value(0).startsWith("success: Heslo bolo úspešne zmenené"));
        QCOMPARE(site.visitor().logIn(login, "secret").messages(), wrongLogin);
        QCOMPARE(site.visitor().logIn(login, "n'e\\w").status, 302);
    }

    void storesANewPasswordAsTypedOrNotAtAll_data()
    {
        // Refused is an opening bracket with a closing one somewhere after it; either of them
        // alone is stored.
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a tag within") << "ab<cdefgh>" << false;
        QTest::newRow("all a tag") << "<secret>" << false;
        QTest::newRow("a pair") << "x<5-y>3" << false;
        QTest::newRow("an opening bracket") << "a<b2-cd9e" << true;
        QTest::newRow("a closing bracket") << "y>3" << true;
        QTest::newRow("none") << "ab cdefgh" << true;
    }

    void storesANewPasswordAsTypedOrNotAtAll()
    {
        QFETCH(QString, password);
        QFETCH(bool, stored);
        // Kept to show afterwards that a refused change didn't touch the stored value.
        const QVariant before = site.db.value("SELECT authstr FROM people WHERE uid = 7");
        Visitor user = site.visitor();
        user.logIn("1007", "secret");
        const Response answer =
            user.post("/tovik/password",
                      {{"oldPass", "secret"}, {"newPass", password}, {"newPass2", password}, {"changePass", "ok"}});

        // Only a successful change redirects; a refused one answers with the page itself and its
        // message.
        QCOMPARE(answer.location(), stored ? "/tovik" : "");
        if (!stored) {
            QCOMPARE(answer.messages(),
                     QStringList{"danger: Znaky \"<\" a \">\" tu nie je možné použiť, a preto nebolo nič uložené."});
        }
        QCOMPARE(site.db.value("SELECT authstr FROM people WHERE uid = 7") == before, !stored);
        // Whichever way it went, exactly the password that should now be valid is tried: the typed
        // one if stored, else the old one.
        QCOMPARE(site.visitor().logIn("1007", stored ? password : "secret").status, 302);
    }

    /// Set when the login stripped everything between "<" and ">" before it was stored.
    void aPasswordSetBeforeStillWorks()
    {
        // "ab" is what remains of "ab<cdefgh>" without the part in brackets. The full text must
        // still be accepted, both at the login and as the old password of a change.
        site.db.exec("UPDATE people SET authstr = PASSWORD('ab') WHERE uid = 7");
        Visitor user = site.visitor();
        QCOMPARE(user.logIn("1007", "ab<cdefgh>").status, 302);
        QCOMPARE(user.post("/tovik/password",
                           {{"oldPass", "ab<cdefgh>"}, {"newPass", "new"}, {"newPass2", "new"}, {"changePass", "ok"}})
                     .location(),
                 "/tovik");
        QCOMPARE(site.visitor().logIn("1007", "new").status, 302);
    }

    void anAdministratorChangesNothingOfANamesake()
    {
        // To the database, both have the same login.
        site.addAdmin(3, {}, {{"login", "Bóss"}});
        // A password of his own makes it visible which of the two rows a check or an update has
        // hit.
        site.db.exec("UPDATE admins SET pass = PASSWORD('his own') WHERE aid = 3");
        const QStringList namesake = site.db.rows("SELECT * FROM admins WHERE aid = 3");

        Visitor boss = site.visitor();
        boss.logIn("boss", "secret");
        const auto change = [&](const char *old) {
            return boss.post("/tovik/password",
                             {{"oldPass", old}, {"newPass", "new"}, {"newPass2", "new"}, {"changePass", "ok"}});
        };
        // The namesake's password must not pass as the old one, or the row was looked up by login
        // alone.
        QCOMPARE(change("his own").messages(), QStringList{"danger: Staré heslo nieje správne!"});
        QCOMPARE(change("secret").location(), "/tovik");
        boss.post("/tovik/options", {{"formName", "optionsForm"}, {"applyOpt", ""}, {"lng", "DE"}});
        // Compares the whole row after both a new password and new options; the count below shows
        // that the changes went to administrator 2.
        QCOMPARE(site.db.rows("SELECT * FROM admins WHERE aid = 3"), namesake);
        QCOMPARE(site.db.count("admins", "aid = 2 AND lng = 'DE' AND pass = PASSWORD('new')"), 1);
    }

    void secretsStayOutOfTheLog()
    {
        // Raises the amount logged, as the headers and fields have to be written out for the test
        // to mean anything.
        site.worker->setDebugLevel(3);
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &line) { logLines.append(line); });
        // Even a refused password must not be logged; it contains "secret", so the one filter
        // below finds it as well.
        site.visitor().logIn("boss", "secret but wrong");
        Visitor user = site.employee(7);
        // Password fields are sent here with a form and to an address they don't belong to, so
        // hiding them must not depend on the page.
        user.post("/tovik/options", {{"formName", "optionsForm"}, {"applyOpt", ""}, {"oldPass", "secret"}});
        user.post("/tovik",
                  {{"oldPass", "secret"}, {"newPass", "secret2"}, {"newPass2", "secret2"}, {"changePass", 1}});
        // Level and handler are put back before the checks, because a failed one leaves the test
        // at once.
        site.worker->setDebugLevel(0);
        qInstallMessageHandler(previous);

        // Makes sure that something was logged at all; on an empty log the two checks below would
        // pass without proving anything.
        QVERIFY(!logLines.filter("headerMap:").isEmpty());
        QCOMPARE(logLines.filter("secret"), QStringList());
        QCOMPARE(logLines.filter(user.cookies["token"]), QStringList());
    }
};

QTEST_MAIN(TestLogins)
#include "tst_logins.moc"
