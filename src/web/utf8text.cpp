#include "utf8text.h"

#include <algorithm>

namespace Utf8 {
namespace {

constexpr char16_t lastOneByte = 0x7F;
constexpr char16_t lastTwoBytes = 0x7FF;
constexpr char unpaired = '?';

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
        const char16_t unit = text[at].unicode();
        if (unit <= lastOneByte) {
            *out++ = char(unit);
        } else if (unit <= lastTwoBytes) {
            *out++ = char(0xC0 | unit >> 6);
            *out++ = char(0x80 | (unit & 0x3F));
        } else if (startsPair(text, at)) {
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

} // namespace Utf8
