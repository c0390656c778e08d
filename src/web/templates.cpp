/*
 * Reads template files and puts values in place of their "[#token#]" marks. tplFill() does both,
 * with filledPieces() cutting the text into views that are joined at the end. tplReplaceToken()
 * instead changes one token in a text that the caller holds.
 */
#include "templatefill.h"
#include "webworker.h"

#include <QDebug>
#include <QFile>

QString WebWorker::tplFilePath(const QString &name) const
{
    return QString("%1/%2/%3").arg(tplRoot, tplName, name);
}

// A file that cannot be read gives empty content and a warning, so callers see it as an empty
// template.
QByteArray WebWorker::tplFileContent(const QString &name) const
{
    QFile file(tplFilePath(name));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        return file.readAll();

    if (file.exists())
        qWarning() << "WEB: Cannot open file" << file.fileName() << "for read!";
    else
        qWarning() << "WEB: File" << file.fileName() << "does NOT exists!";
    return {};
}

QString WebWorker::tplTextFileContent(const QString &name) const
{
    return QString::fromUtf8(tplFileContent(name));
}

QVector<QStringView> filledPieces(const QString &text, const TemplateValue &valueOf)
{
    QVector<QStringView> pieces;
    int copied = 0;
    // For "a[#x#]b", open is 1 and close is 4, the token is "x" and copied becomes 6, which leaves
    // "b" for the end.
    for (int open = text.indexOf("[#"); open >= 0; open = text.indexOf("[#", open + 2)) {
        const int close = text.indexOf("#]", open);
        if (close < 0)
            break;
        const int before = pieces.size();
        pieces += QStringView(text).mid(copied, open - copied);
        if (!valueOf(text.mid(open + 2, close - open - 2), pieces)) {
            // Takes back the text before the token; copied has not moved, so a later piece brings
            // both.
            pieces.resize(before);
            continue;
        }
        copied = close + 2;
    }
    pieces += QStringView(text).mid(copied);
    return pieces;
}

/// Fills a template's tokens in one pass, so that a value which holds a token stays as it is.
Markup WebWorker::tplFill(const QString &name, const std::map<QString, Html> &values) const
{
    const QString text = tplTextFileContent(name);
    const QVector<QStringView> pieces = filledPieces(text, [&values](const QString &token, auto &pieces) {
        const auto value = values.find(token);
        if (value == values.end())
            return false;
        pieces += value->second.markup().toString();
        return true;
    });
    int size = 0;
    for (const QStringView piece : pieces)
        size += piece.size();
    QString filled;
    filled.reserve(size);
    for (const QStringView piece : pieces)
        filled.append(piece.data(), piece.size());
    return Markup(filled);
}

// Replaces each occurrence, including those inside values put in by earlier calls, so the order of
// calls matters.
void WebWorker::tplReplaceToken(QString &text, const QString &token, const QString &value)
{
    text.replace(QString("[#%1#]").arg(token), value);
}
