/*
 * Fills a database once with eight people, each standing for one case of presence, and checks
 * which of them the model lists, in what order and with what texts. The tests only read those
 * rows, while init builds a new model for each, so a switch set in one test cannot leak into the
 * next. Every check goes through the listed helper, which refreshes the model before reading a
 * column.
 */
#include "presentpeoplemodel.h"
#include "testdatabase.h"
#include "testtime.h"
#include "tovik.h"

#include <QtTest>

#include <optional>

class TestPresentPeople : public QObject
{
    Q_OBJECT

    TestDatabase db;
    std::optional<PresentPeopleModel> model;

    void insertPerson(uint uid, const QString &surname, QVariantMap values = {})
    {
        // On equal keys the inserted map wins, so uid, surname and name cannot be overridden
        // through values.
        values.insert({{"uid", uid}, {"surname", surname}, {"name", "Eva"}});
        db.insert("people", values);
    }

    uint event(const QString &when, int type)
    {
        return db.insert("inters_data", {{"iid", 1}, {"type", type}, {"date", at(when)}});
    }

    QStringList listed(PresentPeopleModel::Column column, int role = Qt::DisplayRole)
    {
        // The setters are called before this, so their effect is read from freshly loaded rows.
        model->refresh();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts += model->index(row, column).data(role).toString();
        return texts;
    }

private slots:
    void initTestCase()
    {
        Clock::fix(moment("2024-03-14 10:00"));
        // Sets the time functions of this MySQL session to the same moment as the program's clock.
        db.exec("SET timestamp = ?", {Clock::seconds()});
        db.insert("inters", {{"iid", 1}, {"name", "Práca"}});
        db.insert("groups", {{"gid", 1}, {"name", "Office"}});
        db.insert("groups", {{"gid", 2}, {"name", "Plant"}});
        // Exactly 48 hours before the clock, which still counts as present; Forgetful, one minute
        // earlier, is absent.
        insertPerson(1, "Overnight", {{"present", 1}, {"presentID", event("2024-03-12 10:00", 1)}, {"gid", 1}});
        insertPerson(2, "Early", {{"present", 1}, {"presentID", event("2024-03-14 07:30", 1)}, {"pid", 7}, {"gid", 1}});
        insertPerson(3, "Forgetful", {{"present", 1}, {"presentID", event("2024-03-12 09:59", 1)}});
        insertPerson(4, "Gone", {{"presentID", event("2024-03-14 09:00", 0)}});
        insertPerson(5, "New", {{"rsBegin", at("2024-03-01")}});
        insertPerson(6, "Absent", {{"present", 1}});
        insertPerson(7, "Former", {{"end", at("2024-03-13")}, {"rsBegin", at("2024-03-01")}});
        insertPerson(8, "Deleted", {{"status", 0}});
        db.exec("INSERT INTO admins_people (aid, uid) VALUES (1, 1), (2, 2), (2, 4)");
        // Branch 4 starts tomorrow, so Early's branches read "1,3".
        db.exec("INSERT INTO brape (uid, bid, since) VALUES (2, 1, 0), (2, 3, 0), (2, 4, ?)", {at("2024-03-15")});
        db.insert("groups_month", {{"uid", 2}, {"month", 202403}, {"gid", 2}});
    }

    void init()
    {
        model.emplace();
        model->setDB(db.connection());
    }

    void listsThoseWhoArrivedWithinTwoDays()
    {
        // The latest arrival comes first. Early has a pid, shown as four digits in brackets;
        // Overnight has none and gets no brackets.
        QCOMPARE(listed(PresentPeopleModel::Name), (QStringList{"[0007] Early Eva ", "Overnight Eva "}));
        // An event of today shows the time alone, an older one the date too.
        QCOMPARE(listed(PresentPeopleModel::EventTime),
                 (QStringList{"07:30 Práca", TOVIK::tsToDateTimeString(at("2024-03-12 10:00")) + " Práca"}));
        QCOMPARE(listed(PresentPeopleModel::EventTime, Qt::ToolTipRole).first(),
                 "Práca príchod " + TOVIK::tsToDateTimeString(at("2024-03-14 07:30")));
        QCOMPARE(listed(PresentPeopleModel::Branches).first(), "1,3");
    }

    void listsTheOtherEmployeesAsAbsent()
    {
        model->setNegative(true);
        // Again the latest event first; Absent and New have no event and come last.
        QCOMPARE(listed(PresentPeopleModel::Surname), (QStringList{"Gone", "Forgetful", "Absent", "New"}));
        QCOMPARE(listed(PresentPeopleModel::EventTime).last(), "");

        model->setShowUnactivePeople(true);
        // The switch adds a single row to the four. A row without a colour gives an empty string.
        QCOMPARE(listed(PresentPeopleModel::Name, Qt::ForegroundRole), (QStringList{"", "", "", "#ff0000", "#ff00ff"}));
    }

    void restrictsEveryAdministratorButTheSupervisor()
    {
        // Administrator 1 is assigned person 1 alone, yet sees both.
        model->setRestrictedAid(1);
        QCOMPARE(listed(PresentPeopleModel::Uid), (QStringList{"2", "1"}));
        model->setRestrictedAid(2);
        // Person 4 is also his, but has left and so is not among the present.
        QCOMPARE(listed(PresentPeopleModel::Uid), QStringList{"2"});
    }

    void takesTheGroupFromThePlanOnRequest()
    {
        QCOMPARE(listed(PresentPeopleModel::Group), (QStringList{"Office", "Office"}));
        model->setUseGroupsPlan(true);
        // Overnight has no plan for March, and the person's own group does not stand in for it.
        QCOMPARE(listed(PresentPeopleModel::Group), (QStringList{"Plant", ""}));
    }
};

QTEST_GUILESS_MAIN(TestPresentPeople)
#include "tst_presentpeople.moc"
