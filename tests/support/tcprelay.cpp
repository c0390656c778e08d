/*
 * Copies bytes between pairs of sockets that live on a thread of their own, so that a test that
 * blocks its thread does not stall the traffic. Calls that touch the sockets or the outage go
 * through onThread(), which returns once the work is done there; the counters read from outside
 * are atomic. accept() wires each pair, and the outage state decides at each new connection and
 * each read whether anything passes.
 */
#include "tcprelay.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

TcpRelay::TcpRelay(quint16 target)
    : target(target)
    , context(std::make_unique<QObject>())
{
    // The context must live on the thread, and the thread must run its event loop, or the blocking
    // calls of onThread() would never return.
    context->moveToThread(&thread);
    thread.start();
    onThread([this] {
        auto *server = new QTcpServer(context.get());
        QObject::connect(server, &QTcpServer::newConnection, context.get(), [this] { accept(); });
        // Without a port given, the system picks a free one. The call blocks, so port() is known
        // when the constructor returns.
        server->listen(QHostAddress::LocalHost);
        listeningPort = server->serverPort();
    });
}

TcpRelay::~TcpRelay()
{
    // Sockets must be deleted on the thread they live on, so this comes before the event loop is
    // stopped.
    onThread([this] { qDeleteAll(context->children()); });
    thread.quit();
    thread.wait();
}

void TcpRelay::beginOutage(Outage kind)
{
    onThread([this, kind] {
        outage = kind;
        down = true;
        attempts = 0;
        for (QTcpSocket *socket : context->findChildren<QTcpSocket *>()) {
            if (kind != Outage::Frozen)
                socket->abort();
        }
    });
}

void TcpRelay::freezeAt(const QByteArray &text)
{
    onThread([this, text] { freezingText = text; });
}

void TcpRelay::endOutage()
{
    onThread([this] {
        down = false;
        freezingText.clear();
        // A frozen connection has lost or held back bytes in the middle of its stream, so none of
        // the old ones may carry on.
        for (QTcpSocket *socket : context->findChildren<QTcpSocket *>())
            socket->abort();
    });
}

void TcpRelay::onThread(const std::function<void()> &work)
{
    // From the relay's own thread this would wait for itself, so accept() and the socket handlers
    // touch the state directly.
    QMetaObject::invokeMethod(context.get(), work, Qt::BlockingQueuedConnection);
}

void TcpRelay::accept()
{
    auto *server = context->findChild<QTcpServer *>();
    while (QTcpSocket *client = server->nextPendingConnection()) {
        client->setParent(context.get());
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        if (down) {
            ++attempts;
            if (outage == Outage::Refusing)
                client->abort();
            // Unless refused, the client stays connected without an upstream, and nothing reads
            // what it sends.
            continue;
        }
        auto *upstream = new QTcpSocket(context.get());
        QObject::connect(upstream, &QTcpSocket::disconnected, upstream, &QObject::deleteLater);
        const auto pass = [this](QTcpSocket *from, QTcpSocket *to, bool fromTarget) {
            // The end of what came before, in case that the text is split between two reads.
            auto before = std::make_shared<QByteArray>();
            QObject::connect(from, &QTcpSocket::readyRead, to, [this, from, to, fromTarget, before] {
                if (down && outage == Outage::Frozen)
                    return;
                QByteArray bytes = from->readAll();
                if (fromTarget && !freezingText.isEmpty()) {
                    const QByteArray seen = *before + bytes;
                    if (const int at = seen.indexOf(freezingText); at >= 0) {
                        // Only the part of this read that lies before the text goes on. With
                        // "abcd" to find, "xyz" before and "12abcd" now, the text is at 5, and 5 -
                        // 3 leaves "12". With "xab" before and "cd" now, 1 - 3 is negative and
                        // nothing goes on.
                        bytes = bytes.left(qMax(0, at - before->size()));
                        freezingText.clear();
                        outage = Outage::Frozen;
                        attempts = 0;
                        down = true;
                    } else {
                        *before = seen.right(freezingText.size() - 1);
                    }
                }
                to->write(bytes);
            });
            // disconnectFromHost() still sends what has been written, so the other side gets the
            // last bytes before the end.
            QObject::connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost);
        };
        pass(client, upstream, false);
        pass(upstream, client, true);
        ++passed;
        QTimer::singleShot(connectDelayMs.load(), upstream,
                           [this, upstream] { upstream->connectToHost(QHostAddress::LocalHost, target); });
    }
}
