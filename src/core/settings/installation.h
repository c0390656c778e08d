#pragma once

#include <QStringList>

/// What differs between installations and is not kept in the database. tovikweb.ini explains each value.
struct Installation
{
    static constexpr int defaultLockWaitSeconds = 5;

    QString defaultDbPassword;
    /// How long a statement of a request waits for a lock that another connection holds.
    int lockWaitSeconds = defaultLockWaitSeconds;
    QString defaultEmail;
    QString mapUrl; ///< without a query: a link adds "?q=latitude,longitude"

    QString vendorName;
    QString vendorUrl;
    QString hostedMarker;
    QString hostedMakerName;
    QString hostedWebHost;

    QString supportChatUrl;
    QString remoteSupportFile;
    QString companyName;
    QString companyEmail;

    QStringList terminalModels;

    /// Read once, from the file that TOVIK_WEB_SETTINGS names, or else from tovikweb.ini beside the library.
    static const Installation &current();
    /// What the file lacks stays empty.
    static Installation fromFile(const QString &path);
};
