#pragma once

#include "report.h"

#include <QTextOption>

class QPainter;

namespace ReportKit {

/// How a text is set so that all of it shows.
struct TextFit
{
    QFont font;
    QTextOption::WrapMode wrapMode = QTextOption::NoWrap;
    double height = 0; ///< more than the field's, when the field must grow
};

/// Takes the largest font, up to the style's own, at which the text fits the field. What does not fit even at the
/// smallest readable size is wrapped and needs more height. With `autoHeight`, more height is no reason to shrink.
TextFit fitText(const QString &text, const Style &style, const QSizeF &field, bool autoHeight);

void drawText(QPainter &painter, const QRectF &field, const QString &text, const Style &style, const TextFit &fit);

} // namespace ReportKit
