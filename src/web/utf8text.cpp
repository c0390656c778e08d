/*
 * Encodes UTF-16 views as UTF-8 straight into their final buffer. size() and write() branch alike
 * on each unit, and joined() and around() rely on the two agreeing to the byte: they add up the
 * sizes first, then let write() fill the room. append() makes room for the worst case instead and
 * cuts off the rest.
 */
#include "utf8text.h"

#include <algorithm>
#include <cstring>

namespace Utf8 {
namespace {

constexpr char16_t lastOneByte = 0x7F;
constexpr char16_t lastTwoBytes = 0x7FF;
constexpr char unpaired = '?';
/// A pair of two units takes four bytes.
constexpr int mostBytesPerUnit = 3;

bool startsPair(QStringView text, int at)
{
    return QChar::isHighSurrogate(text[at].unicode()) && at + 1 < text.size()
           && QChar::isLowSurrogate(text[at + 1].unicode());
}

} // namespace

int size(QStringView text)
{
    int bytes = 0;
    for (int at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        if (unit <= lastOneByte)
            bytes += 1;
        else if (unit <= lastTwoBytes)
            bytes += 2;
        else if (startsPair(text, at))
            bytes += 4, ++at;
        else
            bytes += QChar::isSurrogate(unit) ? 1 : 3;
    }
    return bytes;
}

char *write(QStringView text, char *out)
{
    for (int at = 0; at < text.size(); ++at) {
        // For example, 0xE9 takes the second branch and becomes C3 A9.
        const char16_t unit = text[at].unicode();
        if (unit <= lastOneByte) {
            *out++ = char(unit);
        } else if (unit <= lastTwoBytes) {
            *out++ = char(0xC0 | unit >> 6);
            *out++ = char(0x80 | (unit & 0x3F));
        } else if (startsPair(text, at)) {
            // Steps over the second unit too, so that the loop goes on after the pair: D83D DE00
            // is U+1F600 and becomes F0 9F 98 80.
            const char32_t point = QChar::surrogateToUcs4(unit, text[++at].unicode());
            *out++ = char(0xF0 | point >> 18);
            *out++ = char(0x80 | (point >> 12 & 0x3F));
            *out++ = char(0x80 | (point >> 6 & 0x3F));
            *out++ = char(0x80 | (point & 0x3F));
        } else if (QChar::isSurrogate(unit)) {
            *out++ = unpaired;
        } else {
            *out++ = char(0xE0 | unit >> 12);
            *out++ = char(0x80 | (unit >> 6 & 0x3F));
            *out++ = char(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

QByteArray joined(const QByteArray &head, const QVector<QStringView> &pieces)
{
    int bytes = head.size();
    for (const QStringView piece : pieces)
        bytes += size(piece);
    QByteArray joined(bytes, Qt::Uninitialized);
    char *out = std::copy(head.cbegin(), head.cend(), joined.data());
    for (const QStringView piece : pieces)
        out = write(piece, out);
    Q_ASSERT(out == joined.data() + bytes);
    return joined;
}

void append(QByteArray &bytes, QStringView text)
{
    // Room for the most that the text can take, and once written, the size that it took: one pass over it, and a
    // buffer that has its room reserved does not move.
    const int at = bytes.size();
    // With 5 bytes held and 10 units to add, this makes 35; if all ten are ASCII, the last line
    // cuts it to 15.
    bytes.resize(at + mostBytesPerUnit * text.size());
    const char *const end = write(text, bytes.data() + at);
    bytes.resize(int(end - bytes.constData()));
}

// A body that is moved in brings its buffer along; one that is still shared is copied when
// resized, and the caller's stays as it was.
QByteArray around(const QByteArray &head, const QVector<QStringView> &before, QByteArray body,
                  const QVector<QStringView> &after)
{
    int front = head.size();
    for (const QStringView piece : before)
        front += size(piece);
    int back = 0;
    for (const QStringView piece : after)
        back += size(piece);
    const int bodySize = body.size();
    // A large buffer is a mapping of its own, which grows by moving its pages rather than by copying them.
    body.resize(front + bodySize + back);
    char *const begin = body.data();
    // Must come before the head is written, which would overwrite the start of the body. The
    // ranges may overlap, hence memmove: with a front of 10, bytes 0 to 999 go to 10 to 1009.
    std::memmove(begin + front, begin, size_t(bodySize));
    char *out = std::copy(head.cbegin(), head.cend(), begin);
    for (const QStringView piece : before)
        out = write(piece, out);
    Q_ASSERT(out == begin + front);
    out += bodySize;
    for (const QStringView piece : after)
        out = write(piece, out);
    Q_ASSERT(out == body.constData() + body.size());
    return body;
}

} // namespace Utf8
