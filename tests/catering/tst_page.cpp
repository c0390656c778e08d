/*
 * Requests the ordering page as an employee or administrator and compares pieces of the returned
 * HTML with what the database should make it show. The helpers cut those pieces out by regular
 * expressions, so they depend on the markup and on the order of its attributes. A visitor's choice
 * of day, branch and person holds for his later requests; tests of such a sequence therefore keep
 * one Visitor. The number in the path counts days from the fixture's today, 11 March 2024, so /2
 * is 13 March.
 */
#include "canteen.h"

#include <QtTest>

namespace {

QStringList cards(const Response &page)
{
    return page.captures("</i>Stredisko: (.*?)</button>");
}

QString action(const Response &page)
{
    // All matches are joined, so a page with two action fields would give two words and equal
    // neither "save" nor "delete".
    return page.captures("name=\"action\" value=\"(\\w+)\"").join(',');
}

// Gives the person and the date with runs of white space reduced to single spaces, or an empty
// text if the page has no heading.
QString heading(const Response &page)
{
    return page.captures("Objednávanie stravy:(.*?)<").value(0).simplified();
}

QStringList branchOptions(const Response &page)
{
    static const QRegularExpression option(">([^<>]*)</option>");
    QStringList texts;
    // Narrowed to the one list first, because the list of people has options too.
    const QString select = page.captures("id=\"branchSel\"(.*?)</select>").value(0);
    for (auto match = option.globalMatch(select); match.hasNext();)
        texts.append(match.next().captured(1));
    return texts;
}

Response select(Visitor &user, uint branch, uint person)
{
    // The answer is the page as it looks after the choice, which may differ from what was posted.
    return user.post("/tovik/catering/2", {{"formName", "selectForm"}, {"branchId", branch}, {"personUid", person}});
}

} // namespace

class TestCateringPage : public QObject
{
    Q_OBJECT

    Canteen site;

private slots:
    void init() { site.open(); }

    void showsThePersonsMenusBySegment()
    {
        site.db.insert("brape", {{"uid", 7}, {"bid", Canteen::Office}, {"since", 100}});
        site.offer(1, Canteen::Soup, {{"bid", Canteen::Office}, {"segmentID", Canteen::Dinner}});
        // The positions run against the ids, so within lunch item 3 has to come before item 2.
        site.offer(2, Canteen::MainDish, {{"bid", Canteen::Office}, {"position", 2}});
        site.offer(3, Canteen::Soup, {{"bid", Canteen::Office}, {"position", 1}});
        // An item with neither branch nor segment lands in the common menu under an empty title.
        site.offer(4, Canteen::Soup, {{"segmentID", QVariant()}});
        // This item and the next two must not appear: one belongs to another branch, one is
        // withdrawn and one is for another day.
        site.offer(5, Canteen::Soup, {{"bid", Canteen::Plant}});
        site.offer(6, Canteen::Soup, {{"locked", 0}});
        site.offer(7, Canteen::Soup, {{"date", "2024-03-14"}});
        // Another person's order must change neither the numbers shown to person 7 nor the action
        // of the form.
        site.addOrder(4, 8);

        Response page = site.employee(7).get("/tovik/catering/2");
        QCOMPARE(cards(page), QStringList({"Office", "Spoločné menu (bez strediska)"}));
        QCOMPARE(page.captures("title-style-3\">(.*?)<"),
                 QStringList({"Lunch (9:00 - 13:30)", "Dinner (17:00 - 18:00)", ""}));
        QCOMPARE(page.captures("type=\"number\" name=\"(\\d+)\""), QStringList({"3", "2", "1", "4"}));
        QCOMPARE(action(page), "save");
        QVERIFY(!page.contains("id=\"selectForm\""));

        site.addOrder(2, 7, 3);
        page = site.employee(7).get("/tovik/catering/2");
        // The fields stand in the order 3, 2, 1, 4 as above, so the 3 pieces of item 2 come
        // second.
        QCOMPARE(page.captures("value=\"(\\d+)\" min="), QStringList({"0", "3", "0", "0"}));
        // A single order of one's own is enough to turn the form from saving to deleting.
        QCOMPARE(action(page), "delete");
    }

    void describesAnItemWithItsTextsEscaped()
    {
        site.offer(1, Canteen::Soup, {{"price", "4.5"}});
        // A later QString::arg would take the %2 in the name for a place to fill. The picture's
        // three bytes make exactly four Base64 characters, so no padding follows them.
        site.db.exec("UPDATE cat_foods SET name = '<u>%2', description = '<u>hot', picture = 0xFFD800");
        // The quote would close an attribute if the name were put into one unescaped.
        site.db.exec("UPDATE cat_types SET name = '\"><u>'");
        site.db.exec("INSERT INTO cat_alergens (alergenID, title) VALUES (1, 'Gluten'), (7, 'Milk')");
        site.db.exec("INSERT INTO cat_foodalergen (foodID, alergenID) VALUES (1, 1), (1, 7)");

        const Response page = site.employee(7).get("/tovik/catering/2");
        QVERIFY(page.text().contains("Popis: <u>hot Alergény: Gluten, Milk Cena: €4.50"));
        QVERIFY(page.contains("src=\"data:image/jpeg;base64,/9gA\""));
        // The text above shows the tag as the user reads it; the source must hold it only in
        // escaped form.
        QVERIFY(!page.contains("<u>"));
    }

    void hasNoFormWithoutItems()
    {
        site.addPerson(9);
        const Response page = site.employee(9).get("/tovik/catering/2");
        QCOMPARE(cards(page), QStringList("bez strediska"));
        QVERIFY(page.contains("Žiadne jedlá pre toto stredisko."));
        QVERIFY(!page.contains("<form id=\"cateringOrderForm\""));
    }

    void goesNoFurtherThanTheShownWeeks()
    {
        Visitor user = site.employee(7);
        // Gives the 12 characters of the date, then the day numbers of the links back and forward,
        // and "last" if a link is disabled.
        const auto shown = [&](const QString &path) {
            const Response page = user.get("/tovik/catering" + path);
            return heading(page).right(12) + ' ' + page.captures("btn-info[^>]*/catering/(-?\\d+)\"").join(',')
                   + (page.contains("disabled-link") ? " last" : "");
        };
        // Without a number the page opens on tomorrow, 12 March, with links to days 0 and 2.
        QCOMPARE(shown(""), "12. 03. 2024 0,2");
        QCOMPARE(shown("/-3"), "08. 03. 2024 -4,-2");
        // The day chosen by the request before is kept.
        QCOMPARE(shown(""), "08. 03. 2024 -4,-2");
        // A text that is not a number counts as 0, which is today.
        QCOMPARE(shown("/abc"), "11. 03. 2024 -1,1");
        // Day 20 is cut to 14, the end of the two weeks: 11 + 14 gives 25 March.
        QCOMPARE(shown("/20"), "25. 03. 2024 13,15 last");
        site.db.exec("DELETE FROM vars");
        // With the settings gone no later day is offered, so day 5 falls back to today.
        QCOMPARE(shown("/5"), "11. 03. 2024 -1,1 last");
    }

    void followsTheAdministratorsChoice()
    {
        site.addPerson(9);
        site.addAdmin(2, {7, 8});
        site.db.exec("INSERT INTO branches (bid, name) VALUES (3, 'Empty')");
        site.db.exec("INSERT INTO bradm (aid, bid) VALUES (2, 2), (2, 3)");
        site.offer(1, Canteen::Soup);
        Visitor admin = site.admin(2);

        QCOMPARE(heading(select(admin, 0, 8)), "Eva Nagy8 - 13. 03. 2024");
        // Person 9 is not managed by this administrator, so the choice falls back to the first who
        // is.
        QCOMPARE(heading(select(admin, 0, 9)), "Eva Nagy7 - 13. 03. 2024");

        const Response page = select(admin, Canteen::Plant, 7);
        // Person 7 is not in this branch, so the page turns to person 8, who is. The selected
        // options, the cookie and the next order must all follow this corrected person, not the
        // posted one.
        QCOMPARE(heading(page), "Eva Nagy8 - 13. 03. 2024");
        QCOMPARE(page.captures("<option value=\"(\\d+)\" selected"), QStringList({"2", "8"}));
        QCOMPARE(page.headers.values("set-cookie").filter("personUid"), QStringList("personUid=8; Path=/"));
        QCOMPARE(order(admin, {{"1", 1}}), QStringList(saved));

        // A branch without people leaves nobody shown, and the order after it has to be refused
        // rather than go to the person chosen before.
        QCOMPARE(heading(select(admin, 3, 8)), "- 13. 03. 2024");
        QCOMPARE(order(admin, {{"1", 2}}), QStringList("danger: Pre tohto zamestnanca nie je možné objednávať."));
        QCOMPARE(site.orders(), QStringList("1|8|1"));
    }

    void keepsTheBranchWhenOneThatIsNotOfferedIsPosted()
    {
        site.addAdmin(2, {7, 8});
        site.db.exec("INSERT INTO bradm (aid, bid) VALUES (2, 2)");
        Visitor admin = site.admin(2);
        const Response page = select(admin, Canteen::Office, 8);
        QCOMPARE(heading(page), "Eva Nagy8 - 13. 03. 2024");
        // The unknown branch is replaced by 0, while the posted person stays chosen.
        QCOMPARE(page.captures("<option value=\"(\\d+)\" selected"), QStringList({"0", "8"}));
    }

    void namesTheBranchesInTheAdministratorsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("branches");
        // Only the fixed words change with the language; the name of the branch comes from the
        // database as it is.
        QTest::newRow("Slovak") << "SK" << QStringList{"- bez strediska -", "[- žiadna -] Plant"};
        QTest::newRow("English") << "EN" << QStringList{"- without center -", "[- none -] Plant"};
        QTest::newRow("German") << "DE" << QStringList{"- ohne Standort -", "[- keine -] Plant"};
    }

    void namesTheBranchesInTheAdministratorsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, branches);
        site.addAdmin(2, {7, 8});
        site.db.exec("INSERT INTO bradm (aid, bid) VALUES (2, 2)");
        Visitor admin = site.admin(2);
        admin.cookies["lng"] = language;
        const Response page = admin.get("/tovik/catering/2");
        QCOMPARE(branchOptions(page), branches);
    }

    void keepsAnEmployeeInHisOwnView()
    {
        Visitor user = site.employee(7);
        // An employee may post the form, but neither the branch nor the person in it has any
        // effect.
        QCOMPARE(heading(select(user, Canteen::Plant, 8)), "Eva Nagy7 - 13. 03. 2024");
    }
};

QTEST_MAIN(TestCateringPage)
#include "tst_page.moc"
