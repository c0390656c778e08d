/*
 * Tests the request pages as different users see them. A test adds requests straight to the
 * database, lets a visitor get or post a page, and then compares what the HTML shows or what the
 * tables hold. The static helpers reduce a page to row ids and form values, so that a whole page
 * is checked by comparing short texts. The last test leaves the pages out and calls the worker
 * itself.
 */
#include "requestmail.h"
#include "sitefixture.h"

#include <QtTest>

using namespace Firm;

class TestPages : public QObject, SiteFixture
{
    Q_OBJECT

    static QString rowIds(const Response &page) { return page.captures("<tr id=\"(\\d+)\"").join(' '); }
    // Without a rest the path still ends in a slash, as in list/7/ for request 7.
    static QString pathOf(uint rid, const QString &rest = {})
    {
        return QString("%1/%2/%3").arg(list).arg(rid).arg(rest);
    }

    /// The value of an input, or of the selected option of a select.
    static QString valueOf(const Response &page, const QString &name)
    {
        // Neither [^>]* can leave the tag, so the value belongs to the input that has the name,
        // and it must stand after the name.
        const QString input = "name=\"" + name + "\"[^>]* value=\"([^\"]*)\"";
        // The lookahead stops the search at the end of this select, so a select without a selected
        // option does not borrow one from the next. Value and selected must stand in the same tag,
        // since [^>]* cannot pass its end.
        const QString option = "<select[^>]* name=\"" + name + "\"(?:(?!</select>).)*?value=\"([^\"]*)\"[^>]* selected";
        // A select goes before an input of the same name. "none" means that neither was found,
        // which keeps a missing field apart from one with an empty value.
        return (page.captures(option) + page.captures(input)).value(0, "none");
    }

    static QStringList valuesOf(const Response &page, const QStringList &names)
    {
        QStringList values;
        for (const QString &name : names)
            values.append(valueOf(page, name));
        return values;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so ids and counts in one row
    // do not depend on another.
    void init() { resetFixture(); }

    // The rights stand in the order in which the test notes them, because it compares one joined
    // text. An empty text means that nothing at all was granted.
    void grantsEachUserHisRights_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("rights");
        QTest::newRow("the person") << "e7"
                                    << "list read choices file edit S";
        QTest::newRow("a colleague") << "e8"
                                     << "";
        QTest::newRow("the supervisor") << "a1"
                                        << "list read choices file edit A D S";
        QTest::newRow("system") << "a0"
                                << "list read choices file edit A D S";
        QTest::newRow("who decides") << "a2"
                                     << "list read choices file edit A D S";
        QTest::newRow("who has her in view") << "a3"
                                             << "choices file edit";
        QTest::newRow("who decides but may not edit") << "a4"
                                                      << "list read choices A D S";
        QTest::newRow("a stranger") << "a5"
                                    << "";
    }

    /// On the requests of person 7. A page and its handler must agree.
    void grantsEachUserHisRights()
    {
        QFETCH(QString, who);
        Visitor visitor = user(who);
        // The path of the add page names no person, so the cookie carries the 7 that its form is
        // expected to show.
        visitor.cookies["personUid"] = "7";
        const uint rid = addRequest(db, "2024-03-20", "2024-03-20");
        QStringList granted;
        // Both checks passing gives the bare right, one alone gives "half of edit" or the like,
        // and none gives nothing. No row expects a half, so a page that opens while its handler
        // refuses fails the test and is named in the result.
        const auto note = [&](const QString &right, bool first, bool second) {
            if (first || second)
                granted.append(first == second ? right : "half of " + right);
        };
        // The error number stands in the body of a page, so the status alone does not tell whether
        // the page opened.
        const auto opens = [&](const QString &path) {
            const Response page = visitor.get(path);
            return page.status == 200 && !page.errorBox();
        };

        note("list", !rowIds(visitor.get(list)).isEmpty(),
             !rowIds(visitor.post(list, {{"formName", "requestsFilter"}, {"rUid", 7}, {"status", "-"}})).isEmpty());
        note("read", opens(pathOf(rid)), visitor.get(pathOf(rid)).contains("Hory"));
        note("choices", opens("/tovik/requests/inters/7"), opens("/tovik/requests/shifts/2024-03-20/7"));
        file(visitor);
        // Two requests are the one added above and the one that the visitor has just filed.
        note("file", valueOf(visitor.get("/tovik/requests/add"), "uid") == "7", db.count("requests") == 2);
        // Posting a person of one's own must not take a request over.
        const uint own = who == "e8" ? 8 : who == "a5" ? 9 : 7;
        file(visitor, {{"rid", rid}, {"uid", own}, {"reason", "More"}});
        note("edit", opens(pathOf(rid, "edit")), db.count("requests", "reason = 'More'") == 1);
        for (const QString letter : {"A", "D", "S"}) {
            // Puts all requests back to new, so that the decision before does not stand in the way
            // and a count of 1 can only come from this letter.
            db.exec("UPDATE requests SET status = 'N'");
            decide(visitor, rid, letter);
            note(letter, opens(pathOf(rid, letter)), db.count("requests", "status != 'N'") == 1);
        }
        QTEST(granted.join(' '), "rights");
    }

    void listsNewRequestsUntilAFilterIsPosted()
    {
        // The markup and the %1 in the reason must come out as plain text: escaped, and not filled
        // in as a placeholder.
        addRequest(db, "2024-03-20", "2024-03-20", {{"rid", 1}, {"reason", "<b>%1</b>"}});
        addRequest(db, "2024-03-21", "2024-03-21", {{"rid", 2}, {"status", "D"}});
        addRequest(db, "2024-03-22", "2024-03-22", {{"rid", 3}, {"uid", 8}});
        Visitor boss = site.admin(2);
        const Response filtered = boss.post(list, {{"formName", "requestsFilter"}, {"rUid", 7}, {"status", "-"}});
        // The status "-" lets the rejected request 2 through, while request 3 is left out because
        // it belongs to person 8.
        QCOMPARE(rowIds(filtered), "2 1");
        QCOMPARE(valuesOf(filtered, {"rUid", "status"}), (QStringList{"7", "-"}));
        QVERIFY(filtered.contains("<tr id=\"2\" style=\"color: #ffffff;background-color: #d16b04;\">"));
        QVERIFY(filtered.contains("<td>&lt;b&gt;%1&lt;/b&gt;</td>"));
        QVERIFY(!QImage::fromData(QByteArray::fromBase64(filtered.captures("base64,([^\"]*)").value(0).toLatin1()))
                     .isNull());
        // A plain get goes back to new requests of both persons, so the filter posted before has
        // not stuck.
        QCOMPARE(rowIds(boss.get(list)), "3 1");

        const Response own = site.employee(7).get(list);
        QCOMPARE(rowIds(own), "1");
        QVERIFY(filtered.contains("<td>Zamestnanec</td>") && !own.contains("Zamestnanec"));
    }

    void fillsTheForm()
    {
        Visitor employee = site.employee(7);
        const Response add = employee.get("/tovik/requests/add");
        QCOMPARE(valuesOf(add, {"url", "rid", "uid", "dateFrom", "dateTo", "timeTo"}),
                 (QStringList{"/tovik/requests/", "0", "7", "2024-03-14", "2024-03-14", "00:00"}));
        QCOMPARE(add.captures("value=\"(\\d+)\" data-type").join(' '), "1 2 3 4");

        // The stored numbers must come back as separate fields: type 17 as segment 1, shift 0x8002
        // as shift 2_0 with half 2, and the start as a day and 18:00.
        addRequest(db, "2024-03-20 18:00", "2024-03-20", {{"rid", 7}, {"type", 17}, {"shift", 0x8002}});
        const Response edit = employee.get(pathOf(7, "edit"));
        QCOMPARE(valuesOf(edit, {"rid", "status", "iid", "segment", "day1", "shift", "shiftHalf", "timeFrom"}),
                 (QStringList{"7", "N", "1", "1", "2024-03-20", "2_0", "2", "18:00"}));
        QVERIFY(edit.text().contains("Upraviť žiadanku #0007"));
        QVERIFY(edit.contains("id=\"statusSel\" disabled"));
        QVERIFY(site.admin(0).get(pathOf(7, "edit")).contains("id=\"statusSel\">"));
        QCOMPARE(employee.get(pathOf(8, "edit")).errorBox(), 404);
        QCOMPARE(employee.get(pathOf(8)).errorBox(), 404);
        // Posted values must not be shown as a stored request: it would name any administrator.
        QCOMPARE(employee.post(pathOf(0, "edit"), {{"uid", 7}, {"status", "A"}, {"aid", 5}}).errorBox(), 404);
    }

    void offersWhatTheStatusAllows()
    {
        Visitor employee = site.employee(7);
        Visitor boss = site.admin(2);
        const auto options = [&](Visitor &visitor, const char *status, const char *from) {
            const uint rid = addRequest(db, from, "2024-03-20", {{"status", status}});
            return visitor.get(pathOf(rid)).captures("/tovik/requests/\\d+/(\\w+)\">").join(' ');
        };
        QCOMPARE(options(employee, "N", "2024-03-20"), "edit s");
        QCOMPARE(options(employee, "A", "2024-03-20"), "s");
        // The approved request began on 13 March, a day before the date that a new form offers, so
        // the employee can no longer cancel it. The boss still can, as checked below.
        QCOMPARE(options(employee, "A", "2024-03-13"), "");
        QCOMPARE(options(boss, "N", "2024-03-20"), "edit a d s");
        QCOMPARE(options(boss, "A", "2024-03-13"), "s");
        QCOMPARE(options(boss, "D", "2024-03-20"), "");
    }

    void showsARequestWhosePersonAndTypeAreNoLongerOffered()
    {
        // Neither the person nor the type can be chosen for a new request after this, yet the
        // stored request must still show both.
        db.exec("UPDATE people SET status = 0 WHERE uid = 7");
        db.exec("UPDATE inters SET request = 0 WHERE iid = ?", {Leave});
        const uint rid =
            addRequest(db, "2024-03-20", "2024-03-20", {{"status", "D"}, {"aid", 2}, {"statement", "</textarea>"}});
        const Response page = site.supervisor().get(pathOf(rid));
        QCOMPARE(valuesOf(page, {"uid", "iid", "status", "admin"}), (QStringList{"7", "1", "D", "admin2"}));
        QVERIFY(page.contains("readonly>&lt;/textarea&gt;</textarea>"));
        QVERIFY(!page.contains("<form name=\"request\""));
    }

    void answersWithTheShiftsOfADay()
    {
        // Times count from the midnight of the planned day, so a leave at hour 30 is 06:00 on the
        // next morning.
        db.insert("plan", {{"uid", 7},
                           {"day", at("2024-03-21")},
                           {"shift", 255},
                           {"fond", hm(8)},
                           {"flexi_entry", hm(21)},
                           {"fixed_entry", hm(22)},
                           {"fixed_leave", hm(30)}});
        Visitor boss = site.admin(2);
        const auto shifts = [&](const QString &rest) { return boss.get("/tovik/requests/shifts/" + rest); };
        QCOMPARE(shifts("2024-03-20").captures("value=\"(\\w+)\"").join(' '), "1_0 2_0");
        QCOMPARE(shifts("2024-03-21").captures("<option value=(.*)</option>"),
                 QStringList{"\"255_0\">UD  ([21:00] 22:00 - 06:00) fond 08:00"});
        // The planned shift 255 is person 7's, so person 8 gets an ordinary shift for the same
        // day.
        QCOMPARE(shifts("2024-03-21/8").text(), "1. (22:00 - 06:00) fond 08:00");
        QCOMPARE(shifts("2024-03-21").header("Cache-Control"), "no-cache");
        QCOMPARE(site.supervisor().get("/tovik/requests/inters/0").status, 404);
    }

    void theWorkerMailsAndMeasuresOnItsOwn()
    {
        // Gives a second administrator an address, so that two mails are expected.
        db.exec("UPDATE admins SET mail = 'sees@example.org' WHERE aid = 3");
        site.worker->dbOpen();
        site.worker->sendRequestMail(MailRecipient::Admin, 5, MailAction::Created, {{"uid", 7}, {"iid", Leave}});
        QCOMPARE(db.rows("SELECT `from`, `to` FROM emails ORDER BY `to`"),
                 (QStringList{"eva@example.org|boss@example.org", "eva@example.org|sees@example.org"}));

        // Both are filled in by the call: a start at 08:00 and 27000 seconds, which is 7.5 hours.
        uint from = 0;
        uint duration = 0;
        QVERIFY(site.worker->calculateAllDayInter(7, at("2024-03-20"), Leave, from, duration, {}, nullptr, nullptr));
        QCOMPARE(qMakePair(from, duration), qMakePair(at("2024-03-20 08:00"), 27000u));
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
