#pragma once

#include "httpclient.h"
#include "pages.h"

#include <memory>

/// A user who is logged in and asks for pages over one connection. It throws when an answer is not the real page.
class Reader
{
public:
    /// Logs in as the employee with this uid, and as the supervisor.
    Reader(quint16 port, int uid);

    enum Encoding { Plain, Gzip };

    /// Gives the milliseconds from the request to the last byte, a redirect to a file included.
    double read(const Page &page, Encoding encoding = Plain);
    /// The bytes of the bodies of the last read, as they came.
    qint64 lastBytes() const { return bytes; }

private:
    QByteArray logIn(const QByteArray &login);
    void check(const Page &page, const HttpAnswer &answer, Encoding encoding);

    /// A new connection where the server has ended the last one, which it does after a while without requests.
    HttpClient &connection();

    const quint16 port;
    std::unique_ptr<HttpClient> client;
    QMap<Page::Login, QByteArray> cookies;
    QMap<QByteArray, QByteArray> checkedBodies; ///< by path
    qint64 bytes = 0;
};
