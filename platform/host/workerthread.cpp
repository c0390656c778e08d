#include "workerthread.h"

#include "httppluginworker.h"
#include "plugin.h"

#include <QReadWriteLock>

WorkerThread::WorkerThread(const Plugin &plugin, QReadWriteLock *useLock)
    : plugin(plugin)
    , useLock(useLock)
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

void WorkerThread::serve(const HttpRequest &request, const HttpReply &reply)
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
    const std::unique_ptr<HttpPluginWorker> owned = plugin.createWorker();
    worker = owned.get();
    ready.release();
    exec();
}

QByteArray WorkerThread::answer(const HttpRequest &request)
{
    QStringList headerLines;
    for (const HttpHeader &header : request.headers)
        headerLines.append(QString::fromUtf8(header.name + ": " + header.value));

    const QReadLocker locker(useLock);
    try {
        return worker->buildResponse(QString::fromLatin1(request.method), request.url, headerLines, request.body);
    } catch (const std::exception &exception) {
        qCritical("A request failed: %s", exception.what());
        return plainAnswer(HttpStatus::InternalError);
    }
}
