#pragma once

#include "config.h"
#include "loginplaces.h"
#include "workerthread.h"

#include <memory>
#include <vector>

/// Owns the workers, and decides whether a request reaches the plugin, with which headers, and on which worker.
class Dispatcher
{
public:
    Dispatcher(const Config &config, const Plugin &plugin, Databases &databases);

    void dispatch(IncomingRequest request, const HttpReply &reply);
    /// A stop begins: the requests that no worker has begun within the time get 503 without being carried out.
    void refuseLateRequests(std::chrono::milliseconds time);

private:
    bool isPluginPath(const QString &path) const;
    bool isTrustedProxy(const QHostAddress &peer) const;
    bool isAllowedHost(const IncomingRequest &request, const QUrl &address) const;
    WorkerThread &workerFor(const IncomingRequest &request, const QByteArray &token);
    WorkerThread &leastBusy();
    void notePlace(const QByteArray &token, const QByteArray &answer);

    const QStringList paths;
    const QList<Subnet> trustedProxies;
    const QList<QUrl> allowedHosts;
    /// Before the workers, which use it to the end.
    LoginPlaces loginPlaces;
    std::vector<std::unique_ptr<WorkerThread>> workers;
    /// Serves the site's own files, all of them, and never a page: any worker may be waiting for its database.
    std::unique_ptr<WorkerThread> fileLane;
    /// The worker that comes first among those with as little to do. Requests are dispatched on one thread.
    size_t nextTurn = 0;
};
