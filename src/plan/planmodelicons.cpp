// The icons of PlanModel: the colours of sections and the mark of a request.

#include "planmodel.h"
#include "tovik.h"

#include <QPainter>

namespace {

constexpr int iconHeight = 18;
constexpr QSize daySection(3, iconHeight);
constexpr QSize dayRequest(8, iconHeight);
constexpr QSize personSection(5, iconHeight);

void drawOutline(QPainter &painter, const QPen &pen)
{
    painter.setPen(pen);
    painter.drawRect(painter.viewport().adjusted(0, 0, -1, -1));
}

} // namespace

QPixmap PlanModel::createSectionColorIcon(const QColor &color, bool frame, const QSize &size, bool mark)
{
    QPixmap pixmap(size);
    pixmap.fill(color.isValid() ? color : Qt::transparent);
    QPainter painter(&pixmap);
    if (frame)
        drawOutline(painter, QPen(Qt::lightGray, 1, Qt::DotLine));
    if (mark) {
        // The letter must fit the narrow icon, whatever the server's font and resolution.
        QFont font = painter.font();
        font.setPixelSize(size.height() * 2 / 3);
        painter.setFont(font);
        painter.setPen(color.isValid() ? TOVIK::negativeColor(color, true) : Qt::black);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, tr("Ž"));
    }
    painter.end();
    return pixmap;
}

QPixmap PlanModel::createSectionColorIcon(const QString &colorName, bool frame, const QSize &size)
{
    return createSectionColorIcon(QColor(colorName), frame, size, false);
}

QPixmap PlanModel::createSectionColorsIcon(const QString &colorNames, bool frame, const QSize &stripe)
{
    const QStringList names = colorNames.split(',', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return {};

    const int border = frame ? 1 : 0;
    QPixmap pixmap(names.size() * stripe.width() + 2 * border, stripe.height());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    for (int i = 0; i < names.size(); ++i) {
        if (const QColor color(names[i]); color.isValid())
            painter.fillRect(QRect(QPoint(border + i * stripe.width(), 0), stripe), color);
    }
    if (frame)
        drawOutline(painter, QPen(Qt::black));
    painter.end();
    return pixmap;
}

QPixmap PlanModel::dayIcon(const DayInfo &day) const
{
    const QColor color = day.sectionColor.isValid() ? day.sectionColor : Qt::transparent;
    QPixmap &icon = dayIcons[{color.rgba(), day.hasRequest}];
    if (icon.isNull())
        icon =
            createSectionColorIcon(day.sectionColor, false, day.hasRequest ? dayRequest : daySection, day.hasRequest);
    return icon;
}

QPixmap PlanModel::sectionsIcon(const QString &colorNames) const
{
    QPixmap &icon = sectionsIcons[colorNames];
    if (icon.isNull())
        icon = createSectionColorsIcon(colorNames, false, personSection);
    return icon;
}
