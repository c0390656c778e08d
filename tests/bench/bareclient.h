#pragma once

#include <QSqlDatabase>
#include <QStringList>

#include <functional>

class TestDatabase;

/// The least that a page can cost: its statements, run on the same driver as the plugin's with nothing around them.
class BareClient
{
public:
    /// Learns the statements from the database server's log, while the action has one page served.
    BareClient(const TestDatabase &db, const std::function<void()> &action);
    ~BareClient();
    Q_DISABLE_COPY_MOVE(BareClient)

    const QStringList &statements() const { return learned; }

    /// Connects, runs the statements unprepared, steps through all their rows without reading a value, and closes.
    /// Gives the milliseconds.
    double replay();

private:
    const QString connectionName;
    QSqlDatabase connection;
    QStringList learned;
};
