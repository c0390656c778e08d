#include "compression.h"

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace {

constexpr char headerEnd[] = "\r\n\r\n";
/// Below it, the saving would hardly pay for the time.
constexpr int smallestCompressed = 1024;
/// The fastest: the largest page, the plan grid, takes a few milliseconds more, and the higher levels save little more.
constexpr int level = 1;
constexpr int gzipWrapper = 16;
constexpr int memoryLevel = 8;

/// The media type of an answer's header, in lower case; empty without one.
QByteArray mediaType(const QByteArrayList &lines)
{
    for (const QByteArray &line : lines) {
        if (line.toLower().startsWith("content-type:"))
            return line.mid(line.indexOf(':') + 1).split(';').first().trimmed().toLower();
    }
    return {};
}

bool isText(const QByteArray &type)
{
    return type.startsWith("text/") || type == "application/javascript" || type == "application/json";
}

bool hasEncoding(const QByteArrayList &lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const QByteArray &line) { return line.toLower().startsWith("content-encoding:"); });
}

/// Empty when zlib fails.
QByteArray gzip(const char *data, int size)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS + gzipWrapper, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(size);
    // Text shrinks to a fraction, and the buffer grows for what does not.
    QByteArray compressed(qMax(smallestCompressed, size / 4), Qt::Uninitialized);
    int result = Z_OK;
    while (result == Z_OK || result == Z_BUF_ERROR) {
        if (stream.total_out == uLong(compressed.size()))
            compressed.resize(2 * compressed.size());
        stream.next_out = reinterpret_cast<Bytef *>(compressed.data()) + stream.total_out;
        stream.avail_out = uInt(uLong(compressed.size()) - stream.total_out);
        result = deflate(&stream, Z_FINISH);
    }
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};
    compressed.resize(int(stream.total_out));
    compressed.squeeze();
    return compressed;
}

/// A strong validator names one sequence of bytes, and the compressed answer is another one.
QByteArray weakened(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    const QByteArray value = line.mid(colon + 1).trimmed();
    return line.left(colon).toLower() == "etag" && value.startsWith('"') ? line.left(colon) + ": W/" + value : line;
}

} // namespace

bool acceptsGzip(const QByteArrayList &acceptEncodings)
{
    std::optional<bool> gzip;
    bool any = false;
    for (const QByteArray &item : acceptEncodings.join(',').split(',')) {
        const QByteArrayList parts = item.split(';');
        const QByteArray coding = parts.first().trimmed().toLower();
        bool accepted = true;
        for (const QByteArray &parameter : parts.mid(1)) {
            if (const QByteArray text = parameter.trimmed().toLower(); text.startsWith("q="))
                accepted = text.mid(2).toDouble() > 0;
        }
        if (coding == "gzip" || coding == "x-gzip")
            gzip = accepted;
        else if (coding == "*")
            any = accepted;
    }
    return gzip.value_or(any);
}

EncodedAnswer encodeAnswer(const QByteArray &answer, bool gzip)
{
    const int headerSize = answer.indexOf(headerEnd);
    const int bodyStart = headerSize + int(qstrlen(headerEnd));
    const int bodySize = answer.size() - bodyStart;
    if (headerSize < 0 || bodySize < smallestCompressed)
        return {answer, false};
    QByteArrayList lines = answer.left(headerSize).split('\n');
    if (!isText(mediaType(lines)) || hasEncoding(lines))
        return {answer, false};

    const QByteArray compressed = gzip ? ::gzip(answer.constData() + bodyStart, bodySize) : QByteArray();
    // The page of a large plan is megabytes, and is not copied when it goes out as it is.
    if (compressed.isEmpty() || compressed.size() >= bodySize)
        return {answer, true};
    for (QByteArray &line : lines)
        line = weakened(line.trimmed());
    lines.append("Content-Encoding: gzip");
    return {lines.join("\r\n") + headerEnd + compressed, true};
}
