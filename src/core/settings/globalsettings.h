#pragma once

#include "tovikdbsettings.h"

#include <QObject>

/// The operations of TovikDbSettings for code that has no store of its own. It assigns its connection to sqlDB first.
class GlobalSettings : public QObject
{
    Q_OBJECT

public:
    explicit GlobalSettings(QObject *parent = nullptr);

    /// Each thread has its own. It starts as the default connection on the main thread, and invalid on the others.
    static thread_local QSqlDatabase sqlDB;

    static bool openDB();
    static void closeDB();

    static QVariant variableGet(const QString &name, const QVariant &defaultValue = {});
    static QVariantMap variableGetMultiple(const QStringList &names);
    static QVariantMap variableGetMultiple(const QString &prefix);
    static bool variableSet(const QString &name, const QVariant &value);
    static bool variableSetMultiple(const QVariantMap &values);
    static bool variableDel(const QString &name, bool isPrefix = false);

private:
    static TovikDbSettings store();
};
