#include "httpconnection.h"

#include "compression.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <optional>

#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

using Tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

/// How long a client may go on sending after the last answer.
constexpr auto lingerTime = std::chrono::seconds(5);
constexpr unsigned http10 = 10;
/// When a client whose body found no room may try again: by then the workers have taken a few bodies.
constexpr char retryAfter[] = "Retry-After: 5\r\n";

QByteArray bytes(beast::string_view text)
{
    return {text.data(), int(text.size())};
}

/// The status that answers a failed read; none when the client has left or kept silent.
const char *refusalFor(const beast::error_code &error)
{
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return HttpStatus::HeadersTooLarge;
    if (error == http::error::body_limit)
        return HttpStatus::PayloadTooLarge;
    const bool isParseError = error.category() == make_error_code(http::error::bad_method).category();
    return isParseError && error != http::error::end_of_stream ? HttpStatus::BadRequest : nullptr;
}

class Connection : public HttpConnection, public std::enable_shared_from_this<Connection>
{
public:
    Connection(Tcp::socket socket, const HttpLimits &limits, const HttpHandler &handler, Owner &owner)
        : stream(std::move(socket))
        , pauseTimer(stream.get_executor())
        , buffer(2 * size_t(limits.headerBytes))
        , limits(limits)
        , handler(handler)
        , owner(owner)
    {}

    void readHeader();
    void finish() override;
    void refuseOwed() override;
    void drop() override { close(); }
    SteadyClock::time_point lastProgress() override;

private:
    using Step = void (Connection::*)(const beast::error_code &, size_t);

    /// A completion handler that keeps the connection alive until the step has run.
    auto then(Step step)
    {
        return [self = shared_from_this(), step](const beast::error_code &error, size_t size) {
            (self.get()->*step)(error, size);
        };
    }

    void onHeader(const beast::error_code &error, size_t size);
    const char *takeHeader();
    const char *framingRefusal() const;
    QByteArray ownAuthority() const;
    void readBody(const beast::error_code &error, size_t);
    void handle();
    void fail(const beast::error_code &error);
    void refuse(const char *status, const QByteArray &headers = {});
    void answer(const QByteArray &raw, bool varies = false);
    void send(const FramedAnswer &data, Step next);
    void writeSome();
    void onWritten(const beast::error_code &error, size_t size);
    void watchPause();
    void setDiscardOnClose(bool discard);
    void onAnswered(const beast::error_code &error, size_t);
    void linger(const beast::error_code &error, size_t);
    void markWaiting();
    void close();

    beast::tcp_stream stream;
    asio::steady_timer pauseTimer;
    beast::flat_buffer buffer;
    const HttpLimits limits;
    const HttpHandler handler;
    Owner &owner;

    std::optional<http::request_parser<http::string_body>> parser;
    IncomingRequest request;
    SteadyClock::time_point bodyDeadline;
    FramedAnswer output;
    size_t written = 0; ///< of the output
    Step afterSent = nullptr;
    SteadyClock::time_point answerDeadline;
    quint64 handedOver = 0; ///< to the system, of all answers
    quint64 taken = 0;      ///< of those, by the client, when last looked
    SteadyClock::time_point progressAt;
    bool isWriting = false;
    bool keepAlive = true;
    bool owesAnswer = false;
    bool answerBegun = false; ///< of the request at hand
    bool finishing = false;
    bool closed = false;
};

void Connection::readHeader()
{
    answerBegun = false;
    parser.emplace();
    parser->header_limit(limits.headerBytes);
    parser->body_limit(limits.bodyBytes);
    stream.expires_after(limits.header);
    http::async_read_header(stream, buffer, *parser, then(&Connection::onHeader));
    markWaiting();
}

void Connection::finish()
{
    finishing = true;
    if (!owesAnswer)
        stream.close();
}

void Connection::refuseOwed()
{
    if (owesAnswer && !answerBegun)
        refuse(HttpStatus::ServiceUnavailable);
}

void Connection::onHeader(const beast::error_code &error, size_t size)
{
    if (error)
        return fail(error);
    // The parser's own limit misses a header that arrives in pieces.
    if (size > limits.headerBytes)
        return refuse(HttpStatus::HeadersTooLarge);
    if (const char *refusal = takeHeader())
        return refuse(refusal);

    bodyDeadline = SteadyClock::now() + limits.body;
    if (parser->get().version() > http10 && beast::iequals(parser->get()[http::field::expect], "100-continue"))
        send({"HTTP/1.1 100 Continue\r\n\r\n", {}, 0}, &Connection::readBody);
    else
        readBody({}, 0);
}

/// Runs before the body is read, whose trailer fields would otherwise pass for headers. Gives the status that refuses
/// the request, if one does.
const char *Connection::takeHeader()
{
    const auto &header = parser->get();
    beast::error_code ignored;
    request = {};
    request.method = header.method() == http::verb::head ? "GET" : bytes(header.method_string());
    request.peer = QHostAddress(stream.socket().remote_endpoint(ignored).data());
    request.local = QHostAddress(stream.socket().local_endpoint(ignored).data());
    for (const auto &field : header)
        request.headers.append({bytes(field.name_string()), bytes(field.value())});
    keepAlive = parser->keep_alive();

    QByteArrayList hosts = request.values("host");
    if (hosts.isEmpty() && header.version() == http10)
        hosts.append(ownAuthority());
    if (hosts.size() == 1)
        request.url = requestUrl(bytes(header.target()), hosts.first());
    if (!request.url.isValid())
        return HttpStatus::BadRequest;
    return framingRefusal();
}

/// RFC 9112 section 6: a body ends where its length says, or with its last chunk. Any other coding would be left on
/// the body, and before HTTP/1.1 the header does not count at all, so the end of the body is not known.
const char *Connection::framingRefusal() const
{
    const QByteArrayList codings = request.values("transfer-encoding");
    if (codings.isEmpty())
        return nullptr;
    if (parser->get().version() == http10 || !parser->chunked())
        return HttpStatus::BadRequest;
    for (const QByteArray &coding : codings.join(',').split(',')) {
        if (coding.trimmed().toLower() != "chunked")
            return HttpStatus::NotImplemented;
    }
    return nullptr;
}

QByteArray Connection::ownAuthority() const
{
    beast::error_code ignored;
    const Tcp::endpoint endpoint = stream.socket().local_endpoint(ignored);
    QUrl url;
    url.setHost(QHostAddress(endpoint.data()).toString());
    url.setPort(endpoint.port());
    return url.authority().toLatin1();
}

void Connection::readBody(const beast::error_code &error, size_t)
{
    // A read may end well after the connection was dropped to make room.
    if (closed)
        return;
    if (error || finishing)
        return fail(error);
    if (parser->is_done())
        return handle();
    owner.receiving(this, parser->get().body().size());
    if (closed)
        return;
    // The size of a read follows the buffer's capacity.
    buffer.reserve(buffer.max_size());
    stream.expires_at(std::min(SteadyClock::now() + limits.bodyPause, bodyDeadline));
    http::async_read_some(stream, buffer, *parser, then(&Connection::readBody));
}

void Connection::handle()
{
    owesAnswer = true;
    const size_t bodySize = parser->get().body().size();
    const bool hasRoom = owner.busy(this, bodySize);
    if (hasRoom)
        request.body = QByteArray::fromStdString(parser->get().body());
    std::string().swap(parser->get().body());
    if (!hasRoom)
        return refuse(HttpStatus::ServiceUnavailable, retryAfter);
    const bool gzip = acceptsGzip(request.values("accept-encoding"));

    // The reply holds the connection weakly, so that it is never destroyed on the replying thread. It compresses there
    // too, and the network thread waits for nobody. The owner outlives every reply.
    const auto executor = stream.get_executor();
    handler(std::exchange(request, {}),
            [executor, weak = weak_from_this(), gzip, owner = &owner, bodySize](const QByteArray &raw) {
                asio::post(executor, [weak, encoded = encodeAnswer(raw, gzip), owner, bodySize] {
                    owner->answered(bodySize);
                    if (const auto self = weak.lock())
                        self->answer(encoded.raw, encoded.varies);
                });
            });
}

void Connection::fail(const beast::error_code &error)
{
    if (const char *status = refusalFor(error))
        refuse(status);
    else
        close();
}

void Connection::refuse(const char *status, const QByteArray &headers)
{
    keepAlive = false;
    answer(plainAnswer(status, headers));
}

void Connection::answer(const QByteArray &raw, bool varies)
{
    if (closed || std::exchange(answerBegun, true))
        return;
    const bool withBody = parser->get().method() != http::verb::head;
    if (owesAnswer)
        owner.writing(this);
    send(frameAnswer(raw, withBody, keepAlive && !finishing, varies), &Connection::onAnswered);
}

void Connection::send(const FramedAnswer &data, Step next)
{
    output = data;
    written = 0;
    afterSent = next;
    answerDeadline = SteadyClock::now() + limits.answer;
    progressAt = SteadyClock::now();
    isWriting = true;
    setDiscardOnClose(true);
    watchPause();
    writeSome();
}

void Connection::writeSome()
{
    stream.expires_at(answerDeadline);
    const size_t head = size_t(output.head.size());
    const size_t inHead = qMin(written, head);
    const size_t inBody = written - inHead;
    const std::array<asio::const_buffer, 2> rest{
        asio::buffer(output.head.constData() + inHead, head - inHead),
        asio::buffer(output.body() + inBody, size_t(output.bodySize()) - inBody)};
    stream.async_write_some(rest, then(&Connection::onWritten));
}

void Connection::onWritten(const beast::error_code &error, size_t size)
{
    written += size;
    handedOver += size;
    if (!error && !closed && written < size_t(output.size()))
        return writeSome();
    isWriting = false;
    pauseTimer.cancel();
    if (!error)
        setDiscardOnClose(false);
    (this->*afterSent)(error, written);
}

/// Each part that the client takes gives it the whole pause anew: a slow client gets its answer, one that takes nothing
/// loses its connection. A write would tell too late, since the system wakes it only once much of its buffer is free.
void Connection::watchPause()
{
    pauseTimer.expires_at(lastProgress() + limits.answerPause);
    pauseTimer.async_wait([self = shared_from_this()](const beast::error_code &error) {
        if (error || !self->isWriting)
            return;
        if (SteadyClock::now() - self->lastProgress() >= self->limits.answerPause)
            return self->close();
        self->watchPause();
    });
}

SteadyClock::time_point Connection::lastProgress()
{
    int queued = 0;
    if (ioctl(stream.socket().native_handle(), SIOCOUTQ, &queued) == 0 && handedOver - quint64(queued) > taken) {
        taken = handedOver - quint64(queued);
        progressAt = SteadyClock::now();
    }
    return progressAt;
}

void Connection::onAnswered(const beast::error_code &error, size_t)
{
    output = {};
    owesAnswer = false;
    if (error || finishing)
        return close();
    if (keepAlive)
        return readHeader();

    beast::error_code shutdownError;
    stream.socket().shutdown(Tcp::socket::shutdown_send, shutdownError);
    stream.expires_after(lingerTime);
    linger(shutdownError, 0);
    markWaiting();
}

/// Discards what the client still sends. Closing over unread input would reset the connection, and the client might
/// never see why it was refused.
void Connection::linger(const beast::error_code &error, size_t)
{
    if (error)
        return close();
    buffer.clear();
    stream.async_read_some(buffer.prepare(buffer.max_size()), then(&Connection::linger));
}

/// A connection that is closed before its answer is out is reset, and the system drops what it holds of the answer at
/// once. Otherwise it would keep it, and the connection, for as long as the client takes nothing.
void Connection::setDiscardOnClose(bool discard)
{
    beast::error_code ignored;
    stream.socket().set_option(Tcp::socket::linger(discard, 0), ignored);
}

/// Comes after the read is under way, since the owner may drop the connection at once.
void Connection::markWaiting()
{
    if (!closed)
        owner.waiting(this);
}

void Connection::close()
{
    if (std::exchange(closed, true))
        return;
    pauseTimer.cancel();
    stream.close();
    owner.closed(this);
}

} // namespace

std::shared_ptr<HttpConnection> HttpConnection::start(Tcp::socket socket, const HttpLimits &limits,
                                                      const HttpHandler &handler, Owner &owner)
{
    beast::error_code ignored;
    socket.set_option(Tcp::no_delay(true), ignored);
    const auto connection = std::make_shared<Connection>(std::move(socket), limits, handler, owner);
    connection->readHeader();
    return connection;
}
