#include "web.h"

#include "dbmanager.h"
#include "webworker.h"

#include <QCalendar>
#include <QDateTime>
#include <QLocale>

namespace {

constexpr int terminalIntervalMs = 120000;

QDateTime buildMoment()
{
    const QLocale english("en_US");
    return {english.toDate(QString(__DATE__).simplified(), "MMM d yyyy"), english.toTime(__TIME__, "hh:mm:ss")};
}

} // namespace

WEB::WEB(QObject *parent)
    : QObject(parent)
{
    // Qt makes its Gregorian calendar on first use, without a lock: workers that write their first dates at once could
    // get an invalid one, and an empty text, or crash. The host loads the plugin before it starts them.
    QCalendar();
    connect(&terminalTimer, &QTimer::timeout, this, &WEB::checkTerminal);
    terminalTimer.start(terminalIntervalMs);
}

QStringList WEB::paths() const
{
    return {"/", "/tovik", "/favicon.ico", '/' + tenantPathName};
}

QString WEB::getVersion() const
{
    return TOVIK_WEB_VERSION;
}

QMap<QString, QString> WEB::getVerInfo() const
{
    QMap<QString, QString> info{{"VER", getVersion()}, {"quendaType", "PLG.WB"}, {"TOVIKDB", "20.11.26"}};
    if (const QDateTime built = buildMoment(); built.isValid())
        info.insert("BUILD", built.toString("yyMMddhhmm"));
    return info;
}

HttpPluginWorker *WEB::getNewWorker(QObject *parent)
{
    return createWorker(parent);
}

HttpPluginWorker *WEB::getWorker()
{
    if (!sharedWorker)
        sharedWorker = createWorker(this);
    return sharedWorker;
}

WebWorker *WEB::createWorker(QObject *parent)
{
    auto *worker = new WebWorker(parent);
    worker->setTenantPathName(tenantPathName);
    connect(worker, &WebWorker::recordCreated, this, &WEB::recordCreated);
    return worker;
}

void WEB::checkTerminal()
{
    getWorker();
    DBManager *manager = sharedWorker->getDbMan();
    if (!manager)
        qWarning("WEB::checkTerminal(): not valid worker - terminal not set!");
    else if (!manager->isInfoDB())
        sharedWorker->dbSetTerminal();
}
