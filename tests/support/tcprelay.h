#pragma once

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

/// Passes connections on loopback on to a port, such as the database server's, on a thread of its own. It can stand
/// for an outage of that server.
class TcpRelay
{
public:
    enum class Outage {
        Refusing, ///< a connection is closed as soon as it comes, as by a server that is down
        Hanging,  ///< a connection is taken and never answered, as by a server that is stuck or out of reach
        Frozen,   ///< as Hanging, and the connections that it has passed on stay open but carry nothing more
    };

    explicit TcpRelay(quint16 target);
    ~TcpRelay();
    Q_DISABLE_COPY_MOVE(TcpRelay)

    quint16 port() const { return listeningPort; }

    /// Each connection reaches the target so much later, as over a slow network.
    void setConnectDelay(int milliseconds) { connectDelayMs = milliseconds; }
    /// The connections passed on so far.
    int connections() const { return passed; }

    /// Cuts the connections that it has passed on, but when frozen, and treats the new ones as the outage says.
    void beginOutage(Outage outage);
    /// Passes what the target sends up to the first time that it sends the text, and then freezes, as in the middle of
    /// an answer that holds it.
    void freezeAt(const QByteArray &text);
    /// Closes the connections that hang, and passes new ones on again.
    void endOutage();
    /// The connections that came since the outage began.
    int attemptsDuringOutage() const { return attempts; }

private:
    void onThread(const std::function<void()> &work);
    void accept();

    const quint16 target;
    quint16 listeningPort = 0;
    QThread thread;
    std::unique_ptr<QObject> context; ///< lives on the thread, and owns the server and the sockets
    std::atomic<bool> down{false};
    Outage outage = Outage::Refusing;
    std::atomic<int> attempts{0};
    std::atomic<int> connectDelayMs{0};
    std::atomic<int> passed{0};
    QByteArray freezingText; ///< on the thread; empty while there is none
};
