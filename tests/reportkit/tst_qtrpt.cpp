/*
 * Prints small XML reports to PDF and compares the result, through TestPdf, as page text or as
 * pixels of the first page. The helpers nest, label inside band inside report, and print runs the
 * kit and hands back the bytes. Field values come from an Answer that print connects to the
 * setValue signal. Pages are 200 units high and a usual band takes 20, so page breaks and pixel
 * positions can be worked out by hand. The last two tests drive the kit directly, since they check
 * what it refuses.
 */
#include "qtrpt.h"
#include "testpdf.h"

#include <QtTest>

namespace {

using Answer = std::function<QVariant(int record, const QString &name)>;

QString label(const QString &value, const QString &attributes = {}, int top = 0)
{
    // The three-argument arg() fills all places in one pass, so a value that itself holds %2 stays
    // intact. Attributes go in as raw XML. toHtmlEscaped leaves apostrophes alone, so the value
    // must not contain one.
    return QString("<TContainerField type='label' value='%1' top='%2' left='0' width='200' height='20' "
                   "fontFamily='Arial' fontSize='10' %3/>")
        .arg(value.toHtmlEscaped(), QString::number(top), attributes);
}

QString band(const QString &type, const QString &fields, int height = 20)
{
    return QString("<ReportBand type='%1' height='%2'>%3</ReportBand>").arg(type, QString::number(height), fields);
}

QDomDocument parse(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document;
}

/// A page without margins that holds ten bands of the usual height.
QDomDocument report(const QString &bands)
{
    return parse("<Reports><Report pageWidth='200' pageHeight='200'>" + bands + "</Report></Reports>");
}

// Gives an empty array if opening, loading or printing fails. Calling an empty Answer throws, so a
// report that makes the kit emit setValue needs one.
QByteArray print(const QString &bands, int records = 0, const Answer &answer = {})
{
    QtRPT kit;
    kit.recordCount.append(records);
    QObject::connect(&kit, &QtRPT::setValue,
                     [&](int record, const QString &name, QVariant &value) { value = answer(record, name); });
    QTemporaryFile file;
    // The file must be open before fileName() gives a path. readAll() uses that same handle, still
    // at position 0, so the kit has to write into this file and not replace it.
    const bool printed = file.open() && kit.loadReport(report(bands)) && kit.printPDF(file.fileName(), true);
    return printed ? file.readAll() : QByteArray();
}

Answer always(const QVariant &value)
{
    return [value](int, const QString &) { return value; };
}

QStringList wordsOf(const QString &text)
{
    // Line and page breaks count as plain spaces, so the comparison does not depend on where the
    // text wraps.
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

} // namespace

class TestQtRpt : public QObject
{
    Q_OBJECT

private slots:
    void spreadsTheBandsOverPages()
    {
        // The order here differs from the printed one: the type of a band decides its place, not
        // its position in the XML.
        const QString bands = band("MasterData", label("row [record]")) + band("ReportSummary", label("signed"))
                              + band("PageFooter", label("<Page>/<TotalPages>")) + band("PageHeader", label("top"))
                              + band("MasterFooter", label("sum [record]")) + band("MasterHeader", label("heading"));
        const Answer recordNumber = [](int record, const QString &) { return record; };

        // Bands other than the data rows ask for values with record -1. With 13 records, header,
        // heading, seven rows and footer fill page one: 10 * 20 = 200. Page two has 20 left after
        // row 12, but sum and summary need 40, so both move on, and the heading is not repeated
        // without rows.
        QCOMPARE(TestPdf::pages(print(bands, 0, recordNumber)), QStringList{"top\nheading\nsum -1\nsigned\n1/1\n"});
        // The sum alone would still fit the second page.
        QCOMPARE(TestPdf::pages(print(bands, 13, recordNumber)),
                 (QStringList{"top\nheading\nrow 0\nrow 1\nrow 2\nrow 3\nrow 4\nrow 5\nrow 6\n1/3\n",
                              "top\nheading\nrow 7\nrow 8\nrow 9\nrow 10\nrow 11\nrow 12\n2/3\n",
                              "top\nsum -1\nsigned\n3/3\n"}));
    }

    void splitsABandHigherThanThePage()
    {
        QString fields;
        QStringList lines;
        for (int row = 0; row < 25; ++row) {
            lines.append(QString("line%1").arg(row));
            fields += label(lines.last(), {}, row * 20);
        }
        // 25 lines of 20 make 500, which takes pages of 200, 200 and 100. Comparing the words in
        // order shows that no line is lost or doubled at a break.
        const QStringList pages = TestPdf::pages(print(band("MasterFooter", fields, 500)));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(wordsOf(pages.join(' ')), lines);
    }

    void takesValuesAsData()
    {
        // The inserted value looks like a field and a page number, yet must not be expanded again.
        // With literal='1' even the label's own text stays untouched.
        const QString bands = band("PageHeader", label("[a] <b>") + label("[a] <Page>", "literal='1'", 20), 40);
        QCOMPARE(TestPdf::pages(print(bands, 0, always("ľščťô [a] <Page>"))),
                 QStringList{"ľščťô [a] <Page> <b>\n[a] <Page>\n"});
    }

    void printsDateAndTime()
    {
        // value(0) gives an empty string when there is no page, so the check below fails instead
        // of reading past the list.
        const QString text = TestPdf::pages(print(band("PageHeader", label("<Date> <Time>")))).value(0).trimmed();
        QVERIFY2(QDateTime::fromString(text, "dd.MM.yyyy hh:mm:ss").isValid(), qPrintable(text));
    }

    void followsThePrintingCondition_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("printed");

        QTest::newRow("off") << "0" << QVariant() << false;
        QTest::newRow("above") << "[a] >0?1:0" << QVariant("2") << true;
        QTest::newRow("not above") << "[a] >0?1:0" << QVariant("0") << false;
        QTest::newRow("no number") << "[a] >0?1:0" << QVariant("-") << false;
        // Pasted into the condition as text, this value would change how it is parsed; it has to
        // count as a non-number instead.
        QTest::newRow("code is no number") << "[a] >0?1:0" << QVariant("1?1:1") << false;
        QTest::newRow("true is 1") << "[a] == true?1:0" << QVariant(1) << true;
        QTest::newRow("by itself") << "[a]?1:0" << QVariant(0) << false;
        // -1.5 <= -1.5 holds, so the first branch, 0, hides the label.
        QTest::newRow("turned round") << "[a] <= -1.5 ? 0 : 1" << QVariant(-1.5) << false;
        // Without a ?: the result of the comparison itself decides, and a missing value differs
        // from 1.
        QTest::newRow("unequal") << "[a] != 1" << QVariant() << true;
    }

    void followsThePrintingCondition()
    {
        QFETCH(QString, condition);
        QFETCH(QVariant, value);
        QFETCH(bool, printed);

        // The first label prints in every row, so a hidden second one can be told from a page that
        // failed to print.
        const QString fields = label("always") + label("maybe", "printing='" + condition.toHtmlEscaped() + "'", 20);
        QCOMPARE(TestPdf::pages(print(band("PageHeader", fields, 40), 0, always(value))),
                 QStringList{printed ? "always\nmaybe\n" : "always\n"});
    }

    void losesNothingOfALongText_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::newRow("fixed height") << "";
        QTest::newRow("auto height") << "autoHeight='1'";
        QTest::newRow("no wrapping") << "autoHeight='1' textWrap='0'";
    }

    void losesNothingOfALongText()
    {
        QFETCH(QString, attributes);
        const QString text = QString("one two three four five six ").repeated(6);
        const QString bands = band("PageHeader", label(text, attributes) + label("below", {}, 20), 40)
                              + band("ReportSummary", label("after"));
        // The 36 words do not fit one line of the label, yet they must all come out, in order and
        // ahead of the label placed below them.
        QCOMPARE(wordsOf(TestPdf::pages(print(bands)).join(' ')), wordsOf(text + "below after"));
    }

    void drawsColoursLinesAndImages()
    {
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QBuffer png;
        picture.save(&png, "PNG");
        // From the top, the two rows end at 40, the footer covers 40 to 70 with its label's lower
        // border at 60, and the summary starts at 70 with the line, then the picture from 80 to
        // 100.
        const QString bands =
            band("MasterData", label("", "highlighting='[a] == 1;backgroundColor=?rgba(255,0,0,255);'"))
            + band("MasterFooter", label("", "borderBottom='rgba(0,0,255,255)' borderWidth='4px'"), 30)
            + band("ReportSummary", "<TContainerLine type='line' lineEndX='200' borderWidth='4px'/>"
                                    "<TContainerField type='image' top='10' width='40' height='20' picture='"
                                        + png.data().toBase64() + "'/>");

        // The record number is the value, so only the second row, from 20 to 40, meets [a] == 1
        // and turns red.
        const QImage page = TestPdf::firstPage(print(bands, 2, [](int record, const QString &) { return record; }));
        QCOMPARE(page.pixelColor(100, 10), QColor(Qt::white));
        QCOMPARE(page.pixelColor(100, 30), QColor(Qt::red));
        QCOMPARE(page.pixelColor(100, 60), QColor(Qt::blue));
        QCOMPARE(page.pixelColor(100, 70), QColor(Qt::black));
        QCOMPARE(page.pixelColor(20, 90), QColor(Qt::green));
        // The square picture becomes 20 by 20 in a box of 40 by 20, which leaves the left edge of
        // the box white.
        QCOMPARE(page.pixelColor(4, 90), QColor(Qt::white)); // the picture keeps its proportions
    }

    void refusesWhatIsNoReport()
    {
        QTemporaryDir folder;
        QtRPT kit;
        for (const QDomDocument &document :
             {QDomDocument(), parse("<html/>"), parse("<Reports/>"), parse("<Reports><Report/></Reports>"),
              report(band("Sidebar", "")), report(band("PageHeader", label("", "printing='quit()'")))}) {
            // A good report is loaded first each time, so the failed print below proves that a
            // refused document also drops the one before it.
            QVERIFY(kit.loadReport(report("")));
            QVERIFY2(!kit.loadReport(document), qPrintable(document.toString()));
            QVERIFY(!kit.printPDF(folder.filePath("report.pdf"), false));
        }
    }

    void reportsAFileThatCannotBeWritten()
    {
        QtRPT kit;
        QVERIFY(kit.loadReport(report("")));
        // /dev/null is no folder, so opening fails here. On Linux, /dev/full does open but rejects
        // the data written, so that error must be noticed too.
        QVERIFY(!kit.printPDF("/dev/null/report.pdf", false));
        QVERIFY(!kit.printPDF("/dev/full", false));
    }
};

// The generated main() creates the application object before the tests run. The moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestQtRpt)
#include "tst_qtrpt.moc"
