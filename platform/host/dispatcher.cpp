#include "dispatcher.h"

#include "plugin.h"
#include "requestheaders.h"
#include "requestpaths.h"

#include <algorithm>

namespace {

/// For a token cookie that the browser keeps until it closes.
constexpr LoginPlaces::Lifetime sessionLifetime = std::chrono::hours(10);

/// Far more than the largest form of the site has, whose catering order takes at most 1000 items.
constexpr int maxFormFields = 5000;

/// The cookie "token", read as the plugin reads it.
QByteArray loginToken(const RequestHeaders &headers)
{
    return headers.cookies().value("token").toString().toUtf8();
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

/// A file that the plugin holds for all, which needs no database and no login, as the plugin reads its path. A card
/// lives in the worker that made it.
bool isSharedFile(const IncomingRequest &request)
{
    return isSharedFilePath(request.url.path(QUrl::FullyDecoded));
}

/// A name that leads to this machine alone, or the address at which the client reached the server.
bool isOwnName(const QString &host, const QHostAddress &local)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && (address.isLoopback() || address.isEqual(local, QHostAddress::ConvertV4MappedToIPv4));
}

void removeForwardedHeaders(QVector<HttpHeader> &headers)
{
    const auto isForwarded = [](const HttpHeader &header) { return header.name.toLower().startsWith("x-forwarded-"); };
    headers.erase(std::remove_if(headers.begin(), headers.end(), isForwarded), headers.end());
}

/// The host and port under which the client reached the site, as the links of the plugin will carry them. Only the
/// headers of a trusted proxy are left at this point. Invalid where one of them is given twice or is malformed.
QUrl publicAddress(const IncomingRequest &request, const RequestHeaders &headers)
{
    for (const char *name : {"x-forwarded-proto", "x-forwarded-addr", "x-forwarded-host", "x-forwarded-port"}) {
        if (headers.repeated.contains(name))
            return {};
    }
    for (const char *name : {"x-forwarded-addr", "x-forwarded-host"}) {
        const QString host = headers.values.value(name);
        if (!host.isEmpty() && !requestUrl("/", host.toUtf8()).isValid())
            return {};
    }
    bool isNumber = true;
    if (const QString port = headers.values.value("x-forwarded-port"); !port.isEmpty())
        port.toUShort(&isNumber);
    return isNumber ? headers.forwardedUrl(request.url) : QUrl();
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
    fileLane = std::make_unique<WorkerThread>(plugin, databases);
    if (allowedHosts.isEmpty()) {
        qInfo("Without [HTTP] allowedHosts, the server answers only for localhost, the loopback addresses and the "
              "address at which a client reaches it (it listens on %s), unless a trusted proxy passes the request "
              "on; list the site's other names in allowedHosts",
              qUtf8Printable(config.address.toString()));
    }
}

void Dispatcher::dispatch(IncomingRequest request, const HttpReply &reply)
{
    if (!isPluginPath(request.url.path()))
        return reply(plainAnswer(HttpStatus::NotFound));
    if (hasTooManyFields(request))
        return reply(plainAnswer(HttpStatus::PayloadTooLarge));
    if (!isTrustedProxy(request.peer))
        removeForwardedHeaders(request.headers);
    const RequestHeaders headers(request.headerLines());
    if (!isAllowedHost(request, publicAddress(request, headers)))
        return reply(plainAnswer(HttpStatus::BadRequest));
    const QByteArray token = loginToken(headers);
    workerFor(request, token).serve(request, [this, token, reply](const QByteArray &answer) {
        notePlace(token, answer);
        reply(answer);
    });
}

void Dispatcher::refuseLateRequests(std::chrono::milliseconds time)
{
    const auto moment = std::chrono::steady_clock::now() + time;
    for (const std::unique_ptr<WorkerThread> &worker : workers)
        worker->refuseFrom(moment);
    fileLane->refuseFrom(moment);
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

/// Another name would go into the links of pages and mails, and lead their readers elsewhere. Without a list of the
/// site's names, only those of this machine are safe; a trusted proxy has chosen its names itself.
bool Dispatcher::isAllowedHost(const IncomingRequest &request, const QUrl &address) const
{
    if (allowedHosts.isEmpty())
        return isTrustedProxy(request.peer) || isOwnName(address.host(), request.local);
    const int port = address.port(schemePort(address));
    return address.isValid() && std::any_of(allowedHosts.begin(), allowedHosts.end(), [&](const QUrl &allowed) {
               return allowed.host() == address.host() && (allowed.port() < 0 || allowed.port() == port);
           });
}

/// The site's own files go to the file lane alone, where no page holds them up: any worker may be waiting for the
/// database, however little it has queued. A login stays with one worker, which keeps its cards. Other requests, and
/// those with a token that the server has not handed out, go to the worker with the least to do.
WorkerThread &Dispatcher::workerFor(const IncomingRequest &request, const QByteArray &token)
{
    if (isSharedFile(request))
        return *fileLane;
    if (const std::optional<size_t> place = token.isEmpty() ? std::nullopt : loginPlaces.workerOf(token))
        return *workers[*place];
    return leastBusy();
}

/// Of several with as little to do, each gets its turn, so that their caches stay warm and none serves all.
WorkerThread &Dispatcher::leastBusy()
{
    size_t chosen = nextTurn;
    for (size_t i = 1; i < workers.size(); ++i) {
        const size_t candidate = (nextTurn + i) % workers.size();
        if (workers[candidate]->backlog() < workers[chosen]->backlog())
            chosen = candidate;
    }
    nextTurn = (chosen + 1) % workers.size();
    return *workers[chosen];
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
