#include "httpserver.h"

#include "httpconnection.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <list>
#include <optional>
#include <thread>
#include <unordered_map>

namespace asio = boost::asio;

namespace {

using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

/// For the answers that are being written when a stop has waited long enough.
constexpr auto lastWrites = std::chrono::seconds(5);
constexpr auto acceptPause = std::chrono::milliseconds(500);
/// An answer whose client has taken nothing for so long is stalled. A client that reads, however slowly, takes a part
/// far more often.
constexpr auto stallTime = std::chrono::seconds(1);
/// Looking at every writer takes a while with many, so a full server does it not too often.
constexpr auto minimumRecheck = std::chrono::milliseconds(100);

} // namespace

struct HttpServer::Private : HttpConnection::Owner
{
    struct Entry
    {
        std::shared_ptr<HttpConnection> connection;
        std::optional<std::list<HttpConnection *>::iterator> place; ///< among those that wait
        size_t bodyBytes = 0;                                       ///< of a body that it is receiving
        bool isWriting = false;                                     ///< an answer
    };

    void run();
    void accept();
    void onAccepted(const ErrorCode &error, Tcp::socket socket);
    void admit(Tcp::socket socket);
    bool isFull() const { return connections.size() >= size_t(limits.connections); }
    void makeRoom();
    std::optional<SteadyClock::time_point> longestStall(HttpConnection **writer);
    void awaitStall();
    void makeRoomForBodies();
    void setBodyBytes(Entry &entry, size_t bytes);
    void resumeAccepting();
    void leaveWaiting(Entry &entry);
    void setWriting(Entry &entry, bool isWriting);
    void drain(std::chrono::milliseconds patience);
    void giveUp();
    void stopIfDrained();

    void waiting(HttpConnection *connection) override;
    void receiving(HttpConnection *connection, size_t bodyBytes) override;
    bool busy(HttpConnection *connection, size_t bodyBytes) override;
    void answered(size_t bodyBytes) override;
    void writing(HttpConnection *connection) override;
    void closed(HttpConnection *connection) override;

    HttpLimits limits;
    HttpHandler handler;
    QUrl url;
    QString error;
    asio::io_context context;
    Tcp::acceptor acceptor{context};
    asio::steady_timer timer{context};
    /// Lets a new client in once an answer has stalled.
    asio::steady_timer roomTimer{context};
    bool awaitsStall = false;
    std::unordered_map<HttpConnection *, Entry> connections;
    /// Of the bodies that are being received.
    quint64 bodyBytes = 0;
    /// Of the whole bodies that wait for their answers, in a worker's queue or in its hands, even where their clients
    /// have left.
    quint64 heldBytes = 0;
    /// The connections that wait for a request, the longest waiting first.
    std::list<HttpConnection *> waitingOnes;
    /// The connections that write an answer.
    size_t writers = 0;
    /// Accepted while every connection was busy; it starts when one is done.
    std::optional<Tcp::socket> nextSocket;
    std::thread thread;
};

void HttpServer::Private::run()
{
    const auto keepRunning = asio::make_work_guard(context);
    while (!context.stopped()) {
        try {
            context.run();
        } catch (const std::exception &exception) {
            qCritical("A connection failed: %s", exception.what());
        }
    }
}

void HttpServer::Private::accept()
{
    acceptor.async_accept([this](const ErrorCode &error, Tcp::socket socket) { onAccepted(error, std::move(socket)); });
}

void HttpServer::Private::onAccepted(const ErrorCode &error, Tcp::socket socket)
{
    if (!acceptor.is_open())
        return;
    if (error) {
        // Most likely no descriptor is left, and trying again at once would spin.
        qWarning("Cannot accept a connection: %s", error.message().c_str());
        timer.expires_after(acceptPause);
        timer.async_wait([this](const ErrorCode &) { accept(); });
        return;
    }
    admit(std::move(socket));
}

/// Accepting stops while the connection cannot start, and new clients wait in the system's queue meanwhile.
void HttpServer::Private::admit(Tcp::socket socket)
{
    if (isFull())
        makeRoom();
    if (isFull()) {
        nextSocket = std::move(socket);
        awaitStall();
        return;
    }
    const auto connection = HttpConnection::start(std::move(socket), limits, handler, *this);
    connections[connection.get()].connection = connection;
    accept();
}

/// Drops the connection that has waited the longest for a request, an idle or a slow client, and without one the
/// connection whose answer has been stalled the longest: its client does not read. One whose answer is being made, or
/// taken, keeps its place.
void HttpServer::Private::makeRoom()
{
    HttpConnection *oldest = waitingOnes.empty() ? nullptr : waitingOnes.front();
    if (!oldest) {
        const std::optional<SteadyClock::time_point> since = longestStall(&oldest);
        if (!since || SteadyClock::now() - *since < stallTime)
            return;
    }
    const std::shared_ptr<HttpConnection> dropped = connections.at(oldest).connection;
    dropped->drop();
}

/// The writer whose client has taken nothing for the longest, and since when; none without writers.
std::optional<SteadyClock::time_point> HttpServer::Private::longestStall(HttpConnection **writer)
{
    std::optional<SteadyClock::time_point> since;
    for (const auto &[connection, entry] : connections) {
        if (!entry.isWriting)
            continue;
        const SteadyClock::time_point progress = connection->lastProgress();
        if (!since || progress < *since) {
            since = progress;
            *writer = connection;
        }
    }
    return since;
}

/// Nothing else tells when an answer comes to count as stalled. A writer that begins later stalls later, so a wait that
/// is under way is early enough for it.
void HttpServer::Private::awaitStall()
{
    if (awaitsStall || writers == 0)
        return;
    HttpConnection *writer = nullptr;
    const std::optional<SteadyClock::time_point> since = longestStall(&writer);
    awaitsStall = true;
    roomTimer.expires_at(std::max(*since + stallTime, SteadyClock::now() + minimumRecheck));
    roomTimer.async_wait([this](const ErrorCode &error) {
        awaitsStall = false;
        if (!error)
            resumeAccepting();
    });
}

/// Drops the connections whose bodies have waited the longest for their end, until the others fit. A client that sends
/// a large body slowly, or never ends it, would otherwise hold its memory.
void HttpServer::Private::makeRoomForBodies()
{
    const auto hasBody = [this](HttpConnection *connection) { return connections.at(connection).bodyBytes > 0; };
    while (bodyBytes > limits.bodiesBytes) {
        const auto oldest = std::find_if(waitingOnes.begin(), waitingOnes.end(), hasBody);
        if (oldest == waitingOnes.end())
            return;
        const std::shared_ptr<HttpConnection> dropped = connections.at(*oldest).connection;
        dropped->drop();
    }
}

void HttpServer::Private::setBodyBytes(Entry &entry, size_t bytes)
{
    bodyBytes = bodyBytes - entry.bodyBytes + bytes;
    entry.bodyBytes = bytes;
}

void HttpServer::Private::resumeAccepting()
{
    if (nextSocket && acceptor.is_open())
        admit(*std::exchange(nextSocket, std::nullopt));
}

void HttpServer::Private::leaveWaiting(Entry &entry)
{
    if (entry.place)
        waitingOnes.erase(*std::exchange(entry.place, std::nullopt));
}

void HttpServer::Private::setWriting(Entry &entry, bool isWriting)
{
    writers = writers - size_t(entry.isWriting) + size_t(isWriting);
    entry.isWriting = isWriting;
}

void HttpServer::Private::waiting(HttpConnection *connection)
{
    // A connection that has just started is not yet among them.
    Entry &entry = connections[connection];
    leaveWaiting(entry);
    setWriting(entry, false);
    entry.place = waitingOnes.insert(waitingOnes.end(), connection);
    resumeAccepting();
}

void HttpServer::Private::receiving(HttpConnection *connection, size_t bodyBytes)
{
    setBodyBytes(connections.at(connection), bodyBytes);
    makeRoomForBodies();
}

/// However many bodies come in, the workers take them one by one, and those that wait for them would otherwise hold
/// their memory without bound. A request without a body always has room.
bool HttpServer::Private::busy(HttpConnection *connection, size_t bodyBytes)
{
    Entry &entry = connections.at(connection);
    leaveWaiting(entry);
    setBodyBytes(entry, 0);
    if (heldBytes + bodyBytes > limits.bodiesBytes)
        return false;
    heldBytes += bodyBytes;
    return true;
}

void HttpServer::Private::answered(size_t bodyBytes)
{
    heldBytes -= bodyBytes;
}

void HttpServer::Private::writing(HttpConnection *connection)
{
    setWriting(connections.at(connection), true);
    // A client that waits for room may get this one's, once it stalls.
    if (nextSocket)
        awaitStall();
}

void HttpServer::Private::closed(HttpConnection *connection)
{
    if (const auto entry = connections.find(connection); entry != connections.end()) {
        leaveWaiting(entry->second);
        setWriting(entry->second, false);
        setBodyBytes(entry->second, 0);
        connections.erase(entry);
    }
    resumeAccepting();
    stopIfDrained();
}

void HttpServer::Private::drain(std::chrono::milliseconds patience)
{
    ErrorCode ignored;
    acceptor.close(ignored);
    nextSocket.reset();
    roomTimer.cancel();
    for (const auto &entry : connections)
        entry.second.connection->finish();
    timer.expires_after(patience);
    timer.async_wait([this](const ErrorCode &error) {
        if (!error)
            giveUp();
    });
    stopIfDrained();
}

/// Every request that came whole gets an answer, if only a refusal.
void HttpServer::Private::giveUp()
{
    std::vector<std::shared_ptr<HttpConnection>> owing;
    for (const auto &entry : connections)
        owing.push_back(entry.second.connection);
    for (const std::shared_ptr<HttpConnection> &connection : owing)
        connection->refuseOwed();
    timer.expires_after(lastWrites);
    timer.async_wait([this](const ErrorCode &) { context.stop(); });
    stopIfDrained();
}

void HttpServer::Private::stopIfDrained()
{
    if (!acceptor.is_open() && connections.empty())
        context.stop();
}

HttpServer::HttpServer(const HttpLimits &limits)
    : d(std::make_unique<Private>())
{
    d->limits = limits;
}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::listen(const QHostAddress &address, quint16 port)
{
    try {
        d->acceptor = Tcp::acceptor(d->context, {asio::ip::make_address(address.toString().toStdString()), port});
    } catch (const boost::system::system_error &failure) {
        d->error = QString::fromStdString(failure.code().message());
        return false;
    }
    d->url.setScheme("http");
    d->url.setHost(address.toString());
    d->url.setPort(d->acceptor.local_endpoint().port());
    return true;
}

QString HttpServer::errorString() const
{
    return d->error;
}

QUrl HttpServer::url() const
{
    return d->url;
}

void HttpServer::start(const HttpHandler &handler)
{
    d->handler = handler;
    d->accept();
    d->thread = std::thread([this] { d->run(); });
}

void HttpServer::stop(std::chrono::milliseconds patience)
{
    if (!d->thread.joinable())
        return;
    asio::post(d->context, [this, patience] { d->drain(patience); });
    d->thread.join();
}
