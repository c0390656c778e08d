/*
 * Pipes a document through Poppler's command-line programs and turns their output into page texts,
 * placed words or an image. All three functions go through convert(), which ends the test program
 * when a tool does not start or finish in time.
 */
#include "testpdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QByteArray convert(const QString &program, const QStringList &arguments, const QByteArray &pdf)
{
    QProcess process;
    process.start(program, arguments);
    process.write(pdf);
    process.closeWriteChannel();
    if (!process.waitForFinished())
        qFatal("%s: %s", qPrintable(program), qPrintable(process.errorString()));
    return process.readAllStandardOutput();
}

} // namespace

QStringList TestPdf::pages(const QByteArray &pdf)
{
    QString text = QString::fromUtf8(convert("pdftotext", {"-layout", "-enc", "UTF-8", "-", "-"}, pdf));
    // Blanks in a line shrink to one first, then each line break swallows the blanks and empty
    // lines around it: "Nagy   7 \n\n  Obed" becomes "Nagy 7\nObed".
    text.replace(QRegularExpression("\\h+"), " ").replace(QRegularExpression(" ?\n[\n ]*"), "\n");
    // pdftotext ends each page with a form feed, which would leave an empty part behind the last
    // one.
    return text.split('\f', Qt::SkipEmptyParts);
}

QImage TestPdf::firstPage(const QByteArray &pdf)
{
    // 101.6 dots per inch over 25.4 mm make 4 pixels per millimetre, so a width of 210 mm gives
    // 840 pixels.
    return QImage::fromData(convert("pdftoppm", {"-r", "101.6", "-singlefile", "-"}, pdf));
}

QVector<TestPdf::Word> TestPdf::firstPageWords(const QByteArray &pdf)
{
    const QString page = QString::fromUtf8(convert("pdftotext", {"-bbox", "-f", "1", "-l", "1", "-", "-"}, pdf));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
    QVector<Word> words;
    for (auto matches = word.globalMatch(page); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        QString text = match.captured(5);
        // The ampersand comes last, so that "&amp;lt;" ends as the text "&lt;" and not as "<".
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        words += {text, QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                               QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))};
    }
    return words;
}
