#pragma once

#include "httpmessage.h"

#include <QHostAddress>
#include <QStringList>

#include <optional>

struct DatabaseConfig
{
    QString host;
    quint16 port = 0;
    QString dbName;
    QString user;
    QString pass;
    int readTimeout = 0; ///< seconds, as the write timeout
    int writeTimeout = 0;
};

/// An address and the length of its prefix.
using Subnet = QPair<QHostAddress, int>;

/// The server's settings; tovik-server.ini describes them.
struct Config
{
    QHostAddress address;
    quint16 port = 0;
    int workers = 0;
    QStringList modules;
    quint8 debugLevel = 0;
    QList<Subnet> trustedProxies;
    /// The host names of the site, each with a port or with -1 for any. Empty for all names.
    QList<QUrl> allowedHosts;
    HttpLimits limits;
    std::optional<DatabaseConfig> db;     ///< only a multi-tenant server may lack it
    std::optional<DatabaseConfig> infoDb; ///< makes the server multi-tenant

    /// Throws a StartupError for a setting that is missing, wrong or unknown.
    static Config read(const QString &file);
};
