#include "process.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QTextCodec>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

bool logsDebug = false;

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // A terminal sends it as it closes. The settings are read only at the start, so it cannot mean a reload.
    sigaddset(&set, SIGHUP);
    return set;
}

const char *signalName(uint number)
{
    switch (number) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    }
    return "a signal";
}

/// Each client takes a descriptor, and with the usual 1024 a crowd of idle ones would leave none for the database.
void raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// Left to itself, the allocator lets each worker keep the memory of the largest page that it has ever built. Each
/// worker allocates from an arena of its own, whose free memory at the top goes back only beyond the trim threshold.
void returnLargeBlocks()
{
    constexpr int largeBlock = 8 * 1024 * 1024;
    constexpr int keptFree = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, keptFree);
}

const char *kindName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        break;
    }
    return "fatal";
}

void writeLog(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg && !logsDebug)
        return;
    // Further lines are indented, so that a text from outside cannot pose as an entry of its own.
    const QByteArray text = message.toUtf8().replace('\r', "").replace('\n', "\n    ");
    const QByteArray time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toLatin1();
    std::fprintf(stderr, "%s %s: %s\n", time.constData(), kindName(type), text.constData());
}

} // namespace

void prepareProcess()
{
    // Icons and PDF files need a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's start-up warns of the missing desktop session.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type != QtWarningMsg)
            writeLog(type, context, message);
    });
    // Without TZ, the C library looks at the zone's file anew for every conversion of a local time.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    raiseDescriptorLimit();
    returnLargeBlocks();

    // Threads inherit the mask, so that no signal interrupts a worker.
    const sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void quitOnSignals()
{
    const sigset_t set = stopSignals();
    const int descriptor = signalfd(-1, &set, SFD_CLOEXEC);
    auto *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [descriptor] {
        signalfd_siginfo info{};
        if (read(descriptor, &info, sizeof info) == sizeof info)
            qInfo("Stopping on %s", signalName(info.ssi_signo));
        QCoreApplication::quit();
    });
}

void startLog(quint8 debugLevel)
{
    logsDebug = debugLevel > 0;
    qInstallMessageHandler(writeLog);
}
