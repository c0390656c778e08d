#pragma once

#include <QByteArray>
#include <QStringView>
#include <QVector>

/// UTF-8 as QString::toUtf8() writes it, a lone surrogate as "?", but into a buffer of the caller's, so that a text
/// put together from large pieces is encoded without a whole copy of it in UTF-16 and without a buffer of three
/// bytes a character.
namespace Utf8 {

/// The bytes that the text takes.
int size(QStringView text);

/// Writes the text at `out`, which has room for size(text) bytes, and returns the end.
char *write(QStringView text, char *out);

/// The bytes, then the pieces, in one buffer of the exact size.
QByteArray joined(const QByteArray &head, const QVector<QStringView> &pieces);

/// Adds the text to the end of the bytes.
void append(QByteArray &bytes, QStringView text);

/// The bytes and the pieces before, then the body, then the pieces after, in the body's own buffer: a body of
/// megabytes is moved within it, not copied beside it.
QByteArray around(const QByteArray &head, const QVector<QStringView> &before, QByteArray body,
                  const QVector<QStringView> &after);

} // namespace Utf8
