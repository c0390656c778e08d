#pragma once

#include "config.h"
#include "dbmanager.h"

#include <QReadWriteLock>
#include <QTimer>

/// The master connections with their manager, and the removal of the connections that workers hand back.
class Databases
{
public:
    /// Throws a StartupError when a database cannot be opened.
    explicit Databases(const Config &config);
    Q_DISABLE_COPY_MOVE(Databases)

    DBManager *manager() { return &dbManager; }
    /// A worker holds this for reading while it serves, since it may take a connection that it handed back into use
    /// again, and Qt would remove it from under its hands.
    QReadWriteLock *useLock() { return &lock; }
    /// Runs by itself every few seconds, and does nothing while a worker is busy.
    void removeUnusedConnections();

private:
    DBManager dbManager;
    QReadWriteLock lock;
    QTimer removalTimer;
};
