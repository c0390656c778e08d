#pragma once

#include <QByteArray>

#include <chrono>

/// A client on loopback that sends its requests and then reads slowly, or not at all, through a small receive buffer:
/// one that would hold a server's answers in the server's own buffers.
class SlowReader
{
public:
    static constexpr int smallBuffer = 1024;

    /// Connects with a receive buffer of so many bytes and sends the bytes.
    SlowReader(quint16 port, const QByteArray &bytes, int receiveBuffer = smallBuffer);
    ~SlowReader();
    Q_DISABLE_COPY_MOVE(SlowReader)

    /// Whether the server resets the connection within the patience, in milliseconds. A server that merely closed it
    /// would send its end behind the unsent answer, and the client would not see it.
    bool waitForReset(int patience) const;
    /// Takes what has come after each pause, until the server has sent so many bytes; false when it closes the
    /// connection first, or a minute is over.
    bool read(qint64 bytes, std::chrono::milliseconds pause);

private:
    int socket = -1;
};
