/*
 * Loads the plugin library beside the executable and checks that it offers the expected interface.
 * The plugin's own worker and those from createWorker() all pass through configure(), so they
 * differ only in threading. Records that the plugin reports arrive as a signal and end in the log.
 */
#include "plugin.h"

#include "httpplugininterface.h"
#include "httppluginworker.h"
#include "startuperror.h"

#include <QCoreApplication>
#include <QFileInfo>

Plugin::Plugin(const Config &config, DBManager *manager)
    : config(config)
    , manager(manager)
{
    const QString file = QCoreApplication::applicationDirPath() + "/libtovikweb.so";
    if (!QFileInfo::exists(file))
        throw StartupError(QString("the plugin %1 is missing").arg(file));
    loader.setFileName(file);
    // instance() loads the library and gives null on failure, which the cast passes on, so one
    // check covers a failed load and a foreign plugin; isLoaded() tells them apart.
    instance = qobject_cast<HttpPluginInterface *>(loader.instance());
    if (!instance) {
        const QString reason = loader.isLoaded() ? "it is no HTTP plugin" : loader.errorString();
        throw StartupError(QString("cannot load the plugin %1: %2").arg(file, reason));
    }

    // By name, because the interface does not declare the signal.
    connect(loader.instance(), SIGNAL(recordCreated(QString, uint, QString, uchar)),
            SLOT(logRecord(QString, uint, QString, uchar)));
    // The plugin's own worker serves no request here, but it writes the web terminal's heartbeat.
    configure(*instance->getWorker(), false);
}

// Signals emitted on worker threads wait as queued calls for this object's thread, and only that
// thread can deliver them, so the plugin must be destroyed there.
Plugin::~Plugin()
{
    // The last requests may have left records to log.
    QCoreApplication::sendPostedEvents();
    loader.unload();
}

QStringList Plugin::paths() const
{
    return instance->paths();
}

QString Plugin::version() const
{
    return instance->getVersion();
}

std::unique_ptr<HttpPluginWorker> Plugin::createWorker() const
{
    std::unique_ptr<HttpPluginWorker> worker(instance->getNewWorker(nullptr));
    configure(*worker, true);
    return worker;
}

void Plugin::configure(HttpPluginWorker &worker, bool threading) const
{
    worker.setDebugLevel(config.debugLevel);
    worker.setThreading(threading);
    worker.setEnabledModules(config.modules);
    worker.setDatabaseManager(manager);
}

// The connection finds this slot by its signature as text, so a changed parameter type fails at
// run time, not in compilation.
void Plugin::logRecord(const QString &table, uint id, const QString &token, uchar flags)
{
    qInfo("recordCreated table=%s id=%u token=%s flags=%u", qUtf8Printable(table), id, qUtf8Printable(token), flags);
}
