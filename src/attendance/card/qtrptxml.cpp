/*
 * Loads a report template as an XML document and adds label cells to one band of it. SetActiveBand
 * finds the band and its fields, and AddRowCellBelow then places new cells by the position of one
 * field and the look of another. The elements held here are handles to nodes of the document, so a
 * change through them changes the document itself. Nothing reaches a file until SaveDocument is
 * called; a caller may also take the public document directly, as the card printing does.
 */
#include "qtrptxml.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

/// What an added cell takes from its pattern.
constexpr const char *lookAttributes[] = {
    "fontStrikeout", "fontUnderline", "fontBold",  "fontItalic",      "fontColor",   "fontSize",
    "fontFamily",    "aligmentH",     "aligmentV", "backgroundColor", "borderColor", "borderBottom",
    "borderLeft",    "borderRight",   "borderTop", "borderStyle",     "borderWidth"};

// A missing attribute, a null element or text that is not a whole number gives 0.
int numberOf(const QDomElement &element, const QString &attribute)
{
    return element.attribute(attribute).toInt();
}

// The printing flag is set here and not copied, since the pattern is itself hidden after its first
// use. A null pattern gives empty look attributes.
QDomElement labelLike(const QDomElement &pattern, QDomDocument &document)
{
    QDomElement label = document.createElement("TContainerField");
    label.setAttribute("type", "label");
    for (const char *attribute : lookAttributes)
        label.setAttribute(attribute, pattern.attribute(attribute, ""));
    label.setAttribute("format", "");
    label.setAttribute("highlighting", "");
    label.setAttribute("autoHeight", "0");
    label.setAttribute("printing", "1");
    return label;
}

} // namespace

QtrptXml::QtrptXml(const QString &fileName, QObject *parent, uchar debugLevel)
    : QObject(parent)
    , debugLevel(debugLevel)
    , fileName(fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "QtrptXml - Nepodarilo sa otvoriť dokument" << fileName << "!";
        return;
    }
    // Unlike the document's own parser, this reader fills in the default attributes that a template declares.
    QXmlStreamReader reader(&file);
    if (!document.setContent(&reader, false)) {
        qCritical() << "QtrptXml - Nepodarilo sa naplniť dokument" << fileName << "!";
        // Drops whatever was parsed before the error. The null root element that remains is how
        // cardEditor knows that it must read the template again.
        document.clear();
    }
}

// Copying a QDomDocument only shares its nodes, so the deep clone is what keeps added rows out of
// the loaded template.
QtrptXml::QtrptXml(const QDomDocument &loaded, QObject *parent, uchar debugLevel)
    : QObject(parent)
    , debugLevel(debugLevel)
    , document(loaded.cloneNode(true).toDocument())
{}

// The warning concerns the page only: a page that exists but lacks the band is passed over
// silently. Should several bands match, the last one stays active.
void QtrptXml::SetActiveBand(const QString &bandName, int pageNo)
{
    bool reportFound = false;
    const QDomNodeList reports = document.elementsByTagName("Report");
    for (int reportIndex = 0; reportIndex < reports.size(); ++reportIndex) {
        const QDomElement report = reports.at(reportIndex).toElement();
        if (numberOf(report, "pageNo") != pageNo)
            continue;
        reportFound = true;
        const QDomNodeList bands = report.elementsByTagName("ReportBand");
        for (int bandIndex = 0; bandIndex < bands.size(); ++bandIndex) {
            const QDomElement band = bands.at(bandIndex).toElement();
            if (band.attribute("name") == bandName) {
                activeBand = band;
                fields = band.elementsByTagName("TContainerField");
            }
        }
    }
    if (!reportFound)
        qWarning("QtrptXml::SetActiveBand() - Ziadany report neexistuje!");
}

QDomElement QtrptXml::GetFieldByName(const QString &name) const
{
    for (int index = 0; index < fields.size(); ++index) {
        const QDomElement field = fields.at(index).toElement();
        if (field.attribute("name") == name)
            return field;
    }
    return {};
}

void QtrptXml::SetCellsPrinting(const QStringList &names, bool printing)
{
    // Setting an attribute on the temporary element works because it refers to the node in the
    // document.
    for (const QString &name : names)
        GetFieldByName(name).setAttribute("printing", int(printing));
}

void QtrptXml::AddRowCellBelow(int row, const QString &fieldName, const QString &patternName, const QString &value)
{
    if (activeBand.isNull())
        return;
    const QDomElement anchor = GetFieldByName(fieldName);
    QDomElement cell = labelLike(GetFieldByName(patternName), document);
    SetCellsPrinting({patternName}, false);

    const int height = numberOf(anchor, "height");
    // With a field at top 40 and height 20, row 2 starts at 40 + 2 * 20 + 1 = 81. It ends at 101,
    // so a band 100 high grows to 120.
    const int top = numberOf(anchor, "top") + row * height + 1;
    const int bandHeight = numberOf(activeBand, "height");
    // Grows by one row at most, which suffices when rows are added in order from 1. A second
    // column of the same size then finds the room already made.
    if (top + height > bandHeight)
        activeBand.setAttribute("height", bandHeight + height);

    cell.setAttribute("top", top);
    for (const char *attribute : {"left", "width", "height"})
        cell.setAttribute(attribute, numberOf(anchor, attribute));
    cell.setAttribute("name", fieldName + "Row" + QString::number(row));
    cell.setAttribute("value", value);
    cell.setAttribute("literal", "1");
    activeBand.appendChild(cell);
}

bool QtrptXml::SaveDocument() const
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        stream << document.toString(1) << Qt::flush;
        // The stream buffers its output, so a write error shows in the status only after the flush
        // above.
        if (stream.status() == QTextStream::Ok)
            return true;
    }
    qCritical("QtrptXml::SaveDocument() - Nepodarilo sa uložiť dokument '%s'!", qUtf8Printable(fileName));
    return false;
}
