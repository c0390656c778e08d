#include "dispatcher.h"

#include "plugin.h"

#include <algorithm>

namespace {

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

void removeForwardedHeaders(QVector<HttpHeader> &headers)
{
    const auto isForwarded = [](const HttpHeader &header) { return header.name.toLower().startsWith("x-forwarded-"); };
    headers.erase(std::remove_if(headers.begin(), headers.end(), isForwarded), headers.end());
}

} // namespace

Dispatcher::Dispatcher(const Config &config, const Plugin &plugin, Databases &databases)
    : paths(plugin.paths())
    , trustedProxies(config.trustedProxies)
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
    workerFor(request).serve(request, reply);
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

/// A login stays with one worker, which keeps its temporary files; tokens are random, so they spread evenly.
WorkerThread &Dispatcher::workerFor(const IncomingRequest &request) const
{
    if (const QByteArray token = loginToken(request); !token.isEmpty())
        return *workers[qHash(token) % workers.size()];
    return **std::min_element(workers.begin(), workers.end(),
                              [](const auto &one, const auto &other) { return one->backlog() < other->backlog(); });
}
