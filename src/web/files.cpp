#include "clock.h"
#include "requestpaths.h"
#include "webworker.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

constexpr int temporaryFileSeconds = 3600;
/// A login or a worker that keeps asking for files must not fill the disk: the oldest files make room.
constexpr int filesPerLogin = 5;
constexpr size_t filesPerWorker = 100;

void warnUnreadable(const QString &name)
{
    qWarning("WebWorker::getFileHtml() - can not open file '%s' for read!", qUtf8Printable(name));
}

QByteArray readCompiledInFile(const QString &name)
{
    QFile file(name);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    warnUnreadable(name);
    return {};
}

QString cacheHeaders(const QDateTime &now, const QDateTime &expiry)
{
    return QString("Expires: %1\r\nCache-Control: public, max-age=%2\r\n")
        .arg(expiry.toString(Qt::RFC2822Date), QString::number(now.secsTo(expiry)));
}

QString validatorHeaders(const QString &name, const QByteArray &content)
{
    const QString digest = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
    return QString("Last-Modified: %1\r\nETag: \"%2\"\r\n")
        .arg(QFileInfo(name).lastModified().toString(Qt::RFC2822Date), digest);
}

} // namespace

bool WebWorker::isFile(const QString &path)
{
    return isFilePath(path);
}

QByteArray WebWorker::getFileHtml(const QString &path)
{
    trace(2, "WebWorker::getFileHtml(%s)", qUtf8Printable(path));
    const bool temporary = isTemporaryFilePath(path);
    const QString name = temporary ? temporaryFileName(path) : ':' + pathWithinProduct(path);
    trace(2, "WebWorker::getFileHtml() - fileName: %s", qUtf8Printable(name));

    const QDateTime now = Clock::now();
    const QDateTime expiry = temporary ? now.addSecs(temporaryFileSeconds) : now.addMonths(1);
    const QByteArray content = temporary ? readTemporaryFile(name, expiry) : readCompiledInFile(name);
    if (content.isEmpty()) {
        qWarning("WebWorker::getFileHtml() - file '%s' not found, or can´t open for read!", qUtf8Printable(name));
        return "HTTP/1.1 404 File not found\r\n\r\n";
    }

    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const QString head = QString("HTTP/1.1 200 OK\r\nContent-Type: %1\r\n").arg(type.name()) + cacheHeaders(now, expiry)
                         + (temporary ? QString() : validatorHeaders(name, content)) + "\r\n";
    trace(2, "WebWorker::getFileHtml(%s) - HTML header for file '%s':\n%s", qUtf8Printable(path), qUtf8Printable(name),
          qUtf8Printable(head));
    return head.toUtf8() + content;
}

QByteArray WebWorker::readTemporaryFile(const QString &name, const QDateTime &expiry)
{
    const auto entry = tmpFiles.find(name);
    QFile file(entry == tmpFiles.end() ? QString() : entry->second.file.path());
    if (entry == tmpFiles.end() || !file.open(QIODevice::ReadOnly)) {
        warnUnreadable(name);
        return {};
    }
    tmpFileExpiry.insert(name, uint(expiry.toSecsSinceEpoch()));
    return file.readAll();
}

QString WebWorker::publishTemporaryFile(OwnedFile file, const QString &token)
{
    const QString name = file.name();
    makeRoomForFile(token);
    tmpFiles[name] = {std::move(file), token, ++tmpFilesMade};
    tmpFileExpiry.insert(name, uint(Clock::seconds() + temporaryFileSeconds));
    return temporaryFilePath(name);
}

/// Removes the oldest file of the login when it has as many as it may keep, and the oldest of all when the worker has.
void WebWorker::makeRoomForFile(const QString &token)
{
    const auto removeOldest = [this](size_t allowed, auto counts) {
        auto oldest = tmpFiles.end();
        size_t count = 0;
        for (auto entry = tmpFiles.begin(); entry != tmpFiles.end(); ++entry) {
            if (!counts(entry->second))
                continue;
            ++count;
            if (oldest == tmpFiles.end() || entry->second.serial < oldest->second.serial)
                oldest = entry;
        }
        if (count < allowed)
            return;
        trace(2, "WebWorker:: deleting temporary file '%s'", qUtf8Printable(oldest->first));
        tmpFileExpiry.remove(oldest->first);
        tmpFiles.erase(oldest);
    };
    removeOldest(filesPerLogin, [&token](const TemporaryFile &file) { return file.loginToken == token; });
    removeOldest(filesPerWorker, [](const TemporaryFile &) { return true; });
}

void WebWorker::deleteExpiredFiles()
{
    trace(1, "WebWorker::deleteExpiredFiles() - count: %i", tmpFileExpiry.size());
    const qint64 now = Clock::seconds();
    for (auto expiry = tmpFileExpiry.begin(); expiry != tmpFileExpiry.end();) {
        if (*expiry >= now) {
            ++expiry;
            continue;
        }
        trace(2, "WebWorker:: deleting temporary file '%s'", qUtf8Printable(expiry.key()));
        tmpFiles.erase(expiry.key());
        expiry = tmpFileExpiry.erase(expiry);
    }
}
