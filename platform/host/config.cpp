#include "config.h"

#include "installation.h"
#include "startuperror.h"

#include <QFile>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <limits>

#include <sys/resource.h>

namespace {

constexpr int defaultPort = 8080;
constexpr int maxPort = 65535;
constexpr int maxWorkers = 1024;
constexpr int maxDebugLevel = 3;
constexpr int megabyte = 1024 * 1024;
constexpr int maxBodyMegabytes = 1024;
constexpr int defaultConnections = 1000;
/// Far beyond what a statement of the largest page takes, and short enough that a page that has waited once for a
/// server that has stopped answers within 20 seconds.
constexpr int defaultDatabaseTimeout = 10;
constexpr int maxDatabaseTimeout = 3600;

/// The descriptors that the server needs besides its clients' connections. Its own files, sockets and event loops take
/// about a dozen, and Qt opens a few more on first use.
constexpr int ownDescriptors = 32;
/// Each worker: the event loop of its thread; its database connection, the one of its fund checks, a tenant's and the
/// info database's; a card that it prints or hands out, and the font file that the printing reads.
constexpr int descriptorsPerWorker = 1 + 4 + 2;

/// Hands out the values of an INI file checked, and remembers which keys nobody has asked for.
class IniReader
{
public:
    explicit IniReader(const QString &file)
        : file(file)
        , settings(file, QSettings::IniFormat)
    {
        if (QFile probe(file); !probe.open(QIODevice::ReadOnly))
            throw StartupError(QString("cannot read %1: %2").arg(file, probe.errorString()));
        settings.setIniCodec("UTF-8");
        unreadKeys = settings.allKeys();
        if (settings.status() != QSettings::NoError)
            throw StartupError(file + " is not an INI file");
    }

    bool hasSection(const QString &name) const { return settings.childGroups().contains(name); }
    bool hasKey(const QString &key) const { return settings.contains(key); }

    /// A key without a fallback is required.
    QString text(const QString &key, const QVariant &fallback = {})
    {
        const QVariant value = take(key, fallback);
        if (!value.isValid())
            reject(key, "is missing");
        if (value.type() == QVariant::StringList)
            reject(key, "has a comma, so it needs double quotes");
        return value.toString();
    }

    QString nonEmptyText(const QString &key)
    {
        QString value = text(key);
        if (value.isEmpty())
            reject(key, "is empty");
        return value;
    }

    int number(const QString &key, int min, int max, const QVariant &fallback = {})
    {
        bool ok = false;
        const int value = text(key, fallback).toInt(&ok);
        if (!ok || value < min || value > max)
            reject(key, QString("must be a number from %1 to %2").arg(min).arg(max));
        return value;
    }

    /// Words between commas or blanks.
    QStringList list(const QString &key)
    {
        return take(key, {}).toStringList().join(' ').replace(',', ' ').split(' ', Qt::SkipEmptyParts);
    }

    void rejectUnknownKeys() const
    {
        if (!unreadKeys.isEmpty())
            reject(unreadKeys.first(), "is not a setting");
    }

    [[noreturn]] void reject(const QString &key, const QString &reason) const
    {
        const QString name = key.contains('/') ? '[' + key.section('/', 0, 0) + "] " + key.section('/', 1) : key;
        throw StartupError(QString("%1: %2 %3").arg(file, name, reason));
    }

private:
    QVariant take(const QString &key, const QVariant &fallback)
    {
        unreadKeys.removeOne(key);
        return settings.value(key, fallback);
    }

    const QString file;
    QSettings settings;
    QStringList unreadKeys;
};

QHostAddress readAddress(IniReader &ini, const QString &key)
{
    const QHostAddress address(ini.text(key, "127.0.0.1"));
    if (address.isNull())
        ini.reject(key, "must be an IP address");
    return address;
}

QList<Subnet> readSubnets(IniReader &ini, const QString &key)
{
    QList<Subnet> subnets;
    for (const QString &word : ini.list(key)) {
        const Subnet subnet = QHostAddress::parseSubnet(word);
        // Qt would take a truncated address such as "10" for a whole network.
        if (subnet.first.isNull() || (!word.contains('/') && subnet.first != QHostAddress(word)))
            ini.reject(key, "must list IP addresses or subnets, not " + word);
        subnets.append(subnet);
    }
    return subnets;
}

int openFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return int(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

/// A client takes a descriptor, and without one left for the database nobody would be served.
int readConnections(IniReader &ini, const QString &key, int workers)
{
    const int limit = openFileLimit();
    const int reserve = ownDescriptors + workers * descriptorsPerWorker;
    const int room = limit - reserve;
    if (room < 1) {
        throw StartupError(QString("the open-file limit of %1 leaves no room for a client beside the %2 descriptors of "
                                   "the server and its %3 workers; raise the hard limit (ulimit -Hn) or set fewer "
                                   "[HTTP] workers")
                               .arg(limit)
                               .arg(reserve)
                               .arg(workers));
    }
    return ini.number(key, 1, room, std::min(defaultConnections, room));
}

QList<QUrl> readHosts(IniReader &ini, const QString &key)
{
    QList<QUrl> hosts;
    for (const QString &word : ini.list(key)) {
        const QUrl host = requestUrl("/", word.toUtf8());
        if (!host.isValid())
            ini.reject(key, "must list host names, each with an optional port, not " + word);
        hosts.append(host);
    }
    return hosts;
}

DatabaseConfig readDatabase(IniReader &ini, const QString &section)
{
    DatabaseConfig db;
    db.host = ini.nonEmptyText(section + "/host");
    db.port = quint16(ini.number(section + "/port", 1, maxPort));
    db.dbName = ini.nonEmptyText(section + "/dbName");
    db.user = ini.nonEmptyText(section + "/user");
    // As the plugin reads the attendance database's settings: the installation's password where they give none.
    const QString pass = section + "/pass";
    db.pass = section == "DB" && !ini.hasKey(pass) ? Installation::current().defaultDbPassword : ini.text(pass);
    db.readTimeout = ini.number(section + "/readTimeout", 1, maxDatabaseTimeout, defaultDatabaseTimeout);
    db.writeTimeout = ini.number(section + "/writeTimeout", 1, maxDatabaseTimeout, defaultDatabaseTimeout);
    return db;
}

} // namespace

Config Config::read(const QString &file)
{
    IniReader ini(file);
    Config config;
    config.address = readAddress(ini, "HTTP/address");
    config.port = quint16(ini.number("HTTP/port", 0, maxPort, defaultPort));
    config.workers = ini.number("HTTP/workers", 1, maxWorkers, QThread::idealThreadCount());
    config.modules = ini.list("HTTP/modules");
    config.debugLevel = quint8(ini.number("HTTP/debugLevel", 0, maxDebugLevel, 0));
    config.trustedProxies = readSubnets(ini, "HTTP/trustedProxies");
    config.allowedHosts = readHosts(ini, "HTTP/allowedHosts");
    config.limits.bodyBytes = quint32(ini.number("HTTP/maxBody", 1, maxBodyMegabytes, 16)) * megabyte;
    config.limits.connections = readConnections(ini, "HTTP/maxConnections", config.workers);
    // Twice what the workers can take at once, a body of the largest size each.
    config.limits.bodiesBytes = 2 * quint64(config.workers) * config.limits.bodyBytes;
    if (ini.hasSection("InfoDB"))
        config.infoDb = readDatabase(ini, "InfoDB");
    if (ini.hasSection("DB") || !config.infoDb)
        config.db = readDatabase(ini, "DB");
    ini.rejectUnknownKeys();
    return config;
}
