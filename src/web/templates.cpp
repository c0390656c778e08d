#include "webworker.h"

#include <QDebug>
#include <QFile>

QString WebWorker::tplFilePath(const QString &name) const
{
    return QString("%1/%2/%3").arg(tplRoot, tplName, name);
}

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

/// Fills a template's tokens in one pass, so that a value which holds a token stays as it is.
Markup WebWorker::tplFill(const QString &name, const std::map<QString, Html> &values) const
{
    const QString text = tplTextFileContent(name);
    int size = text.size();
    for (const auto &value : values)
        size += value.second.markup().toString().size();
    QString filled;
    filled.reserve(size);
    int copied = 0;
    for (int open = text.indexOf("[#"); open >= 0; open = text.indexOf("[#", open + 2)) {
        const int close = text.indexOf("#]", open);
        const auto value = values.find(text.mid(open + 2, close - open - 2));
        if (close < 0 || value == values.end())
            continue;
        filled += text.midRef(copied, open - copied);
        filled += value->second.markup().toString();
        copied = close + 2;
    }
    filled += text.midRef(copied);
    return Markup(filled);
}

void WebWorker::tplReplaceToken(QString &text, const QString &token, const QString &value)
{
    text.replace(QString("[#%1#]").arg(token), value);
}
