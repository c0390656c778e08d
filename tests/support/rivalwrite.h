#pragma once

#include "sql.h"

#include <QThread>

#include <functional>
#include <memory>

/// A write of another program that holds a person's row while the test's own request runs. On a connection of its own,
/// it locks the row and does its first step; once the request has waited for the row a moment, it does its last step
/// and commits. So the request finds the row taken, and whatever it read before it waited is stale by then.
class RivalWrite
{
public:
    using Step = std::function<void(const Sql &)>;

    /// Returns once the row is held and the first step done.
    RivalWrite(const QString &connection, uint uid, const Step &first, const Step &last = {});
    ~RivalWrite() { finish(); }
    Q_DISABLE_COPY_MOVE(RivalWrite)

    /// Waits for the commit.
    void finish();

private:
    std::unique_ptr<QThread> thread;
};
