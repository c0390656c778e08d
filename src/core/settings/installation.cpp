#include "installation.h"

#include <QDebug>
#include <QDir>
#include <QSettings>

#include <dlfcn.h>

namespace {

constexpr char fileName[] = "tovikweb.ini";

constexpr std::pair<const char *, QString Installation::*> textKeys[] = {
    {"database/defaultPassword", &Installation::defaultDbPassword},
    {"mail/defaultSender", &Installation::defaultEmail},
    {"map/url", &Installation::mapUrl},
    {"vendor/name", &Installation::vendorName},
    {"vendor/url", &Installation::vendorUrl},
    {"hosting/marker", &Installation::hostedMarker},
    {"hosting/makerName", &Installation::hostedMakerName},
    {"hosting/webHost", &Installation::hostedWebHost},
    {"support/chatUrl", &Installation::supportChatUrl},
    {"support/remoteFile", &Installation::remoteSupportFile},
    {"company/name", &Installation::companyName},
    {"company/email", &Installation::companyEmail},
};

QString settingsPath()
{
    QString named = qEnvironmentVariable("TOVIK_WEB_SETTINGS");
    if (!named.isEmpty())
        return named;
    // The library is the file that holds this constant.
    Dl_info library{};
    dladdr(fileName, &library);
    return QFileInfo(QFile::decodeName(library.dli_fname)).dir().filePath(fileName);
}

} // namespace

const Installation &Installation::current()
{
    static const Installation installation = fromFile(settingsPath());
    return installation;
}

Installation Installation::fromFile(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    if (!QFileInfo(path).isReadable() || file.status() != QSettings::NoError)
        qWarning() << "Installation: cannot read the settings file" << path;

    Installation installation;
    // QSettings takes an unquoted text with a comma, such as "Acme, s.r.o.", for a list.
    for (const auto &[key, member] : textKeys)
        installation.*member = file.value(key).toStringList().join(", ");
    bool isNumber = false;
    installation.lockWaitSeconds = file.value("database/lockWaitTimeout").toInt(&isNumber);
    if (!isNumber || installation.lockWaitSeconds < 0)
        installation.lockWaitSeconds = defaultLockWaitSeconds;
    installation.terminalModels = file.value("terminals/models").toStringList();
    installation.terminalModels.removeAll({});
    return installation;
}
