#pragma once

#include "httpplugininterface.h"
#include "verinfointerface.h"

#include <QTimer>

class WebWorker;

/// The plugin object. It hands out workers, relays their change signals and keeps the web terminal's row alive.
class WEB : public QObject, public HttpPluginInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HttpPluginInterface_iid)
    Q_INTERFACES(HttpPluginInterface VerInfoInterface)

public:
    explicit WEB(QObject *parent = nullptr);

    QStringList paths() const override;
    QString getVersion() const override;
    HttpPluginWorker *getNewWorker(QObject *parent) override;
    HttpPluginWorker *getWorker() override;
    QMap<QString, QString> getVerInfo() const override;

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

private slots:
    void checkTerminal();

private:
    WebWorker *createWorker(QObject *parent);

    WebWorker *sharedWorker = nullptr;
    QTimer terminalTimer;
    QString tenantPathName = "zir";
};
