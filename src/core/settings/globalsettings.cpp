#include "globalsettings.h"

#include "connection.h"

thread_local QSqlDatabase GlobalSettings::sqlDB = initialConnection();

GlobalSettings::GlobalSettings(QObject *parent)
    : QObject(parent)
{}

TovikDbSettings GlobalSettings::store()
{
    return {sqlDB, TovikDbSettings::Voice::Global};
}

bool GlobalSettings::openDB()
{
    return store().openDB();
}

void GlobalSettings::closeDB()
{
    store().closeDB();
}

QVariant GlobalSettings::variableGet(const QString &name, const QVariant &defaultValue)
{
    return store().variableGet(name, defaultValue);
}

QVariantMap GlobalSettings::variableGetMultiple(const QStringList &names)
{
    return store().variableGetMultiple(names);
}

QVariantMap GlobalSettings::variableGetMultiple(const QString &prefix)
{
    return store().variableGetMultiple(prefix);
}

bool GlobalSettings::variableSet(const QString &name, const QVariant &value)
{
    return store().variableSet(name, value);
}

bool GlobalSettings::variableSetMultiple(const QVariantMap &values)
{
    return store().variableSetMultiple(values);
}

bool GlobalSettings::variableDel(const QString &name, bool isPrefix)
{
    return store().variableDel(name, isPrefix);
}
