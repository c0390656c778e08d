#pragma once

#include "config.h"

#include <QPluginLoader>

#include <memory>

class DBManager;
class HttpPluginInterface;
class HttpPluginWorker;

/// The plugin that lies beside the program: it gives out configured workers, and logs the records that they write.
class Plugin : public QObject
{
    Q_OBJECT

public:
    /// Throws a StartupError when it cannot be loaded.
    Plugin(const Config &config, DBManager *manager);
    ~Plugin() override;

    QStringList paths() const;
    QString version() const;
    /// A worker for the calling thread, which must end before the plugin does.
    std::unique_ptr<HttpPluginWorker> createWorker() const;

private slots:
    void logRecord(const QString &table, uint id, const QString &token, uchar flags);

private:
    void configure(HttpPluginWorker &worker, bool threading) const;

    const Config config;
    DBManager *const manager;
    QPluginLoader loader;
    HttpPluginInterface *instance = nullptr;
};
