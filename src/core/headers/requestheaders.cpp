#include "requestheaders.h"

namespace {

const QLatin1String separator(": ");
const QLatin1String cookieName("cookie");

} // namespace

int schemePort(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") ? 443 : 80;
}

RequestHeaders::RequestHeaders(const QStringList &lines)
{
    for (const QString &line : lines) {
        const int end = line.indexOf(separator);
        if (end < 0)
            continue;
        const QString name = line.left(end).toLower();
        const QString value = line.mid(end + separator.size()).trimmed();
        const auto known = values.find(name);
        if (known == values.end()) {
            values.insert(name, value);
            continue;
        }
        repeated.insert(name);
        // Browsers send their cookies on one line, but a proxy may pass them on in several.
        *known = name == cookieName ? *known + "; " + value : value;
    }
}

QVariantMap RequestHeaders::cookies() const
{
    QVariantMap found;
    // Browsers put a blank after each ';', but scripts and some proxies do not.
    for (const QString &pair : values.value(cookieName).split(';')) {
        const QString piece = pair.trimmed();
        if (const int equals = piece.indexOf('='); equals >= 0)
            found.insert(piece.left(equals), piece.mid(equals + 1).trimmed());
    }
    return found;
}

QUrl RequestHeaders::forwardedUrl(QUrl url) const
{
    const auto given = [this](const char *name) { return values.value(QLatin1String(name)); };
    if (const QString scheme = given("x-forwarded-proto"); !scheme.isEmpty())
        url.setScheme(scheme.toLower());
    // An address alone leaves the port as it is.
    if (const QString address = given("x-forwarded-addr"); !address.isEmpty())
        url.setHost(address);
    if (const QString host = given("x-forwarded-host"); !host.isEmpty()) {
        // The name that the browser asked the proxy for, and its port, which is the scheme's own when it names none.
        const QUrl outer("//" + host);
        url.setHost(outer.host());
        url.setPort(outer.port());
    }
    if (const QString port = given("x-forwarded-port"); !port.isEmpty())
        url.setPort(port.toUShort());
    if (url.port() == schemePort(url))
        url.setPort(-1);
    return url;
}
