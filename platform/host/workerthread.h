#pragma once

#include "httpmessage.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>

class HttpPluginWorker;
class Plugin;
class QReadWriteLock;

/// One of the plugin's workers on a thread with an event loop. It serves its requests one by one, in their order.
class WorkerThread : private QThread
{
public:
    /// Returns when the worker is ready. It holds the lock for reading while it serves.
    WorkerThread(const Plugin &plugin, QReadWriteLock *useLock);
    ~WorkerThread() override;

    /// Queues a request; the reply is called on the worker's thread.
    void serve(const HttpRequest &request, const HttpReply &reply);
    /// The requests that are not answered yet.
    int backlog() const { return pending; }

private:
    void run() override;
    QByteArray answer(const HttpRequest &request);

    const Plugin &plugin;
    QReadWriteLock *const useLock;
    HttpPluginWorker *worker = nullptr;
    QSemaphore ready;
    std::atomic<int> pending = 0;
};
