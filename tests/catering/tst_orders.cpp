/*
 * Tests ordering end to end: each test puts offers, orders and limits into the database of one
 * Canteen, posts forms as an employee or administrator, then compares the messages of the answer
 * and the rows left in cat_orders. Most tests post one form at a time through order. The last
 * three use orderAtOnce, which sends several forms from parallel threads, so that the checks of
 * one request overlap the writes of another. A refusal is checked twice over, by its message and
 * by what it leaves stored, because it also removes the orders of the items in the form.
 */
#include "canteen.h"

#include <QtTest>

#include <future>

class TestOrders : public QObject
{
    Q_OBJECT

    Canteen site;

    /// Posts the forms all at once, each for its employee through a worker on a thread of its own. Gives how many were
    /// saved. A slow insertion keeps each one between its checks and its write for as long as the others need to check.
    int orderAtOnce(const QVector<QPair<uint, QVariantMap>> &forms)
    {
        // A trigger belongs to the schema, so it slows the insertions of every worker, whatever
        // connection it uses; a setting of this session would not reach them.
        site.db.exec("CREATE TRIGGER slow BEFORE INSERT ON cat_orders FOR EACH ROW DO SLEEP(0.3)");
        // Starts with no permits, so each thread stops at acquire until all of them exist. Without
        // it the first post could be finished before the last thread had started.
        QSemaphore start;
        std::vector<std::future<QStringList>> answers;
        for (const auto &form : forms) {
            // The async policy forces a real thread; the default one may put the call off until
            // get() and run the posts one after another. The cookies are computed here, on the
            // calling thread, so the fixture is not logging people in from several threads. The
            // rest is captured by reference, which holds because every answer is collected before
            // this method returns.
            answers.push_back(std::async(std::launch::async, [&, cookies = site.employee(form.first).cookies] {
                WebWorker worker;
                worker.setThreading(true);
                worker.setDatabaseManager(&site.manager);
                // The visitor has no server behind it: each request it makes is handed to this
                // thread's own worker.
                Visitor user([&](const auto &...request) { return worker.buildResponse(request...); });
                user.cookies = cookies;
                start.acquire();
                return order(user, form.second);
            }));
        }
        start.release(forms.size());
        int successes = 0;
        // get() waits for its thread, so the trigger is dropped after the last insertion is over.
        // Each answer that contains the saved message adds 1.
        for (auto &answer : answers)
            successes += answer.get().contains(saved);
        site.db.exec("DROP TRIGGER slow");
        return successes;
    }

    // The class [\s\S] also matches line breaks, which a plain dot would not, so the server's text
    // may span lines. The statement goes in as a pattern and only the start of the SQL has to
    // match, so "INSERT" is enough.
    static QRegularExpression driversError(const QString &statement)
    {
        return QRegularExpression("^WebWorker::dbAddUpdateDeleteOrder\\(\\) - SQL ERROR: made to fail[\\s\\S]*\n"
                                  "SQL: "
                                  + statement);
    }

private slots:
    // Runs once, before the first init, so the key is gone before any test opens the site.
    void initTestCase()
    {
        // A customer's table need not have this key, so nothing may lean on it.
        site.db.exec("ALTER TABLE cat_orders DROP KEY oncePerItem");
    }

    // QTest calls this before every test and again before every data row, so the rows do not build
    // on each other.
    void init() { site.open(); }

    void savesChangesAndDeletesOwnOrders()
    {
        site.offer(1, Canteen::Soup);
        site.offer(2, Canteen::Soup, {{"bid", Canteen::Office}});
        site.addOrder(1, 8);
        // In a form the key is the id of an item and the value is the number of pieces.
        QCOMPARE(order(site.employee(7), {{"1", 2}, {"2", 1}}), QStringList(saved));
        // The 3 replaces the 2 pieces of item 1, while -1 is passed over and leaves item 2 at its
        // 1 piece.
        QCOMPARE(order(site.employee(7), {{"1", 3}, {"2", -1}}), QStringList(saved));
        // Each entry reads item, person, pieces. The order of person 8 for the same item has to
        // come through untouched.
        QCOMPARE(site.orders(), QStringList({"1|7|3", "1|8|1", "2|7|1"}));
        // Both rows of person 7 carry the mark, with day, month and time written without leading
        // zeros.
        QCOMPARE(site.db.count("cat_orders", "ordered = 'TOVIK:WEB-uid: 7, 11.3.2024, 9:7:3'"), 2);

        // Not the order whose pieces were lowered to 0 before the button was pressed.
        QCOMPARE(order(site.employee(7), {{"1", 3}, {"2", 0}}, "delete"), QStringList(deleted));
        QCOMPARE(site.orders(), QStringList({"1|8|1", "2|7|1"}));
    }

    // Before each row person 7 has 1 piece of item 1 and 2 of item 2, and person 8 has item 3. An
    // order goes only if the form names its item with a number above 0, and the pieces need not be
    // compared with anything else here.
    void deletesTheOrdersThatTheFormShows_data()
    {
        QTest::addColumn<QVariantMap>("form");
        QTest::addColumn<QStringList>("orders");
        QTest::newRow("as shown") << QVariantMap{{"1", 1}, {"2", 2}} << QStringList();
        // The tab still shows 0 for item 2, as it was before that order was made, so the user
        // never saw what would be deleted.
        QTest::newRow("an older tab") << QVariantMap{{"1", 1}, {"2", 0}} << QStringList("2|7|2");
        QTest::newRow("lowered to 0") << QVariantMap{{"1", 0}, {"2", 0}} << QStringList({"1|7|1", "2|7|2"});
        QTest::newRow("one left out") << QVariantMap{{"2", 2}} << QStringList("1|7|1");
        // Deleting nothing still answers with the deleted message, here and for the empty form.
        QTest::newRow("none ordered") << QVariantMap{{"3", 0}, {"4", 1}} << QStringList({"1|7|1", "2|7|2"});
        QTest::newRow("no item") << QVariantMap() << QStringList({"1|7|1", "2|7|2"});
    }

    void deletesTheOrdersThatTheFormShows()
    {
        QFETCH(QVariantMap, form);
        for (uint id = 1; id <= 4; ++id)
            site.offer(id, id % 2 ? Canteen::Soup : Canteen::MainDish);
        site.addOrder(1, 7);
        site.addOrder(2, 7, 2);
        site.addOrder(3, 8);
        QFETCH(QStringList, orders);
        QCOMPARE(order(site.employee(7), form, "delete"), QStringList(deleted));
        // The order of person 8 is expected in every row, even where the form names item 3.
        QCOMPARE(site.orders(), orders << "3|8|1");
    }

    void aHugeFormIsClearedOnceOrRefused()
    {
        // One piece per type is allowed, so three soups of 2 pieces each break the rule several
        // times over in one form.
        site.db.setVar("cat_orderLimit", 1);
        QVariantMap form;
        for (uint id = 1; id <= 3; ++id) {
            site.offer(id, Canteen::Soup);
            form.insert(QString::number(id), 2);
        }
        site.addOrder(1, 7);
        // The refusal clears the orders of the whole form in one go, so its message comes once and
        // not once for each item.
        QCOMPARE(order(site.employee(7), form).count(deleted), 1);

        // Ids 4 to 1999 are not offered. The form grows to 1999 items and has to end in a single
        // refusal, not in a message for each.
        for (int id = 4; id < 2000; ++id)
            form.insert(QString::number(id), 2);
        QCOMPARE(order(site.employee(7), form), QStringList(savingFailed));
    }

    void appliesTheLimitMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariantMap>("form");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ordered");
        const auto row = [](const char *name, const char *mode, const QVariantMap &form, const QString &message,
                            const char *ordered) { QTest::newRow(name) << mode << form << message << ordered; };
        const QString perSegment = "nie je možné objednať (limit: jeden kus na typ výdaja)";
        const QString perDay = "nie je možné objednať (limit: jeden kus na deň)";

        // The person has ordered 1. The soups 1 and 2 are for lunch, 3 for dinner and 4 for another day; 5 is a dish.
        row("no rule", "abc", {{"2", 2}}, saved, "1,2");
        // The order of item 1 that is already stored is replaced by the form, so it does not count
        // against itself.
        row("the same again", "1", {{"1", 1}, {"5", 1}}, saved, "1,5");
        // Item 5 would be allowed by itself, but a form is saved whole or not at all. Item 1 stays
        // because the form does not name it.
        row("segment: a second soup", "1", {{"2", 1}, {"5", 1}}, perSegment, "1");
        // The 2 pieces of item 5 break the rule. Item 1 is in the form this time, so its earlier
        // order is removed too and nothing is left.
        row("segment: the refusal clears the form", "1", {{"1", 1}, {"3", 1}, {"5", 2}}, perSegment, "");
        row("segment: a soup for dinner", "1", {{"3", 1}}, saved, "1,3");
        row("day: a soup for dinner", "2", {{"3", 1}}, perDay, "1");
        // The rule of mode 2 counts each day and each type apart: item 4 is a soup on the next day
        // and item 5 a dish on the same day as item 1.
        row("day: another day and type", "2", {{"4", 1}, {"5", 1}}, saved, "1,4,5");
        // The two soups clash within the form itself, which has a message of its own that names
        // the day.
        row("day: two in the form", "2", {{"1", 1}, {"3", 1}}, "Limit jeden kus na deň: na 13. 3. 2024 –", "");
        // Mode 3 allows a second soup on the same day and limits only the pieces of one item, as
        // the next row shows.
        row("other mode: any types", "3", {{"2", 1}}, saved, "1,2");
        row("other mode: two pieces", "3", {{"5", 2}}, perDay, "1");
    }

    void appliesTheLimitMode()
    {
        QFETCH(QString, mode);
        QFETCH(QVariantMap, form);
        QFETCH(QString, message);
        site.db.setVar("cat_orderLimit", mode);
        site.offer(1, Canteen::Soup);
        site.offer(2, Canteen::Soup);
        site.offer(3, Canteen::Soup, {{"segmentID", Canteen::Dinner}});
        site.offer(4, Canteen::Soup, {{"date", "2024-03-14"}});
        site.offer(5, Canteen::MainDish);
        site.addOrder(1, 7);

        const QStringList messages = order(site.employee(7), form);
        // value(0) gives an empty text when there is no message, so a silent answer fails here
        // instead of reading past the end.
        QVERIFY2(messages.value(0).contains(message), qPrintable(messages.join('\n')));
        // Works in both directions: a refused form must not also be reported as saved.
        QCOMPARE(messages.contains(saved), message == saved);
        QTEST(site.db.rows("SELECT orderableID FROM cat_orders ORDER BY 1").join(','), "ordered");
    }

    // The limit is 5 and person 7 already has 1 piece, which is not counted against the new order.
    // With 3 pieces taken by person 8 the form may ask for 5 - 3 = 2.
    void sharesALimitedItem_data()
    {
        QTest::addColumn<int>("others");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("message");
        QTest::newRow("the rest") << 3 << "2" << saved;
        QTest::newRow("more than the rest") << 3 << "4"
                                            << "Objednateľné množstvo: 2";
        // This is the largest 32-bit number. Added to the 3 taken pieces in 32 bits it would wrap
        // round to 2 and seem to fit within 5.
        QTest::newRow("far more") << 3 << "4294967295"
                                  << "Objednateľné množstvo: 2";
        QTest::newRow("exhausted") << 5 << "1"
                                   << "(vyčerpaný limit)";
        // Here 5 - 7 is below zero and has to count as exhausted; as an unsigned number it would
        // look like a huge rest.
        QTest::newRow("oversold") << 7 << "1"
                                  << "(vyčerpaný limit)";
    }

    void sharesALimitedItem()
    {
        QFETCH(int, others);
        QFETCH(QString, wanted);
        QFETCH(QString, message);
        site.offer(1, Canteen::Soup, {{"limit", 5}});
        site.addOrder(1, 8, others);
        site.addOrder(1, 7);
        QVERIFY(order(site.employee(7), {{"1", wanted}}).value(0).contains(message));
        // One row remains after a success. After a refusal there is none, since the earlier piece
        // of person 7 is cleared with the form.
        QCOMPARE(site.db.count("cat_orders", "uid = 7"), int(message == saved));
    }

    void refusesWhatThePageCannotPost_data()
    {
        QTest::addColumn<QVariantMap>("form");
        QTest::addColumn<QString>("message");
        const auto notOffered = [](int id) {
            return QString("danger: Jedlo Food%1 nie je v ponuke, nie je možné ho objednať.").arg(id);
        };
        // 2147483648 is one more than a signed 32-bit number can hold, and the next row exceeds
        // the unsigned range as well. Both must be refused, not cut down to some smaller count.
        QTest::newRow("too many pieces") << QVariantMap{{"1", "2147483648"}} << savingFailed;
        QTest::newRow("far too many pieces") << QVariantMap{{"1", "99999999999"}} << savingFailed;
        QTest::newRow("no such item") << QVariantMap{{"1", 1}, {"99", 1}} << savingFailed;
        QTest::newRow("withdrawn") << QVariantMap{{"1", 1}, {"2", 1}} << notOffered(2);
        QTest::newRow("after the days shown") << QVariantMap{{"4", 1}} << notOffered(4);
        QTest::newRow("another branch")
            << QVariantMap{{"3", 1}}
            << "danger: Jedlo Food3 je v ponuke strediska, do ktorého zamestnanec nepatrí, nie je možné ho objednať.";
    }

    /// The site's own checks name the item, and the form's orders are cleared as after any refusal.
    void refusesWhatThePageCannotPost()
    {
        QFETCH(QVariantMap, form);
        site.offer(1, Canteen::Soup);
        site.offer(2, Canteen::Soup, {{"locked", 0}});
        site.offer(3, Canteen::Soup, {{"bid", Canteen::Plant}});
        site.offer(4, Canteen::Soup, {{"date", "2024-03-26"}}); // a day after the last of the two shown weeks
        QTEST(order(site.employee(7), form).value(0), "message");
        // Item 1 is valid in the forms that contain it, and still it must not be saved alone.
        QCOMPARE(site.orders(), QStringList());
    }

    void ordersAndDeletesWhatThePageCanPost()
    {
        site.offer(1, Canteen::Soup, {{"bid", Canteen::Office}});
        site.offer(2, Canteen::Soup, {{"locked", 0}});
        site.offer(3, Canteen::Soup, {{"bid", Canteen::Plant}});
        // The last day that can be ordered; one day later the item is refused, as the test above
        // shows.
        site.offer(4, Canteen::Soup, {{"date", "2024-03-25"}});
        QCOMPARE(order(site.employee(7), {{"1", 1}, {"4", 1}}), QStringList(saved));
        // Stored directly, because a form with these two items would be refused.
        site.addOrder(2, 7);
        site.addOrder(3, 7);
        // Moves the ordered item past the shown days. Deleting does not repeat the checks of the
        // offer, so orders for withdrawn, foreign and too distant items can still be removed.
        site.db.exec("UPDATE cat_orderables SET `date` = '2024-03-26' WHERE orderableID = 4");
        QCOMPARE(order(site.employee(7), {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}}, "delete"), QStringList(deleted));
        QCOMPARE(site.orders(), QStringList());
    }

    void ordersForNobodyButThePersonShown()
    {
        site.offer(1, Canteen::Soup);
        // Administrator 2 manages nobody and so has no person to order for; administrator 3
        // manages person 7.
        site.addAdmin(2, {});
        site.addAdmin(3, {7});
        const QString notManaged = "danger: Pre tohto zamestnanca nie je možné objednávať.";
        QCOMPARE(order(site.admin(2), {{"1", 1}}), QStringList(notManaged));
        QCOMPARE(order(site.admin(3), {{"1", 1}, {"personUid", 8}}), QStringList(notManaged));
        QCOMPARE(order(site.employee(7), {{"1", 1}, {"personUid", 8}}), QStringList(notManaged));
        // Deletion makes the same check of the person as saving does.
        QCOMPARE(order(site.employee(7), {{"1", 1}, {"personUid", 8}}, "delete"), QStringList(notManaged));
        QCOMPARE(site.orders(), QStringList());
        // A personUid that agrees with the shown person is accepted, and it is not taken for an
        // item although it stands among them.
        QCOMPARE(order(site.admin(3), {{"1", 1}, {"personUid", 7}}), QStringList(saved));
        QCOMPARE(site.orders(), QStringList("1|7|1"));
    }

    void reportsAFailedWrite()
    {
        site.offer(1, Canteen::Soup);
        site.offer(2, Canteen::Soup);
        // Only item 2 fails, so a partly written form would leave item 1 behind.
        const FailingWrites failingInsert(site.db, "INSERT", "cat_orders", "NEW.orderableID = 2");
        // Has to be set before the request. It also makes the test fail if the message never
        // comes.
        QTest::ignoreMessage(QtCriticalMsg, driversError("INSERT"));
        QCOMPARE(order(site.employee(7), {{"1", 1}, {"2", 1}}), QStringList({savingFailed, deleted}));
        QCOMPARE(site.orders(), QStringList());

        // The failing insertion concerns item 2 alone, so this order of item 1 can still be
        // stored.
        site.addOrder(1, 7);
        const FailingWrites failingDelete(site.db, "DELETE", "cat_orders");
        QTest::ignoreMessage(QtCriticalMsg, driversError("DELETE"));
        QCOMPARE(order(site.employee(7), {{"1", 1}}, "delete"),
                 QStringList("danger: Pri mazaní objednávky sa vyskytla chyba."));
    }

    void givesTheLastPieceToOneOfMany()
    {
        site.offer(1, Canteen::Soup, {{"limit", 1}});
        QVector<QPair<uint, QVariantMap>> forms;
        // Eight people, 10 to 17, ask for the single piece, and each form would pass if it were
        // checked alone.
        for (uint uid = 10; uid < 18; ++uid) {
            site.addPerson(uid);
            forms.append({uid, {{"1", 1}}});
        }
        QCOMPARE(orderAtOnce(forms), 1);
        QCOMPARE(site.orders().size(), 1);
    }

    void takesADoubleSubmitOnce()
    {
        site.offer(1, Canteen::Soup);
        // Both posts are answered as saved, but the second must find the row of the first: one row
        // with 1 piece, neither two rows nor 2 pieces.
        QCOMPARE(orderAtOnce({{7, {{"1", 1}}}, {7, {{"1", 1}}}}), 2);
        QCOMPARE(site.orders(), QStringList("1|7|1"));
    }

    void holdsTheTypeRuleAcrossTwoTabs()
    {
        site.db.setVar("cat_orderLimit", 2);
        site.offer(1, Canteen::Soup);
        site.offer(2, Canteen::Soup);
        // Each soup fits the daily rule by itself. Only a request that sees the other's order can
        // refuse the second one.
        QCOMPARE(orderAtOnce({{7, {{"1", 1}}}, {7, {{"2", 1}}}}), 1);
        QCOMPARE(site.orders().size(), 1);
    }
};

QTEST_MAIN(TestOrders)
#include "tst_orders.moc"
