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
    text.replace(QRegularExpression("\\h+"), " ").replace(QRegularExpression(" ?\n[\n ]*"), "\n");
    return text.split('\f', Qt::SkipEmptyParts);
}

QImage TestPdf::firstPage(const QByteArray &pdf)
{
    return QImage::fromData(convert("pdftoppm", {"-r", "101.6", "-singlefile", "-"}, pdf));
}
