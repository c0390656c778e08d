#include "workerthread.h"

#include "databases.h"
#include "httppluginworker.h"
#include "plugin.h"

#include <malloc.h>

namespace {

/// From this size on, what the plugin has built from a body, or for an answer, is worth giving back to the system at
/// once.
constexpr int largeBody = 1024 * 1024;
constexpr int largeAnswer = 1024 * 1024;

} // namespace

WorkerThread::WorkerThread(const Plugin &plugin, Databases &databases)
    : plugin(plugin)
    , databases(databases)
{
    setObjectName("worker");
    start();
    ready.acquire();
}

WorkerThread::~WorkerThread()
{
    quit();
    wait();
}

void WorkerThread::serve(const IncomingRequest &request, const HttpReply &reply)
{
    ++pending;
    QMetaObject::invokeMethod(static_cast<QObject *>(worker), [this, request = request, reply]() mutable {
        const bool isLate = Clock::now().time_since_epoch().count() >= refusalFrom;
        const QByteArray raw = isLate ? plainAnswer(HttpStatus::ServiceUnavailable) : answer(request);
        // The allocator would keep the freed pieces for this thread, and each worker would hold on to the largest
        // form that it has ever read, and the memory of the largest page that it has ever built.
        if (std::exchange(request, {}).body.size() >= largeBody || raw.size() >= largeAnswer)
            malloc_trim(0);
        --pending;
        reply(raw);
    });
}

void WorkerThread::refuseFrom(Clock::time_point moment)
{
    refusalFrom = moment.time_since_epoch().count();
}

void WorkerThread::run()
{
    std::unique_ptr<HttpPluginWorker> owned = plugin.createWorker();
    worker = owned.get();
    ready.release();
    exec();

    // The worker hands its connection back as it ends, and Qt shows that connection to this thread alone.
    owned.reset();
    databases.manager()->removeThreadInfoConnection();
    databases.removeUnusedConnections();
}

QByteArray WorkerThread::answer(const IncomingRequest &request)
{
    const QStringList headerLines = request.headerLines();
    const QReadLocker locker(databases.useLock());
    try {
        return worker->buildResponse(QString::fromLatin1(request.method), request.url, headerLines, request.body);
    } catch (const std::exception &exception) {
        qCritical("A request failed: %s", exception.what());
        return plainAnswer(HttpStatus::InternalError);
    }
}
