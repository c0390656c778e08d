#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

class DBManager;

/// Answers requests, one at a time. The plugin implements this class; a host calls only its virtual and inline members.
class HttpPluginWorker : public QObject
{
    Q_OBJECT

public:
    explicit HttpPluginWorker(QObject *parent = nullptr);
    ~HttpPluginWorker() override;

    /// The complete raw HTTP response. Each header line is a name, a colon, a blank and the value.
    virtual QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headers,
                                     const QByteArray &body) = 0;
    virtual void setDatabase(QSqlDatabase &db) { database = db; }
    virtual void setDatabaseManager(DBManager *manager) { dbManager = manager; }
    virtual bool useTextStream() const = 0;
    /// 0 writes no traces, 1 function entries, 2 details, 3 request headers.
    virtual void setDebugLevel(quint8 level) { debugLevel = level; }

    /// Says that the worker runs on a thread of its own. Call it before setDatabaseManager().
    void setThreading(bool on) { threading = on; }
    void setEnabledModules(const QStringList &modules) { enabledModules = modules; }

    /// Closes the connection if the worker opened it, and hands a threaded worker's clone back to the manager.
    void closeAndRemoveDB();

    static QString httpStatusString(qint16 code);

    /// Base64 for texts that travel in URLs: "-", "_" and "@" stand for "+", "/" and "=".
    static QByteArray base64encode(const QByteArray &data);
    static QByteArray base64decode(const QByteArray &text);

protected:
    quint8 debugLevel = 0;
    DBManager *dbManager = nullptr;
    QSqlDatabase database;
    bool dbOpened = false;
    bool dbCloned = false;
    bool threading = false;
    QStringList enabledModules;
};
