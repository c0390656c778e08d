#pragma once

#include <QObject>
#include <QStringList>

class HttpPluginWorker;
class JobsManager;

/// A plugin that answers the HTTP requests under its paths.
class HttpPluginInterface
{
public:
    virtual ~HttpPluginInterface() = default;

    virtual void setJobsManager(JobsManager *) {}
    virtual QStringList paths() const = 0;
    virtual QString getVersion() const = 0;
    /// A further worker, which its parent or the caller owns. Call it on the thread that will use the worker.
    virtual HttpPluginWorker *getNewWorker(QObject *parent) = 0;
    /// The plugin's own worker, which lives on the plugin's thread.
    virtual HttpPluginWorker *getWorker() = 0;
};

#define HttpPluginInterface_iid "com.korvane.orvel.HttpPluginInterface"
Q_DECLARE_INTERFACE(HttpPluginInterface, HttpPluginInterface_iid)
