#pragma once

#include "httpmessage.h"

#include <boost/asio/ip/tcp.hpp>

#include <memory>

/// One client's connection: it reads a request, waits for the answer, writes it, and starts over. It lives on the
/// network thread. The implementation is hidden because Boost.Beast is slow to compile.
class HttpConnection
{
public:
    using OnClosed = std::function<void(HttpConnection *)>;

    /// The caller keeps the connection until it reports its end.
    static std::shared_ptr<HttpConnection> start(boost::asio::ip::tcp::socket socket, const HttpLimits &limits,
                                                 const HttpHandler &handler, const OnClosed &onClosed);
    virtual ~HttpConnection() = default;

    /// Ends the connection, after its answer if it owes one.
    virtual void finish() = 0;
};
