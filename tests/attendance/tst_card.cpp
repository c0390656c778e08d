/*
 * Logs in as one employee, requests the monthly attendance card and checks the PDF that comes
 * back. init() stores a small month before each test, and a test then changes rows or settings in
 * the database directly. The card is requested only after those changes, because its content comes
 * from the data at the time of the request. Most checks search the extracted text, while others
 * look at word positions, pixels or the redirect itself.
 */
#include "days.h"
#include "testpdf.h"
#include "testsite.h"

#include <QtTest>

/// Fails with the whole text unless it holds the part.
#define VERIFY_HOLDS(text, part) QVERIFY2((text).contains(part), qPrintable(QString(part) + " is not in\n" + (text)))

namespace {

constexpr uint uid = 7;
const QString cardPath = "/tovik/attendance/pdf";

// The card page answers with a redirect, and the second request fetches the file it points to. Any
// other content type yields an empty array, so an error page is never parsed as a PDF.
QByteArray download(Visitor user)
{
    const Response file = user.get(user.get(cardPath).location());
    return file.header("content-type") == "application/pdf" ? file.body : QByteArray();
}

QString textOf(const QByteArray &pdf)
{
    return TestPdf::pages(pdf).join('\n');
}

} // namespace

// All tests share one site, so nothing may rely on what an earlier test stored.
class TestCard : public QObject
{
    Q_OBJECT

    TestSite site;

    // Every call requests a new card, which lets a test change the database and compare two cards.
    QByteArray card() { return download(site.employee(uid)); }

    void addInterruption(uint iid, const QString &name)
    {
        site.db.insert("inters", {{"iid", iid}, {"name", name}, {"shortcut", QString("T%1").arg(iid)}});
        // The id also sets the start and the length: type 17 lasts 17:00 and starts 17 after the
        // beginning of 4 March. Each type thus has its own total to search for.
        site.db.insert("atten_data",
                       {{"uid", uid}, {"iid", iid}, {"from", at("2024-03-04") + iid}, {"duration", hm(iid)}});
    }

    /// Every day has values, every optional line is on, and the interruption types have the ids 3 to 17.
    void fillTheMonth()
    {
        // init() has already stored 1 and 2 March, which the loop would otherwise insert a second
        // time.
        site.db.exec("DELETE FROM atten");
        for (QDate day(2024, 3, 1); day.month() == 3; day = day.addDays(1)) {
            // The minutes of the saldo are the day of the month, so 7 March shows 100:07. Tests
            // find a day's row by this value.
            insertDay(site.db, uid, day.toString(Qt::ISODate),
                      {{"entry", hm(6)}, {"leave", hm(14, 30)}, {"work", hm(8)}, {"saldo", hm(100, day.day())}});
        }
        for (uint iid = 3; iid <= 17; ++iid)
            addInterruption(iid, QString("Ošetrovanie člena rodiny %1").arg(iid));
        for (const char *option : {"wta", "acardViewWta", "advancedOvertime"})
            site.db.setVar(option, 1);
        // The card then measures against ref_fond: the total reads 161:00 / 157:30 instead of
        // 161:00 / 160:00.
        site.db.exec("UPDATE `groups` SET refFund = 1, refFundValue = 27000");
    }

private slots:
    // Qt Test calls this before each test function, so tests may delete rows without restoring
    // them.
    void init()
    {
        // The request names no month, so the site's date has to lie in March 2024, the month of
        // the rows below.
        site.reset("2024-03-31 18:00");
        site.db.insert("groups", {{"gid", 1}, {"name", "Údržba"}});
        site.addPerson(uid, {{"pid", 42}, {"name", "Ľubica"}, {"surname", "Šťastná"}, {"gid", 1}, {"wta", -hm(30)}});
        // The values all differ, so the expected line in showsTheDaysAndTheSums() also proves the
        // order of the columns.
        insertDay(site.db, uid, "2024-03-01",
                  {{"entry", hm(6)},
                   {"leave", hm(15)},
                   {"work", hm(8, 30)},
                   {"shift", 2},
                   {"night", hm(0, 10)},
                   {"vouchers", 1},
                   {"lunch", hm(0, 30)},
                   {"diff", hm(0, 45)},
                   {"saldo", hm(2, 45)},
                   {"inters", "[L = 01:00]"}});
        insertDay(site.db, uid, "2024-03-02", {{"freeDay", 1}});
        // No two durations here are equal, so a sum taken from the wrong column fails its check.
        site.db.insert(
            "atten_month",
            {{"uid", uid},          {"month", 202403},         {"work", hm(161)},         {"fond", hm(160)},
             {"wFond", hm(40)},     {"ref_fond", hm(157, 30)}, {"ref_wFond", hm(37, 30)}, {"workDays", 20},
             {"ref_workDays", 21},  {"holidays", 1},           {"vouchers", 19},          {"workDaysVal", hm(150)},
             {"night", hm(1)},      {"day6sum", hm(2)},        {"day7sum", hm(3)},        {"holidayFond", hm(4)},
             {"holidaySum", hm(5)}, {"break", hm(6)},          {"bonus", hm(7)},          {"readiness", hm(20)},
             {"readWorked", hm(8)}, {"saldo", -hm(9)},         {"totalSaldo", hm(10)},    {"saldo_p", hm(11)},
             {"saldo_c", hm(13)},   {"wtaPlus", hm(29)},       {"wtaMinus", hm(14)},      {"wta", hm(15)}});
    }

    void showsTheDaysAndTheSums()
    {
        addInterruption(3, "Lekár");
        const QByteArray pdf = card();
        const QString text = textOf(pdf);

        QCOMPARE(TestPdf::pages(pdf).size(), 1);
        // Not every expected value is stored: the unworked 12:00 is readiness 20:00 less
        // readWorked 08:00, and person number 42 is padded to 0042.
        for (const char *part : {"Mesiac: 03 / 2024",
                                 "0042 Ľubica Šťastná",
                                 "Údržba",
                                 "Celkom odpracované: 161:00 / 160:00",
                                 "1. Fri 06:00 15:00 08:30 2. 00:10 1 00:30 00:45 02:45 [L = 01:00]",
                                 "Lekár 03:00",
                                 "Pracovné dni 150:00",
                                 "Nočná 01:00",
                                 "Soboty 02:00",
                                 "Nedele 03:00",
                                 "Sviatky 04:00",
                                 "Odpracované sviatky 05:00",
                                 "Obed 06:00",
                                 "Príplatkový čas 07:00",
                                 "Pohotovosť Hodnota",
                                 "Odpracovaná 08:00",
                                 "Neodpracovaná 12:00",
                                 "Spolu 20:00",
                                 "Saldo: 10:00",
                                 "Prenášané saldo: -09:00",
                                 "Stravných lístkov: 19",
                                 "Týždenný fond: 40:00",
                                 "Mesačný fond: 160:00",
                                 "Pracovných dní: 20 (21) Sviatkov: 1",
                                 "T3 = Lekár",
                                 "Nadriadený:"})
            VERIFY_HOLDS(text, part);
        // Apart from the first, these labels belong to the options that fillTheMonth() turns on;
        // holdsAFullMonth() expects them.
        for (const char *part : {"pattern", "Referenčný", "Plánované", "Preplatené", "Zrušené", "Plnenie"})
            QVERIFY2(!text.contains(part), part);

        const QImage page = TestPdf::firstPage(pdf);
        QCOMPARE(page.size(), QSize(840, 1189)); // A4
        // Both points lie near the right edge, 18 pixels apart. A change of row height or header
        // moves the rows under them, so the coordinates must follow the layout.
        QCOMPARE(page.pixelColor(810, 203), QColor(Qt::white));
        QCOMPARE(page.pixelColor(810, 221), QColor(223, 223, 223)); // the day off
    }

    void setsEveryDayLabelOnTheLineOfItsValues()
    {
        fillTheMonth();
        // The weekday is compared with Qt's English short names below.
        site.db.exec("UPDATE people SET lng = 'EN'");
        const QVector<TestPdf::Word> words = TestPdf::firstPageWords(card());
        // The column matters because a shift number, such as "2.", looks just like a day number.
        const auto find = [&words](const QString &text, bool inFirstColumn) {
            return std::find_if(words.begin(), words.end(), [&](const TestPdf::Word &word) {
                return word.text == text && (word.box.left() < 40) == inFirstColumn;
            });
        };

        QVector<QRectF> labels; // the day's number and its weekday
        for (QDate date(2024, 3, 1); date.month() == 3; date = date.addDays(1)) {
            const auto number = find(QString("%1.").arg(date.day()), true);
            const auto saldo = find(QString("100:%1").arg(date.day(), 2, 10, QChar('0')), false);
            // Checked before any iterator is dereferenced. The weekday is expected to be the word
            // right after the number.
            QVERIFY(number != words.end() && number + 1 != words.end() && saldo != words.end());
            QCOMPARE((number + 1)->text, QLocale(QLocale::English).dayName(date.dayOfWeek(), QLocale::ShortFormat));
            for (const QRectF &label : {number->box, (number + 1)->box}) {
                // Added before the height check, so that first() exists; the first label is
                // compared with itself.
                labels += label;
                QVERIFY2(qAbs(label.bottom() - saldo->box.bottom()) < 0.01, qPrintable(number->text));
                QVERIFY2(qAbs(label.height() - labels.first().height()) < 0.01, qPrintable(number->text));
            }
        }
    }

    // With wta alone the readiness lines stay; acardViewWta then removes them, which the missing
    // "Neodpracovaná" shows.
    void showsTheAccountOnlyWithBothSettings()
    {
        site.db.setVar("wta", 1);
        VERIFY_HOLDS(textOf(card()), "Neodpracovaná");
        site.db.setVar("acardViewWta", 1);
        QVERIFY(!textOf(card()).contains("Neodpracovaná"));
    }

    void holdsAFullMonth()
    {
        fillTheMonth();
        const QStringList pages = TestPdf::pages(card());

        QCOMPARE(pages.size(), 2);
        for (int day = 1; day <= 31; ++day)
            VERIFY_HOLDS(pages[0], QString("100:%1").arg(day, 2, 10, QChar('0')));
        for (int iid = 3; iid <= 17; ++iid)
            VERIFY_HOLDS(pages[1], QString("rodiny %1 %2:00").arg(iid).arg(iid, 2, 10, QChar('0')));
        // The planned saldo 02:30 equals fond 160:00 less ref_fond 157:30. The total -30:00 is the
        // person's own wta, while 15:00 is that of the month.
        for (const char *part :
             {"Ľubica Šťastná", "161:00 / 157:30", "KPČ Hodnota", "Plnenie 29:00", "Čerpanie 14:00", "Stav 15:00",
              "Celkom -30:00", "Plánované saldo: 02:30", "Referenčný týždenný fond: 37:30",
              "Referenčný mesačný fond: 157:30", "Preplatené: 11:00", "Zrušené: 13:00", "Nadriadený:"})
            VERIFY_HOLDS(pages[1], part);
    }

    /// The worker reads its template once, and a card adds its rows to a copy of it.
    void keepsNoRowsOfTheCardBefore()
    {
        fillTheMonth();
        // The fuller card has to come first, since only its rows could be left over in the second.
        QCOMPARE(TestPdf::pages(card()).size(), 2);
        site.db.exec("DELETE FROM atten_data");
        site.db.exec("DELETE FROM inters WHERE iid >= 3");
        site.db.setVar("acardViewWta", 0);

        const QStringList pages = TestPdf::pages(card());
        QCOMPARE(pages.size(), 1);
        VERIFY_HOLDS(pages[0], "Neodpracovaná");
        for (const char *part : {"rodiny", "Plnenie", "Čerpanie"})
            QVERIFY2(!pages[0].contains(part), part);
    }

    void speaksTheUsersLanguage()
    {
        for (const auto &[language, line] :
             {std::pair("EN", "Total worked: 161:00"), std::pair("DE", "Insgesamt gearbeitet: 161:00")}) {
            site.db.exec("UPDATE people SET lng = ?", {language});
            VERIFY_HOLDS(textOf(card()), line);
        }
    }

    void printsStoredTextsAsTheyStand()
    {
        // Brackets and angle brackets must reach the paper as characters; a text taken for a
        // placeholder or markup would lose them.
        addInterruption(3, "[name] <Page>");
        site.db.exec("UPDATE `groups` SET name = '[id] <b>'");
        const QString text = textOf(card());
        VERIFY_HOLDS(text, "[name] <Page> 03:00");
        VERIFY_HOLDS(text, "[id] <b>");
    }

    void printsAMonthWithoutData()
    {
        site.db.exec("DELETE FROM atten");
        site.db.exec("DELETE FROM atten_month");
        VERIFY_HOLDS(textOf(card()), "Celkom odpracované: 00:00 / 00:00");
    }

    void redirectsToANewFileThroughTheProxy()
    {
        Visitor user = site.employee(uid);
        user.headers << "X-Forwarded-Proto: https"
                     << "X-Forwarded-Host: hr.example"
                     << "X-Forwarded-Port: 8443";
        // The pattern below is anchored at both ends, so the query must not reappear in the file's
        // address.
        const Response response = user.get(cardPath + "?a=b");

        QCOMPARE(response.status, 302);
        const QRegularExpression file("^https://hr.example:8443/tovik/tmpf/attencard-\\w{6}\\.pdf$");
        QVERIFY2(response.location().contains(file), qPrintable(response.location()));
        // A second card gets another name, and the first file must still be served afterwards.
        QVERIFY(user.get(cardPath).location() != response.location());
        QCOMPARE(user.get(response.location()).status, 200);
    }

    void showsTheOverviewWhenThereIsNoPlaceForTheFile()
    {
        // The guard restores the folder even when a failed check leaves the function early; later
        // tests need it to create files.
        const auto restore = qScopeGuard([folder = qgetenv("TMPDIR")] { qputenv("TMPDIR", folder); });
        // This is not a directory, so no file can be created in it.
        qputenv("TMPDIR", "/dev/null");
        const Response response = site.employee(uid).get(cardPath);

        QCOMPARE(response.status, 200);
        QCOMPARE(response.location(), QString());
        QCOMPARE(response.messages(), QStringList{"danger: Dochádzkovú kartu sa nepodarilo vytvoriť!"});
        QVERIFY(response.contains("id=\"month-overview\""));
    }
};

QTEST_MAIN(TestCard)
#include "tst_card.moc"
