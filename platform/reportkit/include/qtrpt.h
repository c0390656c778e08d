#pragma once

#include <QDomDocument>
#include <QObject>
#include <QVariant>

#include <vector>

namespace ReportKit {
struct Report;
}

/// Prints a report template to PDF, asking its user for the value of each "[name]" in the template.
///
/// A value is only ever data: it is not searched for further names, nor evaluated. No text is cut off: what is too
/// long for its field is set smaller, and if that is not enough the field grows. It works on any thread of a
/// QGuiApplication.
class QtRPT : public QObject
{
    Q_OBJECT

public:
    explicit QtRPT(QObject *parent = nullptr);
    ~QtRPT() override;

    /// How often the data band is printed, for each "Report" element of the template.
    QList<int> recordCount;

    /// False when the document is no report, or holds a condition that cannot be read.
    bool loadReport(const QDomDocument &document);

    /// True when the file is complete. No viewer is opened, whatever `open` says.
    bool printPDF(const QString &filePath, bool open);

signals:
    /// To be answered at once. `recNo` is -1 outside the data band; `reportPage` is the index into recordCount.
    void setValue(int recNo, QString paramName, QVariant &paramValue, int reportPage);

private:
    std::vector<ReportKit::Report> reports;
};
