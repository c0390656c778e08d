#include "block.h"

#include <QMap>

#include <limits>

namespace ReportKit {
namespace {

/// By how much the band opens at each height: at the bottom edge of every field that is too low for its text.
using Gaps = QMap<double, double>;

constexpr double everything = std::numeric_limits<double>::infinity();

double gapsDownTo(const Gaps &gaps, double y)
{
    double sum = 0;
    for (auto gap = gaps.begin(); gap != gaps.end() && gap.key() <= y; ++gap)
        sum += gap.value();
    return sum;
}

Item itemOf(const Field &field, const Values &values)
{
    // Pages are not counted yet, so a text is measured with numbers that leave room for the real ones.
    static const Variables widest{QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC), 9999, 9999};

    const bool highlighted = field.highlighting && field.highlighting->holds(values);
    const Style &style = highlighted ? field.highlightedStyle : field.style;
    const Text text = field.text.filled(values);
    return {&field, &style, field.rect, text,
            fitText(text.toString(widest), style, field.rect.size(), field.autoHeight)};
}

/// How much higher than its field the item's text is.
double excessOf(const Item &item)
{
    return item.fit.height > 0 ? qMax(0.0, item.fit.height - item.field->rect.height()) : 0;
}

} // namespace

Block Block::fromBand(const Band &band, const Values &values)
{
    Block block;
    Gaps gaps;
    for (const Field &field : band.fields) {
        if (!field.printing.holds(values))
            continue;
        block.items.append(itemOf(field, values));
        if (const double excess = excessOf(block.items.last()); excess > 0)
            gaps[field.rect.bottom()] = qMax(gaps.value(field.rect.bottom()), excess);
    }

    const double growth = gapsDownTo(gaps, everything);
    for (Item &item : block.items) {
        const double shift = gapsDownTo(gaps, item.rect.top());
        item.rect.translate(0, shift);
        item.rect.adjust(0, 0, 0, item.field->autoHeight ? growth - shift : excessOf(item));
    }
    block.height = band.height + growth;
    return block;
}

Block Block::takeTop(double room)
{
    double firstBottom = everything;
    for (const Item &item : qAsConst(items))
        firstBottom = qMin(firstBottom, item.rect.bottom());
    const double limit = qMax(room, firstBottom);

    Block top{height, {}};
    QVector<Item> rest;
    for (const Item &item : qAsConst(items)) {
        const bool fits = item.rect.bottom() <= limit;
        (fits ? top.items : rest).append(item);
        if (!fits)
            top.height = qMin(top.height, item.rect.top());
    }
    for (Item &item : rest)
        item.rect.translate(0, -top.height);
    items = rest;
    height -= top.height;
    return top;
}

} // namespace ReportKit
