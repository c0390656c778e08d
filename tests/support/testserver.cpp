/*
 * Runs the server as a child process whose settings, log and temporary files share one temporary
 * folder. The constructor writes the settings, starts the program and watches the log for the line
 * that tells the port. The destructor asks for an orderly end and checks for exit code 0, but only
 * if that line was seen, so a test may also start a server that is meant to fail.
 */
#include "testserver.h"

#include "testdatabase.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

constexpr int patienceMs = 60000;
constexpr int pollMs = 20;

void writeSettings(const QString &file, const QVariantMap &values)
{
    // QSettings writes the file at the latest when it is destroyed, so it is complete on return,
    // before the server starts.
    QSettings settings(file, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!it.value().isNull())
            settings.setValue(it.key(), it.value());
    }
}

} // namespace

TestServer::TestServer(const TestDatabase &db, const QVariantMap &changes, const QString &program,
                       const QMap<QString, QString> &environment)
{
    QVariantMap settings = databaseSettings("DB", db);
    // The clients of the tests ask for the site by this name.
    settings.insert({{"HTTP/port", 0}, {"HTTP/workers", 4}, {"HTTP/allowedHosts", "tovik.test"}});
    // Inserted last, so a change wins over a default: {"HTTP/workers", 1} replaces the 4. A null
    // value replaces it too, and writeSettings() then skips the key.
    settings.insert(changes);
    writeSettings(folder.filePath("server.ini"), settings);

    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The platform chosen for the test program is not passed on, unless the given environment sets
    // it again.
    variables.remove("QT_QPA_PLATFORM");
    variables.insert("TMPDIR", folder.path());
    for (auto variable = environment.begin(); variable != environment.end(); ++variable)
        variables.insert(variable.key(), variable.value());
    process.setProcessEnvironment(variables);
    // A file, because a pipe that nobody reads would hold the server up.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(folder.filePath("server.log"));
    process.start(program, {"--config", folder.filePath("server.ini")});

    mustEndCleanly = waitForLog(" is listening on ");
    listeningPort = QRegularExpression(R"( is listening on \S+:(\d+))").match(log()).captured(1).toUShort();
}

TestServer::~TestServer()
{
    if (!mustEndCleanly)
        return;
    sendSignal(SIGTERM);
    QVERIFY2(waitForExit() == 0, qPrintable(log().right(900)));
}

QVariantMap TestServer::databaseSettings(const QString &section, const TestDatabase &db)
{
    const QSqlDatabase connection = db.connection();
    return {{section + "/host", connection.hostName()},
            {section + "/port", connection.port()},
            {section + "/dbName", connection.databaseName()},
            {section + "/user", connection.userName()},
            {section + "/pass", connection.password()}};
}

QString TestServer::log() const
{
    QFile file(folder.filePath("server.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool TestServer::waitForLog(const QString &text)
{
    const QDeadlineTimer deadline(patienceMs);
    // Waiting for the process serves as the pause between two looks, and ends at once when the
    // process does. The log is read again after the loop, as the text may have come since the last
    // look.
    while (!log().contains(text) && process.state() != QProcess::NotRunning && !deadline.hasExpired())
        process.waitForFinished(pollMs);
    return log().contains(text);
}

void TestServer::sendSignal(int number)
{
    // The id is 0 when nothing runs, and kill() with 0 would signal the test's own process group.
    if (process.processId() > 0)
        kill(pid_t(process.processId()), number);
}

int TestServer::waitForExit()
{
    process.waitForFinished(patienceMs);
    // The state is asked because waitForFinished() also gives false for a process that ended
    // earlier. One that still runs after the 60 seconds gives -1, like a crash.
    const bool exited = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    return exited ? process.exitCode() : -1;
}
