/*
 * Checks PlanModel, the table model behind a work plan, against rows written straight into a test
 * database. A test case inserts people, attendance days and plans, sets options on the model,
 * calls refresh() and compares what index().data(), headerData() or getDayInfo() then return. The
 * clock and the database session's time are both held at 13 March 2024, 10:00, so what counts as
 * past, today or future is fixed. The model reads through the connection of the test database, so
 * rows inserted after a refresh() stay unseen until the next one.
 */
#include "planfixture.h"
#include "planmodel.h"

#include <QtTest>

#include <optional>

// Person 7, "Nagy Eva" in group 1, is the subject of the cases and is stored anew before each of
// them. People show up as rows only if they have an attendance day in the shown period, which is
// why cases call insertDay() even where the day itself does not matter.
class TestPlanModel : public QObject
{
    Q_OBJECT

    TestDatabase db;
    // Built anew for each test function or data row, so that filters and view modes do not carry
    // over. Being declared after db, it is also destroyed before the database whose connection it
    // uses.
    std::optional<PlanModel> model;

    // The fixed columns overwrite equal keys in values, the reverse of insertPlan(), where the
    // caller's values win. The pid is 1000 + uid, so person 7 shows up as 1007.
    void addPerson(uint uid, const QString &surname, QVariantMap values = {})
    {
        values.insert({{"uid", uid}, {"pid", 1000 + uid}, {"surname", surname}, {"name", "Eva"}});
        db.insert("people", values);
    }

    // Counts from the first shown day, which is 1 March only while no earlier days are shown. With
    // four days shown before the month, cell(1) is 26 February; with one day shown after it,
    // cell(32) is 1 April.
    QModelIndex cell(int dayOfMarch, int row = 0)
    {
        return model->index(row, model->getFirstDayCol() + dayOfMarch - 1);
    }
    QString text(int column, int role = Qt::DisplayRole) { return model->index(0, column).data(role).toString(); }
    QString header(int column, int role = Qt::DisplayRole)
    {
        return model->headerData(column, Qt::Horizontal, role).toString();
    }

    // Reloads the model first, unlike text(), so options set just before the call take effect. The
    // texts come in row order, so comparisons also check the sorting.
    QStringList listed(int column, int role = Qt::DisplayRole)
    {
        model->refresh();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts += model->index(row, column).data(role).toString();
        return texts;
    }

    /// A character for each shown day: R lacks rest, P lacks a pause.
    QString failedChecks(int days)
    {
        // Reads the state as it is, without a refresh, so that callers can see whether a changed
        // option takes effect by itself. An error text other than the one for rest counts as a
        // missing pause.
        QString marks;
        for (int day = 1; day <= days; ++day) {
            const QString error = model->getDayInfo(cell(day)).planErrorText;
            marks += error.isEmpty() ? '.' : error == "Nedodržaný odpočinok" ? 'R' : 'P';
        }
        return marks;
    }

private slots:
    void init()
    {
        Clock::fix(moment("2024-03-13 10:00"));
        // The timestamp variable changes NOW() for this session only, so SQL and the fixed clock
        // agree on the current time.
        db.exec("SET timestamp = ?", {Clock::seconds()});
        db.clear();
        addPerson(7, "Nagy", {{"gid", 1}, {"type", 2}});
        model.emplace();
        model->setDB(db.connection());
        // No data is loaded yet: a test first stores its rows and then refreshes.
        model->setMonth(202403);
    }

    void cleanup() { model.reset(); }

    void showsTheStateOfADay_data()
    {
        QTest::addColumn<int>("day"); // today is the 13th
        QTest::addColumn<QVariantMap>("atten");
        QTest::addColumn<QVariantMap>("plan");
        QTest::addColumn<QString>("expected"); // text, wide text, background and foreground

        using Map = QVariantMap;
        // As attendance it leaves insertDay() at its defaults; as a plan it means that no plan row
        // is stored.
        const Map none;
        const Map shift2{{"shift", 2}};
        const auto absence = [](const char *inters, int diff = 0) {
            return Map{{"inters", inters}, {"total", hm(8)}, {"diff", diff}, {"shift", 1}};
        };
        // This row and the next differ only in the day. Tomorrow the planned shift 2 is shown,
        // while today the shift 1 of the attendance is, although a plan exists.
        QTest::newRow("planned") << 14 << Map{{"shift", 1}} << shift2 << "2|(2) 08:00 - 16:00|#ffffff|";
        QTest::newRow("today is evaluated") << 13 << Map{{"shift", 1}} << shift2 << "1|(1) 08:00 - 16:00|#ffffff|";
        QTest::newRow("own night shift") << 14 << none
                                         << Map{{"shift", 255}, {"fixed_entry", hm(22)}, {"fixed_leave", hm(6)}}
                                         << "UD|(UD) 22:00 - 06:00|#ffffff|";
        QTest::newRow("worked without a plan") << 12 << shift2 << none << "2|(2) bez plánu|#ffffff|#aaaaaa";
        QTest::newRow("unplanned") << 13 << Map{{"diff", -1}, {"shift", 1}} << none << "||#d16b04|";
        QTest::newRow("deleted plan") << 14 << Map{{"diff", -1}} << Map{{"del", 1}} << "||#d16b04|";
        QTest::newRow("unfinished") << 12 << Map{{"ok", 0}, {"shift", 1}} << none << "||#954343|#aaaaaa";
        QTest::newRow("uncalculated") << 12 << Map{{"ok", -1}, {"shift", 1}} << none << "||#34839d|#ffffff";
        QTest::newRow("planned day off") << 14 << none << Map{{"fond", 0}} << "PV|PV|#ffffcc|";
        QTest::newRow("holiday") << 14 << Map{{"hid", 3}, {"freeDay", 1}} << none << "||#ccffcc|";
        // An absence replaces the shift only if it covers the fund. Here diff is 0 and the text is
        // D; in the next row diff is -1 and shift 1 stays.
        QTest::newRow("leave") << 14 << absence("[D = 08:00]") << Map{{"fond", 0}} << "D|[D = 08:00]|#ffffcc|";
        QTest::newRow("short of the fund")
            << 12 << absence("[D = 01:00]", -1) << none << "1|(1) bez plánu|#ffffff|#aaaaaa";
        QTest::newRow("ignored shortcut") << 14 << absence("[O = 00:30]") << none << "||#ffffff|";
        QTest::newRow("pseudo interruption") << 14 << absence("[!! = 00:30]") << none << "||#ffffff|";
        // The body sets rsBegin to the 20th and `end` to the 25th, so this day and the 26th are
        // the rows that reach those limits; the 12th to 14th lie before both.
        QTest::newRow("out of registration") << 20 << Map{{"ok", -1}} << shift2 << "-|-|#800080|#c0c0c0";
        QTest::newRow("after the employment") << 26 << none << shift2 << "--|--|#808080|#ffffff";
    }

    void showsTheStateOfADay()
    {
        QFETCH(int, day);
        QFETCH(QVariantMap, atten);
        QFETCH(QVariantMap, plan);
        const QString date = QDate(2024, 3, day).toString(Qt::ISODate);
        // Has no WHERE, so it must run before the second person is added, who would otherwise get
        // the same dates.
        db.exec("UPDATE people SET rsBegin = ?, `end` = ?", {at("2024-03-20"), at("2024-03-25")});
        insertDay(db, 7, date, atten);
        if (!plan.isEmpty())
            insertPlan(db, 7, date, plan);
        // The second row is the one without a shade.
        addPerson(8, "Adam");
        // Without a day of his own he would not be listed, and person 7 would be in row 0 instead
        // of row 1.
        insertDay(db, 8, date);

        model->refresh();
        // The short text must be read before the view mode changes, as the same role then returns
        // the wide text. A colour that is not set adds an empty string, hence the expected values
        // that end in a bar.
        QStringList look{cell(day, 1).data().toString()};
        model->setViewMode(PlanModel::DVMode_INTERVAL);
        for (const int role : {Qt::DisplayRole, Qt::BackgroundRole, Qt::ForegroundRole})
            look += cell(day, 1).data(role).toString();
        QTEST(look.join('|'), "expected");
    }

    void shadesLocksAndExplainsDays()
    {
        db.exec("UPDATE people SET rsBegin = ?, rsText = 'A < B'", {at("2024-03-20")});
        insertDay(db, 7, "2024-03-04", {{"lock", 2}});
        insertDay(db, 7, "2024-03-20");
        insertDay(db, 7, "2024-04-01");
        // Adds the column of 1 April, read below as cell(32).
        model->setShowDaysAfter(1);
        model->refresh();

        QCOMPARE(cell(4).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white).darker(110));
        QCOMPARE(cell(32).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkMagenta).darker(120).darker(150));
        QCOMPARE(cell(5).data(Qt::BackgroundRole).value<QColor>(), QColor("gray").darker(120).darker(150));
        // The 5th has no attendance row and so no date, yet it can be selected; the locked 4th has
        // one and cannot.
        QVERIFY(!cell(5).data(PlanModel::DateRole).isValid());
        QVERIFY(!cell(4).flags().testFlag(Qt::ItemIsSelectable));
        QVERIFY(cell(5).flags().testFlag(Qt::ItemIsSelectable));
        QVERIFY(!model->index(0, PlanModel::PM_COL_PERSON).data(Qt::DecorationRole).value<QPixmap>().isNull());
        // The tooltip is rich text, so the free text in rsText has to arrive escaped.
        QVERIFY(cell(20).data(Qt::ToolTipRole).toString().startsWith("A &lt; B<br /><br /><b>[1007] Nagy Eva</b>"));
    }

    void buildsTheDayColumnsAcrossAClockChange()
    {
        db.insert("holidays", {{"date", at("2024-03-29")}, {"name", "Good Friday"}, {"localName", "Veľký piatok"}});
        insertDay(db, 7, "2024-03-31");
        insertPlan(db, 7, "2024-03-31", {{"fixed_entry", hm(22)}, {"fixed_leave", hm(6)}});
        // With month 0 the period comes from dateFrom and dateTo, where dateTo is exclusive: up to
        // midnight of 1 April gives 31 columns. The refresh derives the month 202403 from it.
        model->setMonth(0);
        model->dateFrom = at("2024-03-01");
        model->dateTo = at("2024-04-01");
        model->refresh();

        QCOMPARE(model->getMonth(), 202403u);
        QCOMPARE(model->columnCount(), PlanModel::firstFundCol + 31);
        QCOMPARE(header(cell(31).column()), "31.\nSun");
        QCOMPARE(header(cell(29).column(), Qt::ToolTipRole), "Friday 29. 3. 2024 - Good Friday (Veľký piatok)");
        // Times of a day are offsets from its midnight. The clock goes forward on 31 March, so
        // that day has 23 hours and the shift's end at 6:00 on the next day lies at 6 + 23 = 29
        // hours, not 30.
        QCOMPARE(model->getDayInfo(cell(31)).fixedLeave, uint(hm(6 + 23)));
        model->setViewMode(PlanModel::DVMode_CHART);
        QCOMPARE(header(cell(31).column()), "Sun 31. 3.");
    }

    void measuresThePlanAgainstTheFund()
    {
        db.insert("groups", {{"gid", 1}, {"refFundValue", hm(7)}});
        db.insert("holidays", {{"date", at("2024-03-29")}});
        db.insert("holidays", {{"date", at("2024-03-31")}});
        insertDay(db, 7, "2024-03-04", {{"fond", hm(9)}});
        insertPlan(db, 7, "2024-03-04");
        insertDay(db, 7, "2024-03-05", {{"fond", hm(9)}});
        insertPlan(db, 7, "2024-03-05", {{"del", 1}});
        // The value 32 marks a day outside the employment. Its 8 planned hours stay out of the
        // sums until ok becomes 1 below.
        insertDay(db, 7, "2024-03-06", {{"ok", 32}});
        insertPlan(db, 7, "2024-03-06");
        const auto sums = [this] {
            model->refresh();
            return QStringList{text(PlanModel::PM_COL_RFUND), text(PlanModel::PM_COL_FOND),
                               text(PlanModel::PM_COL_PLAN), text(PlanModel::PM_COL_DIFF), text(PlanModel::PM_COL_DAYS)}
                .join('|');
        };

        // Without a reference fund the difference is taken from the days' own funds: 16 - 18 = -2
        // hours.
        QCOMPARE(sums(), "|18:00|16:00|-02:00|2");
        db.exec("UPDATE `groups` SET refFund = 1");
        // March 2024 has 21 weekdays, one of them the holiday on the 29th, so the reference is 20
        // * 7 = 140 hours and the difference 16 - 140 = -124.
        QCOMPARE(sums(), "140:00|18:00|16:00|-124:00|2");
        // The holiday on a weekday is added, and the day outside the employment is taken off.
        db.exec("UPDATE `groups` SET holiday = 1");
        // The same total reached another way: (20 + 1 - 1) * 7 = 140.
        QCOMPARE(sums(), "140:00|18:00|16:00|-124:00|2");
        db.exec("UPDATE atten SET ok = 1");
        // Nothing is taken off any more: 21 * 7 = 147, and 24 - 147 = -123. The 24 hours come from
        // all three plan rows, including the one with del set.
        QCOMPARE(sums(), "147:00|18:00|24:00|-123:00|3");
        QVERIFY(text(PlanModel::PM_COL_GRP, Qt::ToolTipRole).contains("dní: <b>20</b><br />Sviatkov: <b>2</b>"));
        QCOMPARE(text(PlanModel::PM_COL_TYPE), "BRI.");
    }

    void countsAPersonOfTwoBranchesOnce()
    {
        db.exec("INSERT INTO branches (bid, name) VALUES (1, 'Plant'), (2, 'Office')");
        // Branch 1 appears twice, with different since values, but must give a single row.
        db.exec("INSERT INTO brape (uid, bid, since) VALUES (7, 1, 0), (7, 2, 100), (7, 1, 200)");
        insertDay(db, 7, "2024-03-14");
        insertPlan(db, 7, "2024-03-14");

        QCOMPARE(listed(PlanModel::PM_COL_BRANCH), QStringList({"Office", "Plant"}));
        QCOMPARE(listed(PlanModel::PM_COL_PLAN), QStringList({"08:00", "08:00"}));
        QCOMPARE(listed(cell(14).column()), QStringList({"1", "1"}));
        // The summary is indexed from 0, so 13 is the 14th. It holds 8 hours, not 16, although the
        // person fills two rows.
        QCOMPARE(model->getDaySummary().value(13), uint(hm(8)));
        QCOMPARE(model->getPersonText(7), "[001007] Nagy Eva");
    }

    void filtersThePeople()
    {
        db.exec("INSERT INTO `groups` (gid, name) VALUES (1, 'A'), (2, 'B')");
        addPerson(8, "Adam", {{"gid", 2}, {"did", 5}});
        addPerson(9, "Gone", {{"status", 0}});
        addPerson(10, "Idle");
        for (const uint uid : {7, 8, 9})
            insertDay(db, uid, "2024-03-14");
        // Lies outside March, so person 10 is not listed; person 9 has a day in March but is left
        // out by status 0.
        insertDay(db, 10, "2024-04-01");
        db.insert("brape", {{"uid", 8}, {"bid", 3}});
        db.insert("admins_people", {{"aid", 2}, {"uid", 7}});
        db.insert("groups_month", {{"uid", 7}, {"month", 202403}, {"gid", 2}});
        const auto uids = [this] { return listed(PlanModel::PM_COL_UID).join(' '); };

        model->setRestrictedAid(1);
        // Administrator 1 has no rows in admins_people and is not restricted, while administrator
        // 2 sees only the person assigned. Person 7 comes before 8 against the order of surnames,
        // so the surname is not the first sort key.
        QCOMPARE(uids(), "7 8");
        model->setRestrictedAid(2);
        QCOMPARE(uids(), "7");
        // Filters add up, so each one is set back to 0 before the next is tried.
        model->setRestrictedAid(0);
        model->setBranchId(3);
        QCOMPARE(uids(), "8");
        model->setBranchId(0);
        model->setFilterDepart(5);
        QCOMPARE(uids(), "8");
        model->setFilterDepart(0);
        model->setGroupID(2);
        QCOMPARE(uids(), "8");
        model->setUseGroupsPlan(true);
        // The group of the month replaces the one in people: person 7 is in group 2 for March, and
        // person 8, who has no row in groups_month, drops out.
        QCOMPARE(uids(), "7");
        model->setPlanGid(2);
        QVERIFY(model->index(0, PlanModel::PM_COL_PERSON).data(Qt::FontRole).value<QFont>().bold());
    }

    void showsEachFundsBalanceAtTheEndOfTheYear()
    {
        insertDay(db, 7, "2024-03-14");
        db.exec("INSERT INTO inters (iid, name, shortcut) VALUES (2, 'Leave', 'D'), (3, 'Doctor', 'L')");
        db.exec("INSERT INTO funds (fid, iid, unit, info, noNegative) VALUES (1, 2, 2, 1, 0), (2, 4, 1, 0, 0), "
                "(257, 3, 1, 1, 1)");
        // The latest value up to December 2024 counts, not a sum. Fund 1 shows -1250 from
        // November, in hundredths of a day, so -12.5, and ignores January 2025. Fund 257 carries
        // over -5400 seconds from 2023, which is -01:30.
        db.exec("INSERT INTO funds_status (uid, fid, month, value) VALUES (7, 1, 202403, 2000), (7, 1, 202411, -1250), "
                "(7, 1, 202501, 100), (7, 257, 202312, -5400)");
        model->refresh();

        const int leave = PlanModel::firstFundCol;
        const int doctor = leave + 1;
        // Fund 2, with info 0, gets no column.
        QCOMPARE(model->getFundCols(), 2);
        QCOMPARE(header(doctor), "L");
        QCOMPARE(header(leave, Qt::ToolTipRole), "Zostatok fondu Leave k 31. 12. 2024 [dni]");
        QCOMPARE(text(leave), "-12.5");
        QCOMPARE(text(doctor), "-01:30");
        // A negative balance turns red only for a fund with noNegative set.
        QVERIFY(!model->index(0, leave).data(Qt::ForegroundRole).isValid());
        QCOMPARE(model->index(0, doctor).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    }

    void drawsSectionsAndRequests()
    {
        db.exec("INSERT INTO sections (secid, name, color) VALUES (1, 'Paint', 'red'), (2, 'Pack', 'blue'), "
                "(3, 'Expired', 'green'), (4, 'Elsewhere', 'black')");
        db.exec("INSERT INTO brape (uid, bid) VALUES (7, 1)");
        db.exec("INSERT INTO bas (bid, attrid, secid) VALUES (1, 1, 1), (1, 1, 2), (1, 2, 3), (2, 1, 4)");
        // The second attribute ran out at midnight, ten hours before the fixed time, which drops
        // section 3. Section 4 drops out because it belongs to branch 2.
        db.exec("INSERT INTO people_attr (uid, attrid, expiration) VALUES (7, 1, NULL), (7, 2, ?)", {at("2024-03-13")});
        for (const char *date : {"2024-03-01", "2024-03-02", "2024-03-03", "2024-03-04", "2024-03-05"})
            insertDay(db, 7, date);
        insertPlan(db, 7, "2024-03-03", {{"secid", 2}});
        db.exec(
            "INSERT INTO requests (uid, status, `from`, `to`) VALUES (7, 'A', ?, ?), (7, 'N', ?, ?), (7, 'D', ?, ?)",
            {at("2024-02-20"), at("2024-03-02 12:00"), at("2024-03-04 08:00"), at("2024-03-04 23:59:59"),
             at("2024-03-01"), at("2024-03-31")});
        model->setRequestsEnabled(true);
        model->refresh();
        const auto icon = [](const QModelIndex &index) { return index.data(Qt::DecorationRole).value<QPixmap>(); };

        QCOMPARE(text(PlanModel::PM_COL_SECTIONS, Qt::ToolTipRole), "Paint, Pack");
        const QImage stripes = icon(model->index(0, PlanModel::PM_COL_SECTIONS)).toImage();
        QCOMPARE(stripes.size(), QSize(10, 18));
        // The second of two sections starts in the middle of the 10 pixels.
        QCOMPARE(stripes.pixelColor(5, 0), QColor(Qt::blue));

        QList<int> widths;
        for (int day = 1; day <= 5; ++day)
            widths += icon(cell(day)).width();
        // Days 1 and 2 lie in the request with status A, which ends at noon on the 2nd, and day 4
        // in the one with status N. Day 3 has only the narrow mark of its planned section. Day 5
        // shows that the request with status D, which spans the whole month, draws nothing.
        QCOMPARE(widths, QList<int>({8, 8, 3, 8, 0}));
        // Equal cache keys mean one shared pixmap rather than two drawn alike.
        QCOMPARE(icon(cell(1)).cacheKey(), icon(cell(4)).cacheKey());
    }

    void checksRestAndPauses_data()
    {
        // From 26 February: Morning 6-14, Afternoon 14-22, Night 22-6, Leave, Unplanned work, - a day off
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("restDays");
        QTest::addColumn<int>("pauseHours");
        QTest::addColumn<bool>("flexible"); // by an hour at both ends
        QTest::addColumn<QString>("expected");

        // A string starts on 26 February, so its fifth character is 1 March. Here work runs from
        // there, and the marks begin on the seventh day in a row.
        QTest::newRow("seventh day") << "----MMMMMMMM-M" << 1 << 0 << false << "..........RR..";
        QTest::newRow("one day is no rest") << "----MMM-MM--MM" << 2 << 0 << false << ".........R....";
        // Leave neither counts nor interrupts: 3 + 4 worked days make the last one the seventh.
        QTest::newRow("leave stops the count") << "----MMMLLMMMM" << 1 << 0 << false << "............R";
        // The unplanned day starts a new count as its first day, so the sixth planned day after it
        // is the seventh.
        QTest::newRow("no plan restarts it") << "----MMMMMUMMMMMM" << 1 << 0 << false << "...............R";
        // The days in February add to the count but are not marked themselves.
        QTest::newRow("earlier days count") << "MMMMMM" << 5 << 0 << false << "....RR";
        QTest::newRow("eight hours of eleven") << "AM--AMA-M" << 0 << 11 << false << ".....P...";
        // From 22:00 to 6:00 is exactly the 8 hours required and passes. The night shift then ends
        // at 6:00, just when the next morning shift starts, which leaves no pause.
        QTest::newRow("eight hours of eight") << "----AMNM" << 0 << 8 << false << ".......P";
        // With the flexible hour at both ends the work may last until 23:00 and start at 5:00, so
        // only 6 of the 8 hours remain.
        QTest::newRow("flexible parts") << "----AM" << 0 << 8 << true << ".....P";
        QTest::newRow("leave needs no pause") << "----NL" << 0 << 8 << false << "......";
        QTest::newRow("rest comes first") << "----MMMMMAM" << 1 << 11 << false << "..........R";
    }

    void checksRestAndPauses()
    {
        QFETCH(QString, days);
        QFETCH(int, restDays);
        QFETCH(int, pauseHours);
        QFETCH(bool, flexible);
        for (int i = 0; i < days.size(); ++i) {
            const QString date = QDate(2024, 2, 26).addDays(i).toString(Qt::ISODate);
            const int entry = days[i] == 'A' ? 14 : days[i] == 'N' ? 22 : 6;
            insertDay(db, 7, date,
                      {{"freeDay", days[i] == '-'}, {"total", hm(8)}, {"inters", days[i] == 'L' ? "[D = 08:00]" : ""}});
            if (days[i] != '-' && days[i] != 'U') {
                // A leave time below the entry time means the next morning: a night shift gets 22
                // + 8 = 30, modulo 24 = 6. Leave days are planned too, with the morning times.
                insertPlan(db, 7, date,
                           {{"flexi_entry", hm(entry - 1)},
                            {"fixed_entry", hm(entry)},
                            {"fixed_leave", hm((entry + 8) % 24)},
                            {"flexi_leave", hm((entry + 9) % 24)}});
            }
        }
        model->setShowDaysBefore(4);
        model->setPlanCheckRecreation(restDays);
        model->setPlanCheckMinPause(pauseHours);
        model->refresh();
        // Set after the refresh on purpose: the checks have to follow without another load, as
        // they do when both are switched off below.
        model->setPlanCheckFlexiTime(flexible);
        QTEST(failedChecks(days.size()), "expected");
        // If nothing failed, indexOf() returns -1 and this is cell(0), the column before the first
        // day, which the condition below skips.
        const QModelIndex failed = cell(failedChecks(days.size()).indexOf(QRegularExpression("[RP]")) + 1);
        if (failed.column() >= model->getFirstDayCol())
            QCOMPARE(failed.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red).darker(120));

        model->setPlanCheckRecreation(0);
        model->setPlanCheckMinPause(0);
        QCOMPARE(failedChecks(days.size()), QString(days.size(), '.'));
    }

    void runsOneStatementForEachKindOfData()
    {
        db.insert("funds", {{"iid", 2}, {"info", 1}});
        for (uint uid = 10; uid < 20; ++uid) {
            addPerson(uid, "Nagy");
            insertDay(db, uid, "2024-03-14");
        }
        const auto selects = [this] {
            // The counter belongs to the session, so it sees the model's statements only because
            // both use the same connection. SHOW itself does not add to it.
            return db.rows("SHOW SESSION STATUS LIKE 'Com_select'")[0].section('|', 1).toInt();
        };
        const int before = selects();
        model->setRequestsEnabled(true);
        model->refresh();
        // Ten listed people need the same seven statements as one would; a query made per person
        // would raise the number.
        QCOMPARE(selects() - before, 7);
    }

    void goesOnAfterAFailedLoadAndRefusesReentry()
    {
        insertDay(db, 7, "2024-03-14");
        db.exec("RENAME TABLE sections TO missing");
        // Gives the table back even when a comparison below leaves the function early, as later
        // tests need it.
        const auto restore = qScopeGuard([this] { db.exec("RENAME TABLE missing TO sections"); });
        // Calls refresh() from within a running refresh(). The inner call has to be refused with
        // the warning expected below, or it would recurse.
        connect(&*model, &PlanModel::modelReset, &*model, &PlanModel::refresh);
        // An expected message that does not arrive fails the test, so these lines also check that
        // both failures are logged.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("\\[sections\\]:"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("\\[days data\\]:"));
        QTest::ignoreMessage(QtWarningMsg, "PlanModel::refresh() - skipping (refresh in progress)");

        QCOMPARE(listed(PlanModel::PM_COL_PERSON), QStringList{"Nagy Eva"});
        // The people were still loaded although the days were not, so the row exists and its day
        // is empty.
        QCOMPARE(model->getDayInfo(cell(14)).date, 0u);
    }
};

QTEST_MAIN(TestPlanModel)
#include "tst_model.moc"
