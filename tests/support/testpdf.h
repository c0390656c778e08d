#pragma once

#include <QImage>
#include <QStringList>

/// Reads a PDF document as a viewer would, through Poppler's tools.
namespace TestPdf {

/// The text of each page, line by line as it is laid out, with single blanks between the words of a line.
QStringList pages(const QByteArray &pdf);

/// The first page, at four pixels to the millimetre: a pixel is a unit of a report template.
QImage firstPage(const QByteArray &pdf);

} // namespace TestPdf
