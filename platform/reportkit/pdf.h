#pragma once

#include "pagination.h"

namespace ReportKit {

/// The pages as a PDF document, with their texts as text and the fonts embedded.
QByteArray toPdf(const QVector<Page> &pages);

} // namespace ReportKit
