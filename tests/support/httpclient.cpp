/*
 * Speaks HTTP/1.1 over one socket and waits for each step. request() only builds the bytes, send()
 * writes them and receive() takes one answer off the connection, while get() and post() do all
 * three. Answers come in the order of their requests, so one that is not taken is what the next
 * receive() returns.
 */
#include "httpclient.h"

namespace {

constexpr int patienceMs = 60000;

} // namespace

QByteArray HttpAnswer::cookie(const QByteArray &name) const
{
    for (const QByteArray &line : headers.values("set-cookie")) {
        // The equals sign keeps the cookie "id" from matching a line for "id2".
        if (line.startsWith(name + '='))
            return line.split(';').first().mid(name.size() + 1);
    }
    return {};
}

HttpClient::HttpClient(quint16 port, const QHostAddress &from)
{
    socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.waitForConnected(patienceMs);
}

QByteArray HttpClient::request(const QByteArray &method, const QByteArray &target, QByteArrayList headers,
                               const QByteArray &form)
{
    headers.prepend("Host: tovik.test");
    if (!form.isEmpty()) {
        headers.append("Content-Type: application/x-www-form-urlencoded");
        headers.append("Content-Length: " + QByteArray::number(form.size()));
    }
    return method + ' ' + target + " HTTP/1.1\r\n" + headers.join("\r\n") + "\r\n\r\n" + form;
}

void HttpClient::send(const QByteArray &bytes)
{
    socket.write(bytes);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(patienceMs)) {
    }
}

HttpAnswer HttpClient::receive(bool withBody)
{
    QByteArrayList lines;
    // The head ends with an empty line, which trimmed() leaves of a bare line break.
    while (lines.isEmpty() || !lines.last().isEmpty()) {
        if (socket.canReadLine())
            lines.append(socket.readLine().trimmed());
        else if (!socket.waitForReadyRead(patienceMs))
            return {};
    }

    HttpAnswer answer;
    answer.status = lines.takeFirst().split(' ').value(1).toInt();
    for (const QByteArray &line : qAsConst(lines)) {
        if (const int colon = line.indexOf(':'); colon > 0)
            answer.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    // Without a Content-Length this is 0, and a body would stay in the socket.
    const int size = withBody ? answer.header("content-length").toInt() : 0;
    while (socket.bytesAvailable() < size) {
        if (!socket.waitForReadyRead(patienceMs))
            return {};
    }
    answer.body = socket.read(size);
    return answer;
}

bool HttpClient::waitForClose(int patience)
{
    // The state is asked first because waiting on a socket that is already closed returns false.
    const bool closed = socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(patience);
    return closed && socket.bytesAvailable() == 0;
}

HttpAnswer HttpClient::exchange(const QByteArray &bytes)
{
    send(bytes);
    return receive();
}

HttpAnswer HttpClient::get(const QByteArray &target, const QByteArrayList &headers)
{
    return exchange(request("GET", target, headers));
}

HttpAnswer HttpClient::post(const QByteArray &target, const QByteArray &form, const QByteArrayList &headers)
{
    return exchange(request("POST", target, headers, form));
}
