#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

/// The settings in table `vars`, on a connection that its owner has opened. Nothing is cached, since other programs
/// write the table too. In a prefix, "%" and "_" mean what they do in LIKE.
class TovikDbSettings
{
public:
    TovikDbSettings() = default;
    explicit TovikDbSettings(const QSqlDatabase &db);

    void setDB(const QSqlDatabase &db);
    bool openDB();
    /// Closes the connection for every holder of it.
    void closeDB();

    /// The default stands for a missing row and after a failure, but not for NULL.
    QVariant variableGet(const QString &name, const QVariant &defaultValue = {}) const;
    /// Names without a row are left out.
    QVariantMap variableGetMultiple(const QStringList &names) const;
    QVariantMap variableGetMultiple(const QString &prefix) const;

    bool variableSet(const QString &name, const QVariant &value);
    /// False when an entry failed; the others are written all the same.
    bool variableSetMultiple(const QVariantMap &values);
    /// True when a row was removed.
    bool variableDel(const QString &name, bool isPrefix = false);

private:
    friend class GlobalSettings;

    /// GlobalSettings is this store under its own name, and keeps quiet about failed reads and deletions.
    enum class Voice { Own, Global };

    TovikDbSettings(const QSqlDatabase &db, Voice voice);
    const char *ownLabel(const char *label) const;
    QVariantMap selectWhere(const QString &condition, const QVariant &value) const;

    QSqlDatabase db;
    Voice voice = Voice::Own;
};
