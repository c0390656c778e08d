#pragma once

#include <QByteArrayList>

/// Whether a request takes its answers compressed with gzip, after the values of its Accept-Encoding headers.
bool acceptsGzip(const QByteArrayList &acceptEncodings);

/// A raw answer as it goes to a client, and whether its header is to say "Vary: Accept-Encoding".
struct EncodedAnswer
{
    QByteArray raw;
    bool varies = false;
};

/// A raw answer as it goes to a client that takes gzip, or to one that does not. Text of some size comes compressed to
/// the first, and varies for both; anything else stays as it is. What is not compressed is the answer itself, shared.
EncodedAnswer encodeAnswer(const QByteArray &answer, bool gzip);
