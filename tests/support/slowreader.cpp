/*
 * Uses plain sockets, so that only the kernel's receive buffer takes in what the server sends. The
 * constructor connects and sends the whole request, waitForReset() watches the connection without
 * reading, and read() drains it piece by piece with pauses.
 */
#include "slowreader.h"

#include <QDeadlineTimer>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SlowReader::SlowReader(quint16 port, const QByteArray &bytes, int receiveBuffer)
    : socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    // Before the connection, since the window that the client offers is agreed on at its start.
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return;
    // One send() may take only a part, so the loop goes on behind it. MSG_NOSIGNAL makes a closed
    // connection an error instead of a SIGPIPE, which would end the test program.
    for (qint64 sent = 0; sent < bytes.size();) {
        const ssize_t size = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (size <= 0)
            return;
        sent += size;
    }
}

SlowReader::~SlowReader()
{
    ::close(socket);
}

bool SlowReader::waitForReset(int patience) const
{
    // No events are asked for: poll() reports errors and hang-ups anyway, and unread data does not
    // end the wait.
    pollfd events{socket, 0, 0};
    return ::poll(&events, 1, patience) == 1 && (events.revents & (POLLERR | POLLHUP));
}

bool SlowReader::read(qint64 bytes, std::chrono::milliseconds pause)
{
    constexpr int largest = 1024 * 1024;
    QByteArray buffer(largest, Qt::Uninitialized);
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    for (qint64 received = 0; received < bytes && !deadline.hasExpired();) {
        // Without waiting, an empty buffer gives EAGAIN, which counts as 0 bytes, so the deadline
        // is checked after each pause.
        const ssize_t size = ::recv(socket, buffer.data(), size_t(buffer.size()), MSG_DONTWAIT);
        if (size == 0 || (size < 0 && errno != EAGAIN))
            return false;
        received += qMax<ssize_t>(size, 0);
        QThread::msleep(quint64(pause.count()));
    }
    return !deadline.hasExpired();
}
