#pragma once

#include "httpmessage.h"

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <memory>

/// One client's connection: it reads a request, waits for the answer, writes it, and starts over. It lives on the
/// network thread. The implementation is hidden because Boost.Beast is slow to compile.
class HttpConnection
{
public:
    /// What a connection tells the server that holds it.
    class Owner
    {
    public:
        /// It waits for a request, or for the client to leave, and may be dropped to make room.
        virtual void waiting(HttpConnection *connection) = 0;
        /// It has received so many bytes of a body that has not ended, and may be dropped to make room.
        virtual void receiving(HttpConnection *connection, size_t bodyBytes) = 0;
        /// It has a whole request, and owes its answer. False where the body finds no room beside those that wait for
        /// their answers; the connection then refuses it.
        virtual bool busy(HttpConnection *connection, size_t bodyBytes) = 0;
        /// The answer to a body that had room has been made, and the body is gone, whether its connection lives or not.
        virtual void answered(size_t bodyBytes) = 0;
        /// It writes its answer. One whose client has taken nothing of it for a while may be dropped to make room.
        virtual void writing(HttpConnection *connection) = 0;
        /// It has ended, and tells nothing more.
        virtual void closed(HttpConnection *connection) = 0;

    protected:
        ~Owner() = default;
    };

    /// The owner keeps the connection until it reports its end.
    static std::shared_ptr<HttpConnection> start(boost::asio::ip::tcp::socket socket, const HttpLimits &limits,
                                                 const HttpHandler &handler, Owner &owner);
    virtual ~HttpConnection() = default;

    /// Ends the connection, after its answer if it owes one.
    virtual void finish() = 0;
    /// Answers 503 in place of an answer that it owes and has not begun, and then ends. The answer that comes later is
    /// dropped.
    virtual void refuseOwed() = 0;
    /// Ends it at once, and reports its end before returning.
    virtual void drop() = 0;
    /// When the client last took a part of what was written to it, or when the answer began.
    virtual std::chrono::steady_clock::time_point lastProgress() = 0;
};
