#include "config.h"
#include "databases.h"
#include "dispatcher.h"
#include "httpserver.h"
#include "plugin.h"
#include "process.h"
#include "startuperror.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

/// How long the workers go on with their queues once a stop begins.
constexpr auto queueTime = std::chrono::seconds(10);

/// How long a page that has begun waits at most for a database that stops answering, a lock wait included: the opening
/// of its connection and one statement, each within the read timeout, after which the database counts as lost.
std::chrono::seconds pageTime(const Config &config)
{
    int readTimeout = 0;
    for (const std::optional<DatabaseConfig> &db : {config.db, config.infoDb})
        readTimeout = std::max(readTimeout, db ? db->readTimeout : 0);
    return std::chrono::seconds(2 * readTimeout);
}

QString configFileArgument()
{
    const QCommandLineOption config("config", "Reads the settings from this INI file.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves Tovik Web over HTTP.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(config);
    parser.process(*qApp);
    if (!parser.isSet(config) || !parser.positionalArguments().isEmpty())
        throw StartupError("expected --config FILE; see --help");
    return parser.value(config);
}

void serve(const Config &config)
{
    // Declared first, so that it outlives the workers and the replies that they hold.
    HttpServer server(config.limits);
    if (!server.listen(config.address, config.port)) {
        throw StartupError(QString("cannot listen on %1 port %2: %3")
                               .arg(config.address.toString(), QString::number(config.port), server.errorString()));
    }
    Databases databases(config);
    Plugin plugin(config, databases.manager());
    Dispatcher dispatcher(config, plugin, databases);

    server.start([&](const IncomingRequest &request, const HttpReply &reply) { dispatcher.dispatch(request, reply); });
    qInfo("Tovik Web %s is listening on %s", qUtf8Printable(plugin.version()), server.url().toEncoded().constData());
    quitOnSignals();
    QCoreApplication::exec();
    // Every request that has come whole gets an answer: its own, or 503 where it would come too late.
    dispatcher.refuseLateRequests(queueTime);
    server.stop(queueTime + pageTime(config));
}

} // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("tovik-server");
    QCoreApplication::setApplicationVersion(TOVIK_SERVER_VERSION);

    try {
        const Config config = Config::read(configFileArgument());
        startLog(config.debugLevel);
        serve(config);
    } catch (const StartupError &error) {
        std::fprintf(stderr, "tovik-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
    qInfo("Stopped");
    return EXIT_SUCCESS;
}
