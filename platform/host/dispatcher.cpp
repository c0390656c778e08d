#include "dispatcher.h"

#include "plugin.h"

#include <algorithm>

namespace {

/// For a token cookie that the browser keeps until it closes.
constexpr LoginPlaces::Lifetime sessionLifetime = std::chrono::hours(10);

/// Far more than the largest form of the site has, whose catering order takes at most 1000 items.
constexpr int maxFormFields = 5000;

/// The cookie "token". Of several the last one counts, as it does for the plugin.
QByteArray loginToken(const IncomingRequest &request)
{
    const QByteArray prefix = "token=";
    QByteArray token;
    for (const QByteArray &piece : request.values("cookie").join(';').split(';')) {
        if (const QByteArray cookie = piece.trimmed(); cookie.startsWith(prefix))
            token = cookie.mid(prefix.size());
    }
    return token;
}

/// A form whose fields would take the plugin far more memory than its body.
bool hasTooManyFields(const IncomingRequest &request)
{
    const QByteArrayList types = request.values("content-type");
    const bool isForm = std::any_of(types.begin(), types.end(), [](const QByteArray &type) {
        return type.split(';').first().trimmed().toLower() == "application/x-www-form-urlencoded";
    });
    return isForm && request.body.count('&') >= maxFormFields;
}

struct TokenCookie
{
    QByteArray token; ///< empty when the login ends
    LoginPlaces::Lifetime lifetime;
};

/// The cookie "token" that an answer sets, if it sets one.
std::optional<TokenCookie> tokenCookie(const QByteArray &answer)
{
    const QByteArray header = QByteArray::fromRawData(answer.constData(), qMax(0, answer.indexOf("\r\n\r\n")));
    if (!header.contains("token="))
        return std::nullopt;
    const QByteArray name = "set-cookie:";
    for (const QByteArray &line : header.split('\n')) {
        const QByteArrayList attributes = line.mid(name.size()).split(';');
        if (!line.toLower().startsWith(name) || !attributes.first().trimmed().startsWith("token="))
            continue;
        TokenCookie cookie{attributes.first().trimmed().mid(int(qstrlen("token="))), sessionLifetime};
        for (const QByteArray &attribute : attributes) {
            if (const QByteArray text = attribute.trimmed().toLower(); text.startsWith("max-age="))
                cookie.lifetime = LoginPlaces::Lifetime(text.mid(int(qstrlen("max-age="))).toLongLong());
        }
        return cookie;
    }
    return std::nullopt;
}

void removeForwardedHeaders(QVector<HttpHeader> &headers)
{
    const auto isForwarded = [](const HttpHeader &header) { return header.name.toLower().startsWith("x-forwarded-"); };
    headers.erase(std::remove_if(headers.begin(), headers.end(), isForwarded), headers.end());
}

/// The value of a header that a request has at most once; null when it has none, invalid when it has more.
std::optional<QByteArray> singleValue(const IncomingRequest &request, const char *name)
{
    const QByteArrayList values = request.values(name);
    if (values.size() > 1)
        return std::nullopt;
    return values.value(0);
}

/// The host and port under which the client reached the site, as the links of the plugin will carry them. Only the
/// headers of a trusted proxy are left at this point. Invalid for more than one or for a malformed one.
QUrl publicAddress(const IncomingRequest &request)
{
    QUrl address = request.url;
    for (const char *header : {"x-forwarded-host", "x-forwarded-addr"}) {
        const std::optional<QByteArray> host = singleValue(request, header);
        if (!host)
            return {};
        if (!host->isEmpty()) {
            address = requestUrl("/", *host);
            break;
        }
    }
    const std::optional<QByteArray> scheme = singleValue(request, "x-forwarded-proto");
    const std::optional<QByteArray> port = singleValue(request, "x-forwarded-port");
    if (!scheme || !port)
        return {};
    if (!scheme->isEmpty())
        address.setScheme(QString::fromLatin1(*scheme).toLower());
    if (!port->isEmpty()) {
        bool isNumber = false;
        address.setPort(port->toUShort(&isNumber));
        if (!isNumber)
            return {};
    }
    return address;
}

} // namespace

Dispatcher::Dispatcher(const Config &config, const Plugin &plugin, Databases &databases)
    : paths(plugin.paths())
    , trustedProxies(config.trustedProxies)
    , allowedHosts(config.allowedHosts)
    , loginPlaces(size_t(config.workers))
{
    for (int i = 0; i < config.workers; ++i)
        workers.push_back(std::make_unique<WorkerThread>(plugin, databases));
}

void Dispatcher::dispatch(IncomingRequest request, const HttpReply &reply)
{
    if (!isPluginPath(request.url.path()))
        return reply(plainAnswer(HttpStatus::NotFound));
    if (hasTooManyFields(request))
        return reply(plainAnswer(HttpStatus::PayloadTooLarge));
    if (!isTrustedProxy(request.peer))
        removeForwardedHeaders(request.headers);
    if (!isAllowedHost(request))
        return reply(plainAnswer(HttpStatus::BadRequest));
    const QByteArray token = loginToken(request);
    workerFor(token).serve(request, [this, token, reply](const QByteArray &answer) {
        notePlace(token, answer);
        reply(answer);
    });
}

/// Each path stands for itself and all below it.
bool Dispatcher::isPluginPath(const QString &path) const
{
    return std::any_of(paths.begin(), paths.end(), [folder = path + '/'](const QString &served) {
        return folder.startsWith(served.endsWith('/') ? served : served + '/', Qt::CaseInsensitive);
    });
}

bool Dispatcher::isTrustedProxy(const QHostAddress &peer) const
{
    // An IPv6 socket shows its IPv4 peers as ::ffff:a.b.c.d.
    const QHostAddress ipv4(peer.toIPv4Address());
    const QHostAddress address = peer.isEqual(ipv4, QHostAddress::ConvertV4MappedToIPv4) ? ipv4 : peer;
    return std::any_of(trustedProxies.begin(), trustedProxies.end(),
                       [&address](const Subnet &subnet) { return address.isInSubnet(subnet); });
}

/// Another name would go into the links of pages and mails, and lead their readers elsewhere.
bool Dispatcher::isAllowedHost(const IncomingRequest &request) const
{
    if (allowedHosts.isEmpty())
        return true;
    const QUrl address = publicAddress(request);
    const int port = address.port(address.scheme() == "https" ? 443 : 80);
    return address.isValid() && std::any_of(allowedHosts.begin(), allowedHosts.end(), [&](const QUrl &allowed) {
               return allowed.host() == address.host() && (allowed.port() < 0 || allowed.port() == port);
           });
}

/// A login stays with one worker, which keeps its cards, and a made-up token goes to one by its hash. Other requests go
/// to the worker with the least to do.
WorkerThread &Dispatcher::workerFor(const QByteArray &token) const
{
    if (!token.isEmpty()) {
        const std::optional<size_t> place = loginPlaces.workerOf(token);
        return *workers[place ? *place : qHash(token) % workers.size()];
    }
    return **std::min_element(workers.begin(), workers.end(),
                              [](const auto &one, const auto &other) { return one->backlog() < other->backlog(); });
}

/// Runs before the browser sees the answer, and so before it sends the new token.
void Dispatcher::notePlace(const QByteArray &token, const QByteArray &answer)
{
    if (const std::optional<TokenCookie> cookie = tokenCookie(answer)) {
        if (cookie->token.isEmpty())
            loginPlaces.remove(token);
        else
            loginPlaces.add(cookie->token, cookie->lifetime);
    }
}
