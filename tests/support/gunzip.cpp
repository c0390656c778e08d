/*
 * Unpacks gzip data in memory with zlib, growing the result piece by piece until the stream ends.
 */
#include "gunzip.h"

#include <zlib.h>

namespace {

constexpr int gzipOnly = 16;
constexpr int piece = 64 * 1024;

} // namespace

QByteArray gunzip(const QByteArray &compressed)
{
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + gzipOnly) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    QByteArray unpacked;
    int result = Z_OK;
    while (result == Z_OK) {
        unpacked.resize(unpacked.size() + piece);
        // Growing the buffer may move it, so the place to write is worked out anew in each round.
        stream.next_out = reinterpret_cast<Bytef *>(unpacked.data()) + stream.total_out;
        stream.avail_out = piece;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    // Data that is cut off fails here, and so do bytes after the end.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    unpacked.resize(int(stream.total_out));
    inflateEnd(&stream);
    return whole ? unpacked : QByteArray();
}
