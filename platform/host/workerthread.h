#pragma once

#include "httpmessage.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <chrono>
#include <limits>

class Databases;
class HttpPluginWorker;
class Plugin;

/// One of the plugin's workers on a thread with an event loop. It serves its requests one by one, in their order.
class WorkerThread : private QThread
{
public:
    /// Returns when the worker is ready.
    WorkerThread(const Plugin &plugin, Databases &databases);
    ~WorkerThread() override;

    /// Queues a request; the reply is called on the worker's thread.
    void serve(const IncomingRequest &request, const HttpReply &reply);
    /// The requests that are not answered yet.
    int backlog() const { return pending; }
    /// From then on, a request that it has not begun gets 503 without being carried out, as at the end of a stop.
    void refuseFrom(std::chrono::steady_clock::time_point moment);

private:
    using Clock = std::chrono::steady_clock;

    void run() override;
    QByteArray answer(const IncomingRequest &request);

    const Plugin &plugin;
    Databases &databases;
    HttpPluginWorker *worker = nullptr;
    QSemaphore ready;
    std::atomic<int> pending = 0;
    std::atomic<Clock::rep> refusalFrom = std::numeric_limits<Clock::rep>::max();
};
