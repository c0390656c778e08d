/*
 * Turns a template into a PDF file. loadReport has to succeed first; printPDF then lays out each
 * report, asks for its values through the setValue signal and writes all pages as one document. A
 * report without an entry in recordCount has 0 records.
 */
#include "qtrpt.h"

#include "pagination.h"
#include "pdf.h"
#include "report.h"

#include <QDebug>
#include <QFile>

using namespace ReportKit;

QtRPT::QtRPT(QObject *parent)
    : QObject(parent)
{}

QtRPT::~QtRPT() = default;

bool QtRPT::loadReport(const QDomDocument &document)
{
    reports = readReports(document);
    return !reports.empty();
}

bool QtRPT::printPDF(const QString &filePath, bool /*open*/)
{
    if (reports.empty())
        return false;

    QVector<Page> pages;
    for (int index = 0; index < int(reports.size()); ++index) {
        pages += paginate(reports[index], recordCount.value(index), [this, index](int record, const QString &name) {
            QVariant value;
            // The slot answers by setting `value`, which is returned at once, so the connection
            // has to be direct.
            emit setValue(record, name, value, index);
            return value;
        });
    }

    // QPdfWriter does not notice a write that fails, so it writes to memory.
    const QByteArray pdf = toPdf(pages);
    QFile file(filePath);
    // write() may only fill QFile's buffer, so a full disk can show up as late as flush().
    if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.flush())
        return true;
    qWarning() << "QtRPT: cannot write" << filePath << "-" << file.errorString();
    return false;
}
