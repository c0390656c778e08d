#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>

#include <csignal>

class TestDatabase;

/// The built tovik-server, with the built plugin, as a process of its own.
class TestServer
{
public:
    static constexpr char builtProgram[] = TOVIK_BINARY_DIR "/tovik-server";

    /// Starts it on a free port and waits until it listens or has ended. The changes replace or add settings, such as
    /// {"HTTP/workers", 1}; a null value leaves the setting out. The environment adds to or replaces this process's.
    explicit TestServer(const TestDatabase &db, const QVariantMap &changes = {}, const QString &program = builtProgram,
                        const QMap<QString, QString> &environment = {});
    /// Stops it, and fails the test when it does not end cleanly, as after a sanitizer's finding.
    ~TestServer();
    Q_DISABLE_COPY_MOVE(TestServer)

    /// The five settings of a section that lead to a database.
    static QVariantMap databaseSettings(const QString &section, const TestDatabase &db);

    /// 0 when it did not start.
    quint16 port() const { return listeningPort; }
    qint64 processId() const { return process.processId(); }
    /// Its settings, its log and, as its TMPDIR, its temporary files.
    QString folderPath() const { return folder.path(); }
    /// All that it has written so far.
    QString log() const;
    /// Gives whether the log comes to hold the text.
    bool waitForLog(const QString &text);

    void sendSignal(int number);
    /// The exit code; -1 after a crash.
    int waitForExit();

private:
    QTemporaryDir folder;
    QProcess process;
    quint16 listeningPort = 0;
    bool mustEndCleanly = false;
};
