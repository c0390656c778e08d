#pragma once

#include "httpmessage.h"

#include <memory>

/// Serves HTTP/1.1 on a thread of its own. That thread never waits for a client or for an answer, so a slow one of
/// either holds up nobody else.
class HttpServer
{
public:
    explicit HttpServer(const HttpLimits &limits = {});
    /// No reply may be used or kept beyond this.
    ~HttpServer();
    Q_DISABLE_COPY_MOVE(HttpServer)

    /// Takes the port, or any free one for 0. After a failure, errorString() says why.
    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const;
    /// Where it listens.
    QUrl url() const;

    void start(const HttpHandler &handler);
    /// Takes no further requests, and closes the connections that owe no answer. Returns when those under way are
    /// answered; once the patience is over, each that is still owed gets 503, and the answers that are being written
    /// get a few seconds more.
    void stop(std::chrono::milliseconds patience = std::chrono::seconds(10));

private:
    struct Private;
    const std::unique_ptr<Private> d;
};
