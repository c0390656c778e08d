/*
 * Reads the reports of a template from XML into Report structures, with lengths turned into dots.
 * Control runs from readReports down through readReport and readBand to the fields, and each level
 * passes a failure up, so one unreadable part rejects the whole template. Missing attributes are
 * no failure as a rule: they give 0, a default colour or a default style.
 */
#include "report.h"

#include <QDebug>
#include <QRegularExpression>

namespace ReportKit {
namespace {

constexpr double defaultFontPoints = 10;

double lengthOf(const QDomElement &element, const QString &name)
{
    // A missing attribute or one that is no number gives 0. A length of 40 units becomes 400 dots,
    // which is 10 mm.
    return element.attribute(name).toDouble() * dotsPerUnit;
}

bool isOn(const QDomElement &element, const QString &name)
{
    return element.attribute(name) == "1";
}

/// Reads "rgba(0,173,239,255)".
QColor colorOf(const QDomElement &element, const QString &name, const QColor &fallback = Qt::transparent)
{
    static const QRegularExpression rgba(R"(^rgba\((\d+), *(\d+), *(\d+), *(\d+)\)$)");
    const QRegularExpressionMatch match = rgba.match(element.attribute(name));
    const auto part = [&match](int index) { return match.capturedRef(index).toInt(); };
    // A missing attribute and a colour in another notation both end in the fallback, which for
    // borders and backgrounds is transparent and so is not drawn.
    return match.hasMatch() ? QColor(part(1), part(2), part(3), part(4)) : fallback;
}

QFont fontOf(const QDomElement &element)
{
    const double points = element.attribute("fontSize").toDouble();
    QFont font(element.attribute("fontFamily"));
    // A size that is missing, no number or below 1 becomes 10 points: 10 * 96 / 72 * 10 gives 133
    // dots.
    font.setPixelSize(fontDots(points >= 1 ? points : defaultFontPoints));
    font.setBold(isOn(element, "fontBold"));
    font.setItalic(isOn(element, "fontItalic"));
    font.setUnderline(isOn(element, "fontUnderline"));
    font.setStrikeOut(isOn(element, "fontStrikeout"));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Style styleOf(const QDomElement &element)
{
    // Names that are not listed here get the defaults used below: left, vertically centred and,
    // for pens, solid.
    static const QHash<QString, Qt::Alignment> alignments = {{"hCenter", Qt::AlignHCenter},
                                                             {"hRight", Qt::AlignRight},
                                                             {"hJustify", Qt::AlignJustify},
                                                             {"vTop", Qt::AlignTop},
                                                             {"vBottom", Qt::AlignBottom}};
    static const QHash<QString, Qt::PenStyle> penStyles = {{"dashed", Qt::DashLine}, {"dotted", Qt::DotLine}};

    Style style;
    style.font = fontOf(element);
    style.alignment = alignments.value(element.attribute("aligmentH"), Qt::AlignLeft)
                      | alignments.value(element.attribute("aligmentV"), Qt::AlignVCenter);
    // Unlike the flags read with isOn(), wrapping is on unless the attribute says "0".
    style.wrap = element.attribute("textWrap") != "0";
    style.text = colorOf(element, "fontColor", Qt::black);
    style.background = colorOf(element, "backgroundColor");
    style.borderTop = colorOf(element, "borderTop");
    style.borderBottom = colorOf(element, "borderBottom");
    style.borderLeft = colorOf(element, "borderLeft");
    style.borderRight = colorOf(element, "borderRight");
    style.line = colorOf(element, "borderColor", Qt::black);
    style.penStyle = penStyles.value(element.attribute("borderStyle"), Qt::SolidLine);
    // "2px" gives 20 dots. A missing width or "0px" is raised to 1 unit, 10 dots, so that a line
    // with a colour keeps a visible width.
    style.penWidth = qMax(1, element.attribute("borderWidth").remove("px").toInt()) * dotsPerUnit;
    return style;
}

/// Reads "condition;attribute=?value;...": the attributes that change while the condition holds.
bool readHighlighting(const QDomElement &element, Field &field)
{
    QStringList parts = element.attribute("highlighting").split(';', Qt::SkipEmptyParts);
    // A field without highlighting is valid and keeps `highlighting` empty. False is returned only
    // for a condition that cannot be parsed.
    if (parts.isEmpty())
        return true;
    field.highlighting = Condition::parse(parts.takeFirst());
    // Copies of a QDomElement refer to the same node, so the changes go to a real clone; set on
    // the element itself, they would also alter the normal style, which readBand reads afterwards.
    // As the clone keeps the other attributes, the highlighted style is complete and can replace
    // the normal one as a whole.
    QDomElement changed = element.cloneNode().toElement();
    for (const QString &change : qAsConst(parts))
        changed.setAttribute(change.section("=?", 0, 0).trimmed(), change.section("=?", 1));
    field.highlightedStyle = styleOf(changed);
    return field.highlighting.has_value();
}

void readContent(const QDomElement &element, Field &field)
{
    if (element.attribute("type") == "line") {
        field.type = Field::Type::Line;
        // A line that runs upwards or to the left gets a negative height or width here. It must
        // not be normalized: from (0,100) to (100,0) would become (0,0) to (100,100), the other
        // diagonal.
        field.rect = QRectF(QPointF(lengthOf(element, "lineStartX"), lengthOf(element, "lineStartY")),
                            QPointF(lengthOf(element, "lineEndX"), lengthOf(element, "lineEndY")));
        return;
    }
    field.rect = QRectF(lengthOf(element, "left"), lengthOf(element, "top"), lengthOf(element, "width"),
                        lengthOf(element, "height"));
    if (element.attribute("type") == "image") {
        field.type = Field::Type::Image;
        // Data that cannot be decoded gives a null image and does not reject the template.
        field.image = QImage::fromData(QByteArray::fromBase64(element.attribute("picture").toLatin1()),
                                       qPrintable(element.attribute("imgFormat", "PNG")));
        field.stretchImage = isOn(element, "ignoreAspectRatio");
        return;
    }
    const QString value = element.attribute("value");
    field.text = isOn(element, "literal") ? Text::literal(value) : Text::parse(value);
    field.autoHeight = isOn(element, "autoHeight");
}

bool readBand(const QDomElement &bandElement, Band &band)
{
    band.height = lengthOf(bandElement, "height");
    for (auto element = bandElement.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        Field field;
        const std::optional<Condition> printing = Condition::parse(element.attribute("printing"));
        if (!printing || !readHighlighting(element, field)) {
            qWarning() << "QtRPT: cannot read a condition of the field" << element.attribute("name");
            return false;
        }
        field.printing = *printing;
        field.style = styleOf(element);
        field.zValue = element.attribute("ZValue").toInt();
        readContent(element, field);
        band.fields.append(field);
    }
    // The sort has to be stable: fields with the same ZValue keep the order of the document, so
    // the later one is drawn over the earlier one.
    std::stable_sort(band.fields.begin(), band.fields.end(),
                     [](const Field &a, const Field &b) { return a.zValue < b.zValue; });
    return true;
}

bool readReport(const QDomElement &element, Report &report)
{
    report.pageSize = QSizeF(lengthOf(element, "pageWidth"), lengthOf(element, "pageHeight"));
    report.margins = QMarginsF(lengthOf(element, "marginsLeft"), lengthOf(element, "marginsTop"),
                               lengthOf(element, "marginsRight"), lengthOf(element, "marginsBottom"));

    // Maps the band types of the template to the members they fill. An unknown type finds a null
    // pointer and rejects the report, while a type that is absent leaves its band empty with
    // height 0.
    const QHash<QString, Band *> bands = {{"PageHeader", &report.pageHeader}, {"MasterHeader", &report.masterHeader},
                                          {"MasterData", &report.masterData}, {"MasterFooter", &report.masterFooter},
                                          {"ReportSummary", &report.summary}, {"PageFooter", &report.pageFooter}};
    const QDomNodeList elements = element.elementsByTagName("ReportBand");
    for (int index = 0; index < elements.size(); ++index) {
        const QDomElement bandElement = elements.at(index).toElement();
        Band *band = bands.value(bandElement.attribute("type"));
        if (!band || !readBand(bandElement, *band))
            return false;
    }
    // A page size that is missing or has a side of 0 or less counts as empty and rejects the
    // report.
    return !report.pageSize.isEmpty();
}

} // namespace

std::vector<Report> readReports(const QDomDocument &document)
{
    if (document.documentElement().tagName() != "Reports")
        return {};
    const QDomNodeList elements = document.elementsByTagName("Report");
    // The reports are created first and filled in place. They keep the order of the document, and
    // that index is the one by which QtRPT looks up the record count and names the report in its
    // signal.
    std::vector<Report> reports(elements.size());
    for (int index = 0; index < elements.size(); ++index) {
        if (!readReport(elements.at(index).toElement(), reports[index]))
            return {};
    }
    return reports;
}

} // namespace ReportKit
