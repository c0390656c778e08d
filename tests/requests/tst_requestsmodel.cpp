/*
 * Tests the model that lists requests: which rows its filters let through, how it words and
 * colours the cells, and what is left after a failed query. Four requests are written once, before
 * the first test, and all tests share them, so a test must not change the database. Each test sets
 * up a model of its own and calls refresh(), which runs the query.
 */
#include "requestfirm.h"
#include "requestsmodel.h"
#include "tovik.h"

#include <QtTest>

using namespace Firm;

class TestRequestsModel : public QObject
{
    Q_OBJECT

    TestDatabase db;

    /// The ids that a model lists after it was set up, as in "4321".
    QString listed(const std::function<void(RequestsModel &)> &setUp) const
    {
        RequestsModel model;
        model.setDB(db.connection());
        setUp(model);
        model.refresh();
        QString rids;
        // The ids are joined without a separator, which stays readable only while they have one
        // digit.
        for (int row = 0; row < model.rowCount(); ++row)
            rids += model.index(row, RequestsModel::Rid).data().toString();
        return rids;
    }

private slots:
    void initTestCase()
    {
        create(db);
        db.insert("people", {{"uid", 7}, {"pid", 42}, {"name", "Eva"}, {"surname", "Nagy"}});
        db.insert("admins", {{"aid", 2}, {"login", "boss"}, {"name", ""}});
        // Administrator 2 is tied to both persons but has the request flag just for person 8, so
        // restricting the list to him leaves request 2.
        db.exec("INSERT INTO admins_people (aid, uid, request) VALUES (2, 7, 0), (2, 8, 1)");
        // The ids 1 to 4 follow from the order of these inserts. The reason has 25 characters and
        // the statement below 26, one on each side of the length at which a cell is cut.
        addRequest(db, "2024-03-18", "2024-03-22", {{"created", at("2024-03-01 07:05")}, {"reason", QString(25, 'x')}});
        addRequest(db, "2024-03-20", "2024-03-20", {{"status", "A"}, {"uid", 8}});
        addRequest(db, "2024-03-25 12:00", "2024-03-25",
                   {{"status", "D"},
                    {"type", 18},
                    {"aid", 2},
                    {"doneTime", at("2024-10-27 23:59")},
                    {"statement", QString(26, 'y')}});
        addRequest(db, "2024-04-02", "2024-04-02", {{"status", "S"}, {"type", 32}});
    }

    void filters()
    {
        // Empty, "-" and "NA" do not filter. A list with commas matches its parts, so ",,," finds
        // nothing, and the text with quotes is taken as a status that no request has.
        const QMap<QString, QString> byStatus{{"N", "1"},     {"-", "4321"}, {"", "4321"},      {"N,A", "21"},
                                              {"NA", "4321"}, {",,,", ""},   {"N') OR ('1", ""}};
        for (const QString &status : byStatus.keys())
            QCOMPARE(listed([&](auto &model) { model.setStatus(status); }), byStatus[status]);
        QCOMPARE(listed([](auto &model) { model.setUid(7); }), "431");
        QCOMPARE(listed([](auto &model) { model.setAid(2); }), "3");
        QCOMPARE(listed([](auto &model) { model.setRestrictedAid(1); }), "4321");
        QCOMPARE(listed([](auto &model) { model.setRestrictedAid(2); }), "2");
        // An hour within 20 March finds the requests that run across it, also request 1, which
        // began on the 18th.
        QCOMPARE(listed([](auto &model) { model.setDateInterval(at("2024-03-20 08:00"), at("2024-03-20 09:00")); }),
                 "21");
        // Here request 1 is left out although it lasts until 22 March, and request 4 is listed
        // although it begins exactly at the end.
        QCOMPARE(listed([](auto &model) { model.setDateInterval(at("2024-03-19"), at("2024-04-02")); }), "432");
    }

    void formatsCells()
    {
        RequestsModel model;
        model.setDB(db.connection());
        // Makes row 0 request 1; the default order has the highest id first.
        model.setOrderBy("r.rid");
        model.refresh();
        const auto cells = [&](int row) {
            QStringList texts;
            for (int column = RequestsModel::Type; column <= RequestsModel::Statement; ++column)
                texts.append(model.index(row, column).data().toString());
            for (const int role : {Qt::ForegroundRole, Qt::BackgroundRole})
                texts.append(model.index(row, 0).data(role).toString());
            return texts.join(';');
        };

        QCOMPARE(cells(0),
                 "prerušenie | celý deň;[42] Nagy Eva;Dovolenka;18. 3. 2024;22. 3. 2024;Nová;1. 3. 2024  07:05;"
                     + QString(25, 'x') + ";;;;;#e0ffe0");
        // Person 8 has no row among the people, so the name stays empty.
        QCOMPARE(cells(1), "prerušenie | celý deň;;Dovolenka;20. 3. 2024;20. 3. 2024;Potvrdená;;Hory;;;;;");
        QCOMPARE(cells(2), "info | pol dňa;[42] Nagy Eva;Dovolenka;" + TOVIK::tsToDateTimeString(at("2024-03-25 12:00"))
                               + ';' + TOVIK::tsToDateTimeString(at("2024-03-25 23:59:59"))
                               + ";Zamietnutá;;Hory;boss;27. 10. 2024  23:59;" + QString(25, 'y')
                               + " ...;#ffffff;#d16b04");
        QVERIFY(cells(3).startsWith("časový úsek;"));
        QVERIFY(!model.index(0, RequestsModel::Inter).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void keepsItsHeadersAfterAFailure()
    {
        RequestsModel model;
        model.setDB(db.connection());
        model.setOrderBy("nothing");
        // Must come before refresh(), which writes the message. The test also fails if the message
        // does not appear.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^RequestsModel - SQL ERROR:"));
        model.refresh();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.headerData(RequestsModel::Statement, Qt::Horizontal).toString(), "Vyjadrenie");
    }
};

QTEST_MAIN(TestRequestsModel)
#include "tst_requestsmodel.moc"
