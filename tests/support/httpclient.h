#pragma once

#include <QHostAddress>
#include <QMultiMap>
#include <QTcpSocket>

struct HttpAnswer
{
    int status = 0;                            ///< 0 when no whole answer came
    QMultiMap<QByteArray, QByteArray> headers; ///< by their names in lower case
    QByteArray body;

    QByteArray header(const char *name) const { return headers.value(name); }
    /// The value that a Set-Cookie line gives a cookie.
    QByteArray cookie(const QByteArray &name) const;
};

/// One connection to a server on loopback, which sends bytes just as they are. It gives up waiting after a minute.
class HttpClient
{
public:
    explicit HttpClient(quint16 port, const QHostAddress &from = QHostAddress::LocalHost);

    /// A well-formed request with further header lines, and with a form as its body if there is one.
    static QByteArray request(const QByteArray &method, const QByteArray &target, QByteArrayList headers = {},
                              const QByteArray &form = {});

    void send(const QByteArray &bytes);
    /// The next answer, as long as its Content-Length says. One to a HEAD request has no body.
    HttpAnswer receive(bool withBody = true);
    /// Waits for the server to close the connection, and is false when it sends anything first or takes longer than
    /// the patience, in milliseconds.
    bool waitForClose(int patience = 60000);

    HttpAnswer exchange(const QByteArray &bytes);
    HttpAnswer get(const QByteArray &target, const QByteArrayList &headers = {});
    HttpAnswer post(const QByteArray &target, const QByteArray &form, const QByteArrayList &headers = {});

private:
    QTcpSocket socket;
};
