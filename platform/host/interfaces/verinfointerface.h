#pragma once

#include <QMap>
#include <QObject>

/// A plugin that tells which version and build it is.
class VerInfoInterface
{
public:
    virtual ~VerInfoInterface() = default;

    virtual QMap<QString, QString> getVerInfo() const = 0;
};

Q_DECLARE_INTERFACE(VerInfoInterface, "com.korvane.VerInfoInterface")
