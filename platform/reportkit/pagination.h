#pragma once

#include "block.h"

namespace ReportKit {

struct Page
{
    QSizeF size;
    QVector<Item> items; ///< placed on the paper, from back to front
};

/// Gives the value of a name in a record, or outside the records for the record -1.
using RecordValues = std::function<QVariant(int record, const QString &name)>;

/// Fills the bands and spreads them over pages. Every page has the page header and footer, and the master header
/// above its first record. The summary stays with the master footer, and only a band higher than a page is split.
QVector<Page> paginate(const Report &report, int recordCount, const RecordValues &values);

} // namespace ReportKit
