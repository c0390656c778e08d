#pragma once

#include "expressions.h"

#include <QColor>
#include <QDomDocument>
#include <QFont>
#include <QImage>
#include <QMargins>

#include <vector>

/// A template as it is read from its document. All lengths are in dots.
namespace ReportKit {

/// A template counts in quarters of a millimetre. Fonts come in whole dots, so the kit works ten times as fine.
constexpr int dotsPerUnit = 10;
constexpr int dotsPerMillimetre = 4 * dotsPerUnit;

/// A template's font sizes are those of a screen that shows 96 units to the inch.
constexpr int fontDots(double points)
{
    return qRound(points * 96 / 72 * dotsPerUnit);
}

struct Style
{
    QFont font;
    Qt::Alignment alignment;
    bool wrap = true;
    QColor text;
    QColor background;
    QColor borderTop, borderBottom, borderLeft, borderRight;
    QColor line;
    Qt::PenStyle penStyle = Qt::SolidLine;
    int penWidth = 0;
};

struct Field
{
    enum class Type { Label, Image, Line };

    Type type = Type::Label;
    QRectF rect; ///< within the band; a line runs from its top left to its bottom right corner
    int zValue = 0;
    bool autoHeight = false; ///< grows with its text, and with its band
    Text text;
    QImage image;
    bool stretchImage = false;
    Condition printing;
    Style style;
    std::optional<Condition> highlighting;
    Style highlightedStyle;
};

/// A band that the template lacks is empty and has no height.
struct Band
{
    double height = 0;
    QVector<Field> fields; ///< from back to front
};

struct Report
{
    QSizeF pageSize;
    QMarginsF margins;
    Band pageHeader, masterHeader, masterData, masterFooter, summary, pageFooter;
};

/// The "Report" elements of a template; none when the document is no template, or a faulty one.
std::vector<Report> readReports(const QDomDocument &document);

} // namespace ReportKit
