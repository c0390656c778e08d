#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

/// A database of one's own on the private server of scripts/with-database, dropped with this object. A statement that
/// fails here is a broken fixture and ends the test program, with the database's error, the statement and its values.
class TestDatabase
{
public:
    /// Creates it from a file of platform/database. Its name is the prefix and a unique suffix.
    explicit TestDatabase(const QString &schemaFile = "schema.sql", const QString &prefix = "test_");
    ~TestDatabase();
    Q_DISABLE_COPY_MOVE(TestDatabase)

    /// An open connection for the calling thread, with the database's name as its own.
    QSqlDatabase connection() const { return db; }
    QString name() const { return db.databaseName(); }

    /// Runs a file of platform/database, or one with an absolute path.
    void load(const QString &file) const;
    /// Fills the empty tables with the demo company, as of the clock's time.
    void loadDemo() const;
    /// Empties all tables.
    void clear() const;

    /// insert("people", {{"uid", 7}, {"surname", "Nagy"}}) gives the id of the new row.
    uint insert(const QString &table, const QVariantMap &row) const;
    void setVar(const QString &name, const QVariant &value) const;
    void exec(const QString &statement, const QVariantList &values = {}) const;

    QVariant value(const QString &statement, const QVariantList &values = {}) const;
    /// One text for each row, such as "7|Nagy|NULL".
    QStringList rows(const QString &statement, const QVariantList &values = {}) const;
    int count(const QString &table, const QString &condition = "TRUE") const;

private:
    QSqlDatabase db;
};

/// While it lives, one kind of write ("INSERT", "UPDATE" or "DELETE") fails on the rows of a table that meet a
/// condition.
class FailingWrites
{
public:
    FailingWrites(const TestDatabase &db, const QString &event, const QString &table,
                  const QString &condition = "TRUE");
    ~FailingWrites();
    Q_DISABLE_COPY_MOVE(FailingWrites)

private:
    const TestDatabase &db;
    QString trigger;
};
