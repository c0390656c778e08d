#pragma once

#include <QDomDocument>
#include <QObject>

/// Edits a report template before it is printed: it adds the rows of lists that a fixed template cannot hold.
/// Choose a band first; the operations on fields work on that band.
class QtrptXml : public QObject
{
    Q_OBJECT

public:
    /// A file that cannot be read is logged and leaves the document empty.
    explicit QtrptXml(const QString &fileName, QObject *parent = nullptr, uchar debugLevel = 0);
    /// Edits a copy of a template that is read already, which leaves that one as it is. It has no file to save to.
    explicit QtrptXml(const QDomDocument &loaded, QObject *parent = nullptr, uchar debugLevel = 0);

    /// A band that does not exist leaves the active one as it was.
    void SetActiveBand(const QString &bandName, int pageNo);
    /// A null element when the band has no such field.
    QDomElement GetFieldByName(const QString &name) const;
    void SetCellsPrinting(const QStringList &names, bool printing);
    /// Adds a label `row` field heights below a field, in the look of the pattern field, and hides the pattern. The
    /// band grows by a row when the label sticks out. The value is printed as it stands, whatever brackets it holds.
    void AddRowCellBelow(int row, const QString &fieldName, const QString &patternName, const QString &value);
    /// Writes the document back to its file.
    bool SaveDocument() const;

    const uchar debugLevel;
    QDomDocument document;

private:
    QString fileName;
    QDomNodeList fields;
    QDomElement activeBand;
};
