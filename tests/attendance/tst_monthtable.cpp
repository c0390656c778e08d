/*
 * Drives the attendance month model against a test database, with the clock held at 10:00 on 14
 * March 2024. Before each test, init() empties the database and builds a new model for person 7
 * over March. A test then inserts day rows, calls refresh(), directly or through load(), and reads
 * the result back by column and role. What the model shows thus depends on the stored rows, the
 * fixed date and the settings made on the model.
 */
#include "attendancesqlmodel.h"
#include "days.h"
#include "tovik.h"

#include <QSqlRecord>
#include <QtTest>

#include <optional>

using Column = AttendanceDay::Column;

class TestMonthTable : public QObject
{
    Q_OBJECT

    static constexpr uint uid = 7;
    const QString past = "2024-03-13"; // a Wednesday
    const QString today = "2024-03-14";
    const QString future = "2024-03-15";

    // Members are destroyed in reverse order, so standing above the model lets the database
    // outlive the model that uses its connection.
    TestDatabase db;
    // Empty until init() fills it. Each emplace() destroys the previous model, so a contract,
    // registry state or highlight set by one test does not reach the next.
    std::optional<AttendanceSqlModel> model;

    // insertDay() writes to the database alone; the refresh() makes the model read it. After other
    // inserts, as in marksTheDaysOfAHighlight(), one call brings those rows in too.
    void load(const QString &date, const QVariantMap &values)
    {
        insertDay(db, uid, date, values);
        model->refresh();
    }

    QVariant cell(Column column, int role = Qt::DisplayRole) const { return model->index(0, column).data(role); }
    // A role without data gives an invalid QVariant and so an invalid QColor. That equals
    // QColor(""), which is how the colour table below writes "no colour".
    QColor color(int role) const { return cell(Column::Work, role).value<QColor>(); }

    /// The texts from the arrival to the saldo, and the interruptions.
    QString texts() const
    {
        // The loop goes by column number, so it relies on Entry to Saldo being ten neighbours in
        // the enum. Empty cells keep their separator: a day with nothing to show gives ten bars,
        // with the interruptions after the last.
        QStringList texts;
        for (int column = Column::Entry; column <= Column::Saldo; ++column)
            texts += cell(Column(column)).toString();
        return texts.join('|') + '|' + cell(Column::Inters).toString();
    }

private slots:
    // QtTest calls this before each test function and again before each row of a data table, so
    // the cases cannot see each other's days.
    void init()
    {
        Clock::fix(moment(today + " 10:00"));
        db.clear();
        db.insert("holidays", {{"hid", 1}, {"name", "Easter"}, {"localName", "Veľká noc"}});
        model.emplace();
        model->setDB(db.connection());
        model->uid = uid;
        // The range is half open: 1 March belongs to it and 1 April does not.
        model->from = int(at("2024-03-01"));
        model->to = int(at("2024-04-01"));
    }

    void loadsThePersonsDaysOfTheRangeInOrder()
    {
        // Inserted out of order, with a day just outside each bound. Only 1 and 31 March may
        // remain, sorted by day rather than by insertion.
        for (const char *date : {"2024-04-01", "2024-03-31", "2024-02-29", "2024-03-01"})
            insertDay(db, uid, date, {{"leave", hm(16)}});
        insertDay(db, uid + 1, past);
        // The spy has to be connected before refresh(), or it would miss the signal.
        QSignalSpy refreshed(&*model, &AttendanceSqlModel::refreshed);
        model->refresh();

        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(model->getRowCount(), 2);
        QCOMPARE(cell(Column::Dom).toString(), " 1. Fri");
        QCOMPARE(model->getValue(1, "day").toUInt(), at("2024-03-31"));
        QCOMPARE(model->getValue(1, "leave").toInt(), hm(16));
        // With two rows loaded, -1 and 2 are the nearest rows outside. They and an unknown field
        // name must give an invalid value.
        QVERIFY(!model->getValue(-1, "day").isValid());
        QVERIFY(!model->getValue(2, "day").isValid());
        QVERIFY(!model->getValue(0, "unknown").isValid());
        // A column's number is also its position in the record, so the query's fields must keep
        // the order of the enum.
        for (int column = 0; column < Column::ColumnCount; ++column)
            QCOMPARE(model->record().fieldName(column), AttendanceDay::fieldName(Column(column)));
        QCOMPARE(model->headerData(Column::Vouchers, Qt::Horizontal).toString(), "SL");
    }

    void isEmptyAfterAFailure()
    {
        // The model holds a day first, so that the empty result can only come from the failed
        // refresh().
        load(past, {});
        db.exec("RENAME TABLE holidays TO away");
        // Has to be announced before the refresh(). QtTest also fails the test if the message
        // never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^AttendanceSqlModel::refresh\\(\\):"));
        model->refresh();
        // Renamed back before the comparisons, because a failing QCOMPARE returns at once and
        // would leave later tests without the table.
        db.exec("RENAME TABLE away TO holidays");
        QCOMPARE(model->getRowCount(), 0);
        QVERIFY(model->days().empty());
    }

    void showsTheValuesOfADay_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("expected");

        // Times of day wrap at midnight and sums do not: a leave of 30:30 shows as 06:30, while a
        // saldo of 100 hours stays 100:00.
        const QVariantMap full{{"entry", hm(22)}, {"leave", hm(30, 30)}, {"total", hm(8, 30)},     {"work", hm(8)},
                               {"shift", 3},      {"night", hm(7)},      {"vouchers", 1},          {"lunch", hm(0, 30)},
                               {"diff", -hm(1)},  {"saldo", hm(100)},    {"inters", "[L = 01:00]"}};
        const QString fullText = "22:00|06:30|08:30|08:00|3.|07:00|1|00:30|-01:00|100:00|[L = 01:00]";
        // The end is smaller than the begin, so the standby runs past midnight: from 22:00 to
        // 02:00 is 04:00.
        const QVariantMap standby{{"readBegin", hm(22)}, {"readEnd", hm(2)}};
        const QString dashes = "--:--|--:--|--:--|--:--|-|--:--|-|--:--|--:--|--:--|";

        QTest::newRow("night shift") << "" << full << fullText;
        // An entry of 0 is a real arrival at 00:00 and must not be taken for a missing one, which
        // shows as empty text.
        QTest::newRow("arrival at midnight") << "" << QVariantMap{{"entry", 0}} << "00:00||||||||||";
        QTest::newRow("standby past midnight") << "" << standby << "||||||||||[POH = 04:00]";
        QTest::newRow("worked standby") << "" << QVariantMap{{"readEnd", hm(2)}, {"wore", hm(1)}, {"inters", "[D]"}}
                                        << "||||||||||[D] [POH = 01:00 / 02:00]";
        // Outside the contract the standby is left out and dashes fill the ten columns. If the day
        // has values, as in the next case, they are shown and the note is added after them.
        QTest::newRow("not employed") << "left" << standby << dashes + "mimo pracovný pomer";
        QTest::newRow("not employed, with values") << "left" << full << fullText + " mimo pracovný pomer";
        QTest::newRow("not registered") << "away" << standby << dashes + "[POH = 04:00]";
    }

    void showsTheValuesOfADay()
    {
        QFETCH(QString, state);
        QFETCH(QVariantMap, values);
        // The contract ends on 12 March, so the loaded 13 March is the first day after it.
        if (state == "left")
            model->setPersonContract(at("2020-01-01"), at("2024-03-12"));
        if (state == "away")
            model->setPersonRegistryState(at("2024-03-01"), 0, "parental leave");
        load(past, values);
        QTEST(texts(), "expected");
    }

    void knowsTheBoundsOfEmploymentAndRegistration()
    {
        const auto inside = [&] {
            QString marks;
            // Each bound is tried from both sides, one character a day. With a contract from 10 to
            // 20 the result ".xx." means that both end days belong to it.
            for (uint day : {9, 10, 20, 21})
                marks += model->checkPersonDates(day) ? 'x' : '.';
            return marks;
        };
        // An end of 0 leaves the contract open, and so does an end equal to the begin. The first
        // element fixes the type, which lets the others be plain braces.
        for (const auto &[end, expected] : {std::pair(20, ".xx."), {0, ".xxx"}, {10, ".xxx"}}) {
            model->setPersonContract(10, end);
            QCOMPARE(inside(), expected);
        }
        // Lifts the contract's bounds, so that the marks below depend on the registry state alone.
        model->setPersonContract(0, 0);
        // A registry state takes days out, both ends included: 10 to 20 gives "x..x". Here an end
        // of 0 is open too, but an end equal to the begin, or a begin of 0, takes out nothing.
        for (const auto &[begin, end, expected] :
             {std::tuple(10, 20, "x..x"), {10, 0, "x..."}, {10, 10, "xxxx"}, {0, 20, "xxxx"}}) {
            model->setPersonRegistryState(begin, end, {});
            QCOMPARE(inside(), expected);
        }
    }

    void coloursADayByItsState_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        const auto add = [](const char *name, const QString &date, const QVariantMap &values, const char *background,
                            const char *foreground) {
            QTest::newRow(name) << date << values << QColor(background) << QColor(foreground);
        };
        add("plain", past, {}, "", "");
        // These cases fix the precedence: manual beats both checked and unfinished, checked beats
        // unfinished, and unfinished beats a day off.
        add("manual", past, {{"man", 1}, {"ok", 0}}, "gray", "white");
        add("manual and checked", past, {{"man", 1}, {"checked", 1}}, "gray", "");
        add("checked", past, {{"checked", 1}, {"ok", 0}}, "#CEF", "");
        add("unfinished", past, {{"ok", 0}, {"freeDay", 1}}, "#954343", "white");
        add("today is not unfinished", today, {{"ok", 0}}, "", "");
        add("future day off", future, {{"ok", 0}, {"freeDay", 1}}, "#FFC", "#AAAAAA");
        add("uncalculated", future, {{"ok", -1}}, "#34839d", "white");
        add("to be checked", past, {{"ok", 3}}, "#D16B04", "white");
        add("to be checked later", today, {{"ok", 2}}, "", "");
        // The holiday colour needs freeDay as well as hid; the next case has hid alone and stays
        // plain.
        add("holiday", past, {{"hid", 1}, {"freeDay", 1}}, "#CFC", "");
        add("holiday at work", past, {{"hid", 1}}, "", "");
    }

    void coloursADayByItsState()
    {
        QFETCH(QString, date);
        QFETCH(QVariantMap, values);
        load(date, values);
        QTEST(color(Qt::BackgroundRole), "background");
        QTEST(color(Qt::ForegroundRole), "foreground");
    }

    void marksTheDaysOfAHighlight()
    {
        // The five days are a Monday, Tuesday, Wednesday, Saturday and Sunday, each with its own
        // mix of values, so that the modes pick different rows.
        insertDay(db, uid, "2024-03-04", {{"work", 1}, {"night", 1}, {"inters", "[DOV = 01:00]"}});
        insertDay(db, uid, "2024-03-05", {{"hid", 1}, {"work", 1}, {"lunch", 1}});
        insertDay(db, uid, "2024-03-06", {{"hid", 1}, {"freeDay", 1}, {"bonus", 1}});
        insertDay(db, uid, "2024-03-09", {{"hid", 1}, {"freeDay", 1}, {"work", 1}});
        load("2024-03-10", {{"freeDay", 1}, {"work", 1}});
        const auto marked = [&](int mode) {
            model->setDaysId(mode);
            QString marks;
            for (int row = 0; row < model->rowCount(); ++row)
                marks += model->index(row, 0).data(Qt::BackgroundRole) == QColor("#00b5d5") ? 'x' : '.';
            return marks;
        };

        int mode = AttendanceSqlModel::NoHighlight;
        // A string's place in this list is its mode, counted from NoHighlight, so a change in the
        // order of the enum breaks the test. Each character is a row: "xx..." marks 4 and 5 March.
        for (const char *expected : {".....", "xx...", "x....", "...x.", "....x", "..x..", ".....", ".x...", "..x.."})
            QCOMPARE(marked(mode++), expected);
        // With this setting the holiday on Saturday 9 March counts among the holidays, and as a
        // worked one. The bonus setting below adds the worked Tuesday holiday that is not a day
        // off.
        model->setHolidayInWeekendIntoFund(true);
        QCOMPARE(marked(AttendanceSqlModel::Holidays), "..xx.");
        QCOMPARE(marked(AttendanceSqlModel::WorkedHolidays), "...x.");
        model->setHolidayBonus(true);
        QCOMPARE(marked(AttendanceSqlModel::WorkedHolidays), ".x.x.");
        // The shortcut marks days even without a mode. Only the first day has interruptions, and
        // "D" is found in its "[DOV = 01:00]".
        model->setHighlightShortcut("D");
        QCOMPARE(marked(AttendanceSqlModel::NoHighlight), "x....");
    }

    void explainsABlockedHoliday()
    {
        load(past, {{"lock", 100}, {"hid", 1}, {"fond", hm(7, 30)}});
        QCOMPARE(cell(Column::Dom, Qt::ToolTipRole).toString(),
                 TOVIK::blockedStateHint() + "\nSviatok: Easter (Veľká noc)\nDenný fond: 07:30");
        QCOMPARE(cell(Column::Dom, Qt::DecorationRole).value<QPixmap>().height(), 20);
        QVERIFY(cell(Column::Dom, Qt::FontRole).value<QFont>().bold());
    }

    void marksValuesSetByHand()
    {
        load(past, {{"manOvertime", 2 | 8}, {"wta", hm(1)}, {"acWta", hm(2)}, {"flags", 0x40}});
        // QIcon has no comparison, so the icons are drawn and compared as images. A cell without
        // an icon ends as a null image.
        const auto icon = [&](Column column) {
            return cell(column, Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
        };
        QVERIFY(icon(Column::Saldo).isNull());
        QVERIFY(!icon(Column::SaldoPaid).isNull());
        QVERIFY(!icon(Column::Wta).isNull());
        QVERIFY(icon(Column::Wta) != icon(Column::SaldoPaid));
        // The tooltip has to name wta, 01:00, before acWta, 02:00, and end with the latter.
        QVERIFY(cell(Column::Wta, Qt::ToolTipRole).toString().contains(QRegularExpression("01:00.*02:00$")));
        QVERIFY(!cell(Column::Inters, Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(!cell(Column::Dom, Qt::DecorationRole).isValid());
    }
};

QTEST_MAIN(TestMonthTable)
#include "tst_monthtable.moc"
