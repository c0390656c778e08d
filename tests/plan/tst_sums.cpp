#include "../bench/firm.h"
#include "planfixture.h"
#include "planmodel.h"
#include "plantable.h"
#include "response.h"
#include "tovik.h"

#include <QtTest>

#include <memory>

namespace {

/// The firm of the benchmark, of the size that it measures first.
constexpr int benchPeople = 500;

/// What the grid shows of a person's month, and what it takes from the sums besides.
struct Settings
{
    uint month = 202403;
    bool byMonth = false;
    uint groupID = 0;
    bool groupsPlan = false;
    uint restrictedAid = 0;
    uint depart = 0;
};

/// The statement that gave the sums before they came from the day cells, kept as the measure of them.
QString referenceStatement(const Settings &settings)
{
    const QDate first = QDate(int(settings.month / 100), int(settings.month % 100), 1);
    const qint64 from = TOVIK::midnightFromDate(first);
    const qint64 to = TOVIK::midnightFromDate(first.addMonths(1));
    QStringList conditions{"p.status = 1"};
    conditions += settings.byMonth ? QString("a.month = %1").arg(settings.month)
                                   : QString("a.date >= %1 AND a.date < %2").arg(from).arg(to);
    if (settings.groupID != 0)
        conditions += QString("g.gid = %1").arg(settings.groupID);
    if (settings.depart != 0)
        conditions += QString("p.did = %1").arg(settings.depart);
    if (settings.restrictedAid > 1)
        conditions += QString("p.uid IN (SELECT uid FROM admins_people WHERE aid = %1)").arg(settings.restrictedAid);
    const QString groupJoin = settings.groupsPlan
                                  ? QString("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = %1 "
                                            "LEFT JOIN `groups` g ON g.gid = gm.gid")
                                        .arg(settings.month)
                                  : QString("LEFT JOIN `groups` g ON g.gid = p.gid");

    return QString(R"(
        SELECT a.uid, SUM(a.fond) fond, SUM(a.lock) locks,
            SUM(IF(a.ok > 31, 0, IFNULL(pl.fond, 0))) plan,
            COUNT(IF(NOT a.freeDay AND IFNULL(pl.fond, 1) != 0 AND a.ok <= 31, 1, NULL)) days,
            COUNT(IF(IF(a.ok > 31, a.dow < 6, a.hid AND a.freeDay AND (g.HAWD OR g.holiday) IS NOT TRUE), 1, NULL)) offDays,
            COUNT(IF(a.fond != 0 AND a.diff = 0 AND a.work = 0, 1, NULL)) noDiffDays,
            COUNT(IF(a.freeDay AND a.hid AND IFNULL(pl.fond, 0) = 0 AND a.fond = 0 AND g.holiday AND NOT g.HAWD,
                     1, NULL)) numHolidays
        FROM people p %1
        JOIN atten a ON a.uid = p.uid
        LEFT JOIN plan pl ON pl.uid = a.uid AND pl.day = a.date
        WHERE %2
        GROUP BY a.uid)")
        .arg(groupJoin, conditions.join(" AND "));
}

/// The fund as the grid shows it, to the second, and the other sums as numbers.
QString shownSums(const QString &fund, const QStringList &numbers)
{
    return (QStringList{fund} + numbers).join('|');
}

QMap<uint, QString> referenceSums(const TestDatabase &db, const Settings &settings)
{
    QMap<uint, QString> sums;
    for (const QString &row : db.rows(referenceStatement(settings))) {
        const QStringList values = row.split('|');
        const qint64 fund = values[1].toLongLong();
        sums.insert(values[0].toUInt(), shownSums(fund == 0 ? "" : TOVIK::tsToTimeString(fund), values.mid(2)));
    }
    return sums;
}

std::unique_ptr<PlanModel> refreshedGrid(const TestDatabase &db, const Settings &settings)
{
    auto model = std::make_unique<PlanModel>();
    model->setDB(db.connection());
    const QDate first = QDate(int(settings.month / 100), int(settings.month % 100), 1);
    if (settings.byMonth) {
        model->setMonth(settings.month);
    } else {
        model->dateFrom = uint(TOVIK::midnightFromDate(first));
        model->dateTo = uint(TOVIK::midnightFromDate(first.addMonths(1)));
    }
    model->setGroupID(settings.groupID);
    model->setUseGroupsPlan(settings.groupsPlan);
    model->setRestrictedAid(settings.restrictedAid);
    model->setFilterDepart(settings.depart);
    model->setRequestsEnabled(true);
    model->refresh();
    return model;
}

/// The sums of each person in the grid; a person's rows must agree.
QMap<uint, QString> gridSums(const TestDatabase &db, const Settings &settings)
{
    const std::unique_ptr<PlanModel> grid = refreshedGrid(db, settings);
    const PlanModel &model = *grid;
    QMap<uint, QString> sums;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList numbers;
        for (const int column :
             {PlanModel::PM_COL_LOCKS, PlanModel::PM_COL_PLAN, PlanModel::PM_COL_DAYS, PlanModel::PM_COL_OFF_DAYS,
              PlanModel::PM_COL_NO_DIFF_DAYS, PlanModel::PM_COL_NUM_HOLIDAYS})
            numbers += model.index(row, column).data(Qt::EditRole).toString();
        const uint uid = model.index(row, PlanModel::PM_COL_UID).data().toUInt();
        const QString shown = shownSums(model.index(row, PlanModel::PM_COL_FOND).data().toString(), numbers);
        if (sums.contains(uid) && sums[uid] != shown)
            qWarning("The rows of %u disagree: %s and %s", uid, qPrintable(sums[uid]), qPrintable(shown));
        sums.insert(uid, shown);
    }
    return sums;
}

} // namespace

Q_DECLARE_METATYPE(Settings)

/// The grid adds up each person's days itself. Its sums must be those of the statement that did it before, to the
/// second, on every kind of day that the statement treats apart. And a grid as large as the benchmark's is written
/// whole, though it lets go of its cells as it writes.
class TestPlanSums : public QObject
{
    Q_OBJECT

    TestDatabase db;
    std::unique_ptr<const Firm> firm;

    /// Filled once, for the tests that need it.
    const Firm &benchFirm()
    {
        if (!firm)
            firm = std::make_unique<const Firm>(benchPeople);
        return *firm;
    }

    uint lastMonth() { return benchFirm().db.value("SELECT PERIOD_ADD(MAX(month), -1) FROM atten").toUInt(); }

    void addPerson(uint uid, uint gid, const QVariantMap &values = {})
    {
        QVariantMap person{{"uid", uid}, {"pid", 1000 + uid}, {"surname", QString("P%1").arg(uid)}, {"gid", gid}};
        person.insert(values);
        db.insert("people", person);
    }

    /// Every day that a sum counts apart, for a person of the group.
    void addMonth(uint uid)
    {
        insertDay(db, uid, "2024-03-04", {{"fond", hm(8)}, {"work", hm(8, 10)}, {"diff", 610}, {"lock", 3}});
        insertPlan(db, uid, "2024-03-04");
        // A deleted plan row still counts.
        insertDay(db, uid, "2024-03-05", {{"fond", hm(8)}, {"work", 0}, {"diff", 0}});
        insertPlan(db, uid, "2024-03-05", {{"del", 1}, {"fond", hm(6)}});
        // Nothing known of the work.
        insertDay(db, uid, "2024-03-06", {{"fond", hm(8)}, {"work", QVariant()}, {"diff", QVariant()}});
        insertPlan(db, uid, "2024-03-06", {{"fond", 0}});
        // Outside the employment, on a weekday and on a Saturday.
        insertDay(db, uid, "2024-03-07", {{"ok", 32}, {"fond", hm(8)}});
        insertPlan(db, uid, "2024-03-07");
        insertDay(db, uid, "2024-03-09", {{"ok", 64}, {"freeDay", 1}});
        // Holidays off, with and without a plan, and one with a fund.
        insertDay(db, uid, "2024-03-29", {{"hid", 1}, {"freeDay", 1}});
        insertDay(db, uid, "2024-03-31", {{"hid", 1}, {"freeDay", 1}});
        insertPlan(db, uid, "2024-03-31", {{"fond", 0}});
        insertDay(db, uid, "2024-03-15", {{"hid", 1}, {"freeDay", 1}, {"fond", hm(4)}});
        insertDay(db, uid, "2024-03-16", {{"freeDay", 1}, {"ok", -1}});
        insertDay(db, uid, "2024-03-18", {{"ok", 0}, {"fond", hm(7, 30)}, {"diff", -hm(7, 30)}, {"work", 0}});
        // Stored with a month that is not the one of its date, which the sums by month follow.
        insertDay(db, uid, "2024-04-02", {{"month", 202403}, {"fond", hm(3)}});
        insertDay(db, uid, "2024-03-20", {{"month", 202402}, {"fond", hm(5)}, {"work", 0}, {"diff", 0}});
        insertPlan(db, uid, "2024-03-20", {{"fond", hm(5)}});
        // Outside the month.
        insertDay(db, uid, "2024-02-29", {{"fond", hm(8)}});
        insertPlan(db, uid, "2024-02-29");
    }

private slots:
    void initTestCase()
    {
        Clock::fix(moment("2024-03-13 10:00"));
        TOVIK::timeSecondPrecision = true;
        db.clear();
        db.exec("INSERT INTO `groups` (gid, name, holiday, HAWD, refFund, refFundValue) VALUES "
                "(1, 'Counts holidays', 1, 0, 0, 0), (2, 'Works on holidays', 0, 1, 1, 27000), "
                "(3, 'Both', 1, 1, 0, 0), (4, 'Neither', 0, 0, 0, 0)");
        db.exec("INSERT INTO branches (bid, name) VALUES (1, 'Plant'), (2, 'Office')");
        db.insert("holidays", {{"date", at("2024-03-29")}});
        db.insert("holidays", {{"date", at("2024-03-31")}});
        for (uint gid = 1; gid <= 4; ++gid)
            addPerson(gid, gid, {{"did", gid % 2}});
        addPerson(5, 0);                  // without a group
        addPerson(6, 1, {{"status", 0}}); // not active
        addPerson(7, 2);                  // in two branches
        addPerson(8, 1, {{"begin", at("2024-03-10")}, {"end", at("2024-03-25")}});
        for (uint uid = 1; uid <= 8; ++uid)
            addMonth(uid);
        db.exec("INSERT INTO brape (uid, bid, since) VALUES (7, 1, 0), (7, 2, 100), (7, 1, 200), (1, 2, 0)");
        db.exec("INSERT INTO groups_month (uid, month, gid) VALUES (1, 202403, 2), (2, 202403, 1), (3, 202402, 4)");
        db.exec("INSERT INTO admins_people (aid, uid) VALUES (2, 1), (2, 5), (2, 7)");
    }

    void addsUpAsTheStatementDid_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<int>("people");
        QTest::newRow("by dates") << Settings{} << 7;
        QTest::newRow("by the stored month") << Settings{202403, true} << 7;
        QTest::newRow("a group") << Settings{202403, false, 1} << 2;
        QTest::newRow("the groups of the month") << Settings{202403, false, 1, true} << 1;
        QTest::newRow("the groups of the month, by month") << Settings{202403, true, 0, true} << 7;
        QTest::newRow("an administrator's people") << Settings{202403, false, 0, false, 2} << 3;
        QTest::newRow("a department") << Settings{202403, true, 0, false, 0, 1} << 2;
        QTest::newRow("the month before") << Settings{202402, true} << 7;
    }

    void addsUpAsTheStatementDid()
    {
        QFETCH(Settings, settings);
        QFETCH(int, people);

        const QMap<uint, QString> expected = referenceSums(db, settings);
        QCOMPARE(expected.size(), people);
        QCOMPARE(gridSums(db, settings), expected);
    }

    void addsUpTheBenchFirmAsTheStatementDid()
    {
        for (const bool byMonth : {false, true}) {
            const Settings settings{lastMonth(), byMonth};
            const QMap<uint, QString> expected = referenceSums(benchFirm().db, settings);
            QCOMPARE(expected.size(), benchFirm().people);
            QCOMPARE(gridSums(benchFirm().db, settings), expected);
        }
    }

    /// Each row shows its own days, read from a grid that has kept all of its cells, and no row's cells stay behind.
    void writesEveryDayOfTheBenchFirmAndLetsItsCellsGo()
    {
        const Settings settings{lastMonth()};
        const std::unique_ptr<PlanModel> kept = refreshedGrid(benchFirm().db, settings);
        const std::unique_ptr<PlanModel> written = refreshedGrid(benchFirm().db, settings);
        QByteArray table;
        appendPlanTable(table, *written, true);

        QStringList expected;
        for (int row = 0; row < kept->rowCount(); ++row) {
            QString days = kept->index(row, PlanModel::PM_COL_UID).data().toString() + ':';
            for (int column = kept->getFirstDayCol(); column < kept->columnCount(); ++column)
                days += ' ' + kept->index(row, column).data(PlanModel::DateRole).toString() + '='
                        + Markup::escaped(kept->index(row, column).data().toString()).toString();
            expected += days;
        }
        QStringList shown;
        Response page;
        page.body = table;
        const QRegularExpression day("<td id=\"(\\d*)\" style=\"[^\"]*\" class=\"[^\"]*\">(?:<img [^>]*> )?(.*?)</td>");
        for (const QString &row : page.captures("(?s)<tr id=\"(\\d+\".*?)</tr>")) {
            QString days = row.section('"', 0, 0) + ':';
            for (auto cell = day.globalMatch(row); cell.hasNext();) {
                const QRegularExpressionMatch match = cell.next();
                days += ' ' + match.captured(1) + '=' + match.captured(2);
            }
            shown += days;
        }
        QCOMPARE(shown.size(), benchFirm().people);
        QCOMPARE(shown, expected);

        for (int row = 0; row < written->rowCount(); ++row)
            QCOMPARE(written->getDayInfo(written->index(row, written->getFirstDayCol())).date, 0u);
    }
};

QTEST_MAIN(TestPlanSums)
#include "tst_sums.moc"
