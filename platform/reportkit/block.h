#pragma once

#include "report.h"
#include "typesetting.h"

namespace ReportKit {

/// A field as it is printed. It points into its report.
struct Item
{
    const Field *field = nullptr;
    const Style *style = nullptr;
    QRectF rect;
    Text text;
    TextFit fit;
};

/// One printing of a band: its visible fields, filled with their values and as high as their texts need.
struct Block
{
    double height = 0;
    QVector<Item> items;

    /// A field that grows pushes down the fields below it, and the band grows as much.
    static Block fromBand(const Band &band, const Values &values);

    /// Splits off the items that end within `room`, or else the topmost ones. The others move up.
    Block takeTop(double room);
};

} // namespace ReportKit
