#include "tovikdbsettings.h"

#include "connection.h"
#include "sql.h"

#include <QDebug>
#include <QSqlError>

TovikDbSettings::TovikDbSettings(const QSqlDatabase &db)
    : db(db)
{}

TovikDbSettings::TovikDbSettings(const QSqlDatabase &db, Voice voice)
    : db(db)
    , voice(voice)
{}

void TovikDbSettings::setDB(const QSqlDatabase &db)
{
    this->db = db;
}

bool TovikDbSettings::openDB()
{
    if (openConnection(db))
        return true;
    qCritical() << (voice == Voice::Own ? "TovikDbSettings Database Error:" : "GlobalSettings Database Error:")
                << db.lastError().text();
    return false;
}

void TovikDbSettings::closeDB()
{
    db.close();
}

QVariant TovikDbSettings::variableGet(const QString &name, const QVariant &defaultValue) const
{
    SqlResult row = Sql(db, ownLabel("TovikDbSettings::variableGet - SQL ERROR:"))
                        .exec("SELECT value FROM vars WHERE name = ? LIMIT 1", name);
    return row.next() ? row.value(0) : defaultValue;
}

QVariantMap TovikDbSettings::variableGetMultiple(const QStringList &names) const
{
    return names.isEmpty() ? QVariantMap() : selectWhere("name IN (?)", names);
}

QVariantMap TovikDbSettings::variableGetMultiple(const QString &prefix) const
{
    return selectWhere("name LIKE ?", prefix + '%');
}

bool TovikDbSettings::variableSet(const QString &name, const QVariant &value)
{
    return bool(Sql(db, "variableSet ERROR:")
                    .exec("INSERT INTO vars (name, value) VALUES(?, ?) ON DUPLICATE KEY UPDATE value=VALUES(value)",
                          name, value));
}

bool TovikDbSettings::variableSetMultiple(const QVariantMap &values)
{
    bool allWritten = true;
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        allWritten &= variableSet(entry.key(), entry.value());
    return allWritten;
}

bool TovikDbSettings::variableDel(const QString &name, bool isPrefix)
{
    const Sql sql(db, ownLabel("TovikDbSettings::variableDel - SQL ERROR:"));
    if (isPrefix)
        return sql.exec("DELETE FROM vars WHERE name LIKE ?", name + '%').changedRows();
    return sql.exec("DELETE FROM vars WHERE name = ?", name).changedRows();
}

const char *TovikDbSettings::ownLabel(const char *label) const
{
    return voice == Voice::Own ? label : Sql::silent;
}

QVariantMap TovikDbSettings::selectWhere(const QString &condition, const QVariant &value) const
{
    const Sql sql(db, ownLabel("TovikDbSettings::variableGetMultiple - SQL ERROR:"));
    QVariantMap values;
    for (SqlResult row = sql.exec("SELECT name, value FROM vars WHERE " + condition, value); row.next();)
        values.insert(row.value(0).toString(), row.value(1));
    return values;
}
