#pragma once

#include <QByteArrayList>

/// Whether a request takes its answers compressed with gzip, after the values of its Accept-Encoding headers.
bool acceptsGzip(const QByteArrayList &acceptEncodings);

/// A raw answer as it goes to a client that takes gzip, or to one that does not. Text of some size comes compressed to
/// the first, and to both with "Vary: Accept-Encoding"; anything else stays as it is.
QByteArray encodeAnswer(const QByteArray &answer, bool gzip);
