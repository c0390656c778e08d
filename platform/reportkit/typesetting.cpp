/*
 * Finds the font and wrapping with which a text fits its field, and draws it with them. fitText
 * and drawText both break lines through setLines, so for the same text, fit and field width the
 * drawn lines are those that were measured.
 */
#include "typesetting.h"

#include <QPainter>
#include <QTextLayout>

namespace ReportKit {
namespace {

constexpr int sidePadding = 2 * dotsPerUnit;
// 6 points are 80 dots, and the step of 0.75 points is 10 dots.
constexpr int smallestFont = fontDots(6);
constexpr int fontStep = fontDots(0.75);

/// Breaks the text into the lines of a field that wide, and returns the room that they take.
QSizeF setLines(QTextLayout &layout, QString text, const Style &style, const TextFit &fit, double fieldWidth)
{
    // Text lines know only the horizontal alignment; drawText handles the vertical one.
    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(fit.wrapMode);
    option.setUseDesignMetrics(true);
    // QTextLayout starts a new line at a line separator, not at '\n'.
    layout.setText(text.remove('\r').replace('\n', QChar::LineSeparator));
    layout.setFont(fit.font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    QSizeF taken(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(fieldWidth - 2 * sidePadding);
        line.setPosition({sidePadding, taken.height()});
        // A line that cannot be broken is wider than the width it was given, and this is how
        // fitText notices that it does not fit.
        taken = {qMax(taken.width(), line.naturalTextWidth() + 2 * sidePadding), taken.height() + line.height()};
    }
    layout.endLayout();
    return taken;
}

} // namespace

TextFit fitText(const QString &text, const Style &style, const QSizeF &field, bool autoHeight)
{
    TextFit fit{style.font, style.wrap ? QTextOption::WordWrap : QTextOption::NoWrap};
    if (text.isEmpty())
        return fit;

    QTextLayout layout;
    for (;;) {
        const QSizeF taken = setLines(layout, text, style, fit, field.width());
        fit.height = taken.height();
        if (taken.width() <= field.width() && (autoHeight || taken.height() <= field.height()))
            return fit;
        if (fit.font.pixelSize() <= smallestFont)
            break;
        // From 133 dots the sizes tried are 123, 113, 103, 93, 83 and then 80, as the last step is
        // cut to the smallest size.
        fit.font.setPixelSize(qMax(smallestFont, fit.font.pixelSize() - fontStep));
    }
    // The last resort may break inside a word, and the height may then exceed the field's.
    fit.wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    fit.height = setLines(layout, text, style, fit, field.width()).height();
    return fit;
}

void drawText(QPainter &painter, const QRectF &field, const QString &text, const Style &style, const TextFit &fit)
{
    if (text.isEmpty())
        return;

    QTextLayout layout;
    const double spare = field.height() - setLines(layout, text, style, fit, field.width()).height();
    QPointF origin = field.topLeft();
    if (style.alignment & Qt::AlignBottom)
        origin.ry() += spare;
    else if (style.alignment & Qt::AlignVCenter)
        origin.ry() += spare / 2;
    painter.setPen(style.text);
    layout.draw(&painter, origin);
}

} // namespace ReportKit
