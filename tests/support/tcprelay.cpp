#include "tcprelay.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

TcpRelay::TcpRelay(quint16 target)
    : target(target)
    , context(std::make_unique<QObject>())
{
    context->moveToThread(&thread);
    thread.start();
    onThread([this] {
        auto *server = new QTcpServer(context.get());
        QObject::connect(server, &QTcpServer::newConnection, context.get(), [this] { accept(); });
        server->listen(QHostAddress::LocalHost);
        listeningPort = server->serverPort();
    });
}

TcpRelay::~TcpRelay()
{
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

void TcpRelay::endOutage()
{
    onThread([this] {
        down = false;
        for (QTcpSocket *socket : context->findChildren<QTcpSocket *>())
            socket->abort();
    });
}

void TcpRelay::onThread(const std::function<void()> &work)
{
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
            continue;
        }
        auto *upstream = new QTcpSocket(context.get());
        QObject::connect(upstream, &QTcpSocket::disconnected, upstream, &QObject::deleteLater);
        const auto pass = [this](QTcpSocket *from, QTcpSocket *to) {
            QObject::connect(from, &QTcpSocket::readyRead, to, [this, from, to] {
                if (!down || outage != Outage::Frozen)
                    to->write(from->readAll());
            });
            QObject::connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost);
        };
        pass(client, upstream);
        pass(upstream, client);
        ++passed;
        QTimer::singleShot(connectDelayMs.load(), upstream,
                           [this, upstream] { upstream->connectToHost(QHostAddress::LocalHost, target); });
    }
}
