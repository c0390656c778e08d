#include "webworker.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr int maxPhotoBytes = 65535;
constexpr int firstQuality = 85;
constexpr int qualityStep = 5;
constexpr int maxSide = 640;
constexpr qint64 maxPixels = 50'000'000;

/// What the file's header says; invalid for what is no image.
QSize declaredSize(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    return QImageReader(&buffer).size();
}

/// A file of a few kilobytes can declare a picture that takes gigabytes once it is decoded.
bool isHuge(const QSize &size)
{
    return qint64(size.width()) * size.height() > maxPixels;
}

QByteArray fromDataUrl(const QByteArray &value)
{
    const QByteArray marker = ";base64,";
    const int position = value.indexOf(marker);
    return position < 0 ? value : QByteArray::fromBase64(value.mid(position + marker.size()));
}

} // namespace

/// The posted photo as it fits its column; empty when it has to be dropped.
QByteArray WebWorker::storablePhoto(const QByteArray &imgData) const
{
    QByteArray photo = fromDataUrl(imgData);
    if (photo.size() > maxPhotoBytes)
        return reducePhotoSize(photo, maxPhotoBytes, firstQuality);
    return isHuge(declaredSize(photo)) ? QByteArray() : photo;
}

/// A JPEG of at most `maxSize` bytes. Empty for what is no image, is too big to decode, or fits at no quality.
QByteArray WebWorker::reducePhotoSize(const QByteArray &photo, int maxSize, int startQuality) const
{
    const QSize size = declaredSize(photo);
    QImage image = size.isValid() && !isHuge(size) ? QImage::fromData(photo) : QImage();
    if (image.isNull())
        return {};
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    for (int quality = startQuality; quality >= 0; quality -= qualityStep) {
        QByteArray jpeg = image2JPGData(image, quality);
        if (jpeg.size() <= maxSize) {
            trace(2, "WebWorker::reducePhotoSize(orig. size: %i, max size: %i, start quality: %i) - reduced size: %i",
                  photo.size(), maxSize, startQuality, jpeg.size());
            return jpeg;
        }
    }
    return {};
}

QByteArray WebWorker::image2JPGData(const QImage &image, int quality) const
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    image.save(&buffer, "JPG", quality);
    trace(2, "WebWorker::image2JPGData(image: %i x %i, quality: %i) - data size: %i", image.width(), image.height(),
          quality, jpeg.size());
    return jpeg;
}
