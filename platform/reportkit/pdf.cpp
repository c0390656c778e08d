/*
 * Draws laid-out pages into a PDF held in memory, all through one QPainter. For each page toPdf
 * sets the paper, then hands the items in their stored order to drawItem, which picks the drawing
 * by the field's type. Item rectangles count in the same dots as the writer, so nothing is scaled
 * on the way. Label texts are resolved only here, where the page number and the number of pages
 * are known.
 */
#include "pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace ReportKit {
namespace {

// 40 dots to the millimetre times 25.4 gives 1016 dots to the inch, so a layout dot is exactly a
// writer dot.
constexpr int dotsPerInch = qRound(dotsPerMillimetre * 25.4);

QPageLayout layoutOf(const Page &page)
{
    const QSizeF millimetres = page.size / dotsPerMillimetre;
    const bool landscape = millimetres.width() > millimetres.height();
    // QPageLayout turns the paper itself, so a page of 297 x 210 mm is passed as 210 x 297 plus
    // Landscape. Without margins the painter's origin is the corner of the paper.
    return {QPageSize(landscape ? millimetres.transposed() : millimetres, QPageSize::Millimeter),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void drawLine(QPainter &painter, const QLineF &line, const QColor &color, const Style &style)
{
    if (color.alpha() == 0)
        return;
    painter.setPen(QPen(color, style.penWidth, style.penStyle));
    painter.drawLine(line);
}

void drawLabel(QPainter &painter, const Item &item, const Variables &variables)
{
    const Style &style = *item.style;
    const QRectF &rect = item.rect;
    if (style.background.alpha() > 0)
        painter.fillRect(rect, style.background);
    drawLine(painter, {rect.topLeft(), rect.topRight()}, style.borderTop, style);
    drawLine(painter, {rect.bottomLeft(), rect.bottomRight()}, style.borderBottom, style);
    drawLine(painter, {rect.topLeft(), rect.bottomLeft()}, style.borderLeft, style);
    drawLine(painter, {rect.topRight(), rect.bottomRight()}, style.borderRight, style);
    drawText(painter, rect, item.text.toString(variables), style, item.fit);
}

void drawImage(QPainter &painter, const Item &item)
{
    const QImage &image = item.field->image;
    QRectF target = item.rect;
    if (!item.field->stretchImage) {
        target.setSize(QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio));
        // setSize() keeps the top left corner, so the picture has to be centred again: 200 x 100
        // in a field of 100 x 100 becomes 100 x 50 and moves down by 25.
        target.moveCenter(item.rect.center());
    }
    painter.drawImage(target, image);
}

void drawItem(QPainter &painter, const Item &item, const Variables &variables)
{
    switch (item.field->type) {
    case Field::Type::Label:
        return drawLabel(painter, item, variables);
    case Field::Type::Image:
        return drawImage(painter, item);
    case Field::Type::Line:
        return drawLine(painter, {item.rect.topLeft(), item.rect.bottomRight()}, item.style->line, *item.style);
    }
}

} // namespace

QByteArray toPdf(const QVector<Page> &pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dotsPerInch);

    QPainter painter;
    Variables variables{QDateTime::currentDateTime(), 0, pages.size()};
    for (const Page &page : pages) {
        writer.setPageLayout(layoutOf(page));
        // The painter may begin only after the first page has its layout, and a later layout has
        // to be set before newPage() to apply to that page.
        if (++variables.page == 1)
            painter.begin(&writer);
        else
            writer.newPage();
        painter.setRenderHint(QPainter::LosslessImageRendering);
        for (const Item &item : page.items)
            drawItem(painter, item, variables);
    }
    // Ending the painter completes the document, so the buffer is read only afterwards.
    painter.end();
    return buffer.data();
}

} // namespace ReportKit
