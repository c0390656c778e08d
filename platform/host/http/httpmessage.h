#pragma once

#include <QHostAddress>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <chrono>
#include <functional>

struct HttpHeader
{
    QByteArray name;
    QByteArray value;
};

/// A request as it came from the client, before the plugin takes it apart.
struct IncomingRequest
{
    QByteArray method; ///< a HEAD request arrives as "GET"
    QUrl url;          ///< absolute
    QVector<HttpHeader> headers;
    QByteArray body;
    QHostAddress peer;
    QHostAddress local; ///< the server's own address that the client reached

    /// The values of the headers of a name, whatever its case, in their order.
    QByteArrayList values(const char *name) const;
    /// Each header as a line of its name, a colon, a blank and its value, as the plugin takes them.
    QStringList headerLines() const;
};

/// Takes a raw answer: status line, header lines, blank line and body. Call it once, on any thread.
using HttpReply = std::function<void(const QByteArray &answer)>;
/// Runs on the network thread, so it must not block.
using HttpHandler = std::function<void(const IncomingRequest &request, const HttpReply &reply)>;

/// How much room and time clients get.
struct HttpLimits
{
    quint32 headerBytes = 16 * 1024;
    quint32 bodyBytes = 16 * 1024 * 1024;
    /// The bodies that are being received, together. Beyond it, those that wait the longest for their end make room.
    /// The same again for the whole bodies that wait for their answers: a body beyond it is refused with 503.
    quint64 bodiesBytes = 16 * quint64(bodyBytes);
    /// Connections held at once. Beyond it, those that wait the longest for a request make room, and then those whose
    /// answers have been stalled the longest.
    int connections = 1000;
    /// From the opening of a connection, or from its last answer, to the end of the next request's header.
    std::chrono::milliseconds header = std::chrono::seconds(10);
    /// For each pause within a body.
    std::chrono::milliseconds bodyPause = std::chrono::seconds(10);
    /// For a whole body, from the end of its header.
    std::chrono::milliseconds body = std::chrono::minutes(2);
    /// For a whole answer.
    std::chrono::milliseconds answer = std::chrono::minutes(5);
    /// For each pause within an answer, in which the client takes nothing.
    std::chrono::milliseconds answerPause = std::chrono::seconds(10);
};

/// The status lines that the server sends by itself.
namespace HttpStatus {
constexpr char BadRequest[] = "400 Bad Request";
constexpr char NotFound[] = "404 Not Found";
constexpr char PayloadTooLarge[] = "413 Payload Too Large";
constexpr char HeadersTooLarge[] = "431 Request Header Fields Too Large";
constexpr char InternalError[] = "500 Internal Server Error";
constexpr char NotImplemented[] = "501 Not Implemented";
constexpr char ServiceUnavailable[] = "503 Service Unavailable";
} // namespace HttpStatus

/// A raw answer whose body is its status, with further header lines, each ending in CRLF.
QByteArray plainAnswer(const char *status, const QByteArray &headers = {});

/// The absolute URL of a request; invalid unless the target is a path or an HTTP URL and the host is a name or an
/// address with an optional port.
QUrl requestUrl(const QByteArray &target, const QByteArray &host);

/// An answer as it goes out: the header lines, and the body where the raw answer holds it, which a page of megabytes
/// is not copied from.
struct FramedAnswer
{
    QByteArray head;
    QByteArray raw; ///< from bodyStart on, the body
    int bodyStart = 0;

    const char *body() const { return raw.constData() + bodyStart; }
    int bodySize() const { return raw.size() - bodyStart; }
    int size() const { return head.size() + bodySize(); }
};

/// A raw answer as it goes out, with the server's own Date, Content-Length and Connection, and with "Vary:
/// Accept-Encoding" where it varies. What is no answer becomes a 500.
FramedAnswer frameAnswer(const QByteArray &answer, bool withBody, bool keepAlive, bool varies = false);
