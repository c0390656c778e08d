/*
 * Turns a request's target and host into a URL, looks up its headers, and prepares raw answers for
 * sending. plainAnswer builds short answers in the raw form that frameAnswer takes apart.
 * frameAnswer rewrites the header lines into a new head and leaves the body in the raw answer. The
 * functions share no changing state.
 */
#include "httpmessage.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr char lineEnd[] = "\r\n";
constexpr char headerEnd[] = "\r\n\r\n";

// A line without a colon, such as the status line, is compared whole and so is kept.
bool isFramingHeader(const QByteArray &line)
{
    static const QByteArrayList names = {"connection", "content-length", "date", "transfer-encoding"};
    return names.contains(line.left(line.indexOf(':')).toLower());
}

QByteArray httpDate()
{
    // The C locale keeps day and month names English, as HTTP dates need, whatever the system's
    // language.
    return QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy hh:mm:ss 'GMT'").toLatin1();
}

} // namespace

QByteArrayList IncomingRequest::values(const char *name) const
{
    QByteArrayList found;
    for (const HttpHeader &header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            found.append(header.value);
    }
    return found;
}

QStringList IncomingRequest::headerLines() const
{
    QStringList lines;
    for (const HttpHeader &header : headers)
        lines.append(QString::fromUtf8(header.name + ": " + header.value));
    return lines;
}

QByteArray plainAnswer(const char *status, const QByteArray &headers)
{
    return QByteArray("HTTP/1.1 ") + status + lineEnd + headers + "Content-Type: text/plain" + headerEnd + status
           + '\n';
}

QUrl requestUrl(const QByteArray &target, const QByteArray &host)
{
    static const QRegularExpression hostAndPort(
        QRegularExpression::anchoredPattern(R"(([\w.-]+|\[[[:xdigit:]:.]+\])(:\d+)?)"));
    if (!hostAndPort.match(QString::fromLatin1(host)).hasMatch())
        return {};

    // With the host put in front, a target such as "//a/b" stays a path instead of naming another
    // host.
    const QUrl url = QUrl::fromEncoded(target.startsWith('/') ? "http://" + host + target : target);
    const bool isHttp = url.scheme() == "http" || url.scheme() == "https";
    return isHttp && !url.host().isEmpty() && url.userInfo().isEmpty() ? url : QUrl();
}

FramedAnswer frameAnswer(const QByteArray &answer, bool withBody, bool keepAlive, bool varies)
{
    const int headerSize = answer.indexOf(headerEnd);
    if (headerSize < 0 || !answer.startsWith("HTTP/1.")) {
        qCritical("An answer of %d bytes is not HTTP", answer.size());
        // This recurses only once, as plainAnswer's result passes both checks.
        return frameAnswer(plainAnswer(HttpStatus::InternalError), withBody, keepAlive);
    }
    const int bodyStart = headerSize + int(qstrlen(headerEnd));
    // For plainAnswer's bare 404, the header takes 48 bytes, the body starts at 52 and has 14.
    const int bodySize = answer.size() - bodyStart;

    QByteArray framed;
    for (const QByteArray &line : answer.left(headerSize).split('\n')) {
        // Splitting at the line feed leaves a carriage return, which trimmed() removes before
        // lineEnd is added.
        if (!isFramingHeader(line))
            framed += line.trimmed() + lineEnd;
    }
    if (varies)
        framed += QByteArray("Vary: Accept-Encoding") + lineEnd;
    framed += "Date: " + httpDate() + lineEnd;
    framed += "Content-Length: " + QByteArray::number(bodySize) + lineEnd;
    framed += QByteArray("Connection: ") + (keepAlive ? "keep-alive" : "close") + headerEnd;
    // Without a body, Content-Length still gives the size that the body would have, as an answer
    // to HEAD may.
    return withBody ? FramedAnswer{framed, answer, bodyStart} : FramedAnswer{framed, {}, 0};
}
