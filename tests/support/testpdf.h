#pragma once

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QVector>

/// Reads a PDF document as a viewer would, through Poppler's tools.
namespace TestPdf {

/// The text of each page, line by line as it is laid out, with single blanks between the words of a line.
QStringList pages(const QByteArray &pdf);

/// A word as a viewer places it, in points from the top left corner of its page.
struct Word
{
    QString text;
    QRectF box;
};

/// The words of the first page, in the order of the text.
QVector<Word> firstPageWords(const QByteArray &pdf);

/// The first page, at four pixels to the millimetre: a pixel is a unit of a report template.
QImage firstPage(const QByteArray &pdf);

} // namespace TestPdf
