#include "httpserver.h"

#include "httpconnection.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <thread>
#include <unordered_map>

namespace asio = boost::asio;

namespace {

using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr auto stopGrace = std::chrono::seconds(10);
constexpr auto acceptPause = std::chrono::milliseconds(500);

} // namespace

struct HttpServer::Private
{
    void run();
    void accept();
    void onAccepted(const ErrorCode &error, Tcp::socket socket);
    void drain();
    void stopIfDrained();

    HttpLimits limits;
    HttpHandler handler;
    QUrl url;
    QString error;
    asio::io_context context;
    Tcp::acceptor acceptor{context};
    asio::steady_timer timer{context};
    std::unordered_map<HttpConnection *, std::shared_ptr<HttpConnection>> connections;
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
    accept();
    const auto connection = HttpConnection::start(std::move(socket), limits, handler, [this](HttpConnection *closed) {
        connections.erase(closed);
        stopIfDrained();
    });
    connections.emplace(connection.get(), connection);
}

void HttpServer::Private::drain()
{
    ErrorCode ignored;
    acceptor.close(ignored);
    for (const auto &entry : connections)
        entry.second->finish();
    timer.expires_after(stopGrace);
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

void HttpServer::stop()
{
    if (!d->thread.joinable())
        return;
    asio::post(d->context, [this] { d->drain(); });
    d->thread.join();
}
