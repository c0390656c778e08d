#include "workerthread.h"

#include "databases.h"
#include "httppluginworker.h"
#include "plugin.h"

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
    QMetaObject::invokeMethod(static_cast<QObject *>(worker), [this, request, reply] {
        const QByteArray raw = answer(request);
        --pending;
        reply(raw);
    });
}

void WorkerThread::run()
{
    std::unique_ptr<HttpPluginWorker> owned = plugin.createWorker();
    worker = owned.get();
    ready.release();
    exec();

    // The worker hands its connection back as it ends, and Qt shows that connection to this thread alone.
    owned.reset();
    databases.removeUnusedConnections();
}

QByteArray WorkerThread::answer(const IncomingRequest &request)
{
    QStringList headerLines;
    for (const HttpHeader &header : request.headers)
        headerLines.append(QString::fromUtf8(header.name + ": " + header.value));

    const QReadLocker locker(databases.useLock());
    try {
        return worker->buildResponse(QString::fromLatin1(request.method), request.url, headerLines, request.body);
    } catch (const std::exception &exception) {
        qCritical("A request failed: %s", exception.what());
        return plainAnswer(HttpStatus::InternalError);
    }
}
