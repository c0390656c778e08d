#pragma once

#include "testdatabase.h"

#include <QVector>

/// Triggers on every table of a database, which note each committed change of a row.
class ChangeLog
{
public:
    struct Change
    {
        QString table;
        QString event; ///< "INSERT", "UPDATE" or "DELETE"
        uint uid;      ///< of the person whom the row belongs to, else 0
        uint aid;      ///< of the administrator whom it describes, else 0
        bool locked;   ///< it was a locked row

        QString text() const { return table + ' ' + event; }
    };

    explicit ChangeLog(const TestDatabase &db)
        : db(db)
    {
        QStringList tables = db.rows("SHOW TABLES");
        tables.removeOne("term"); // every request leaves a heartbeat there
        db.exec("CREATE TABLE changes (name TEXT, event TEXT, uid INT UNSIGNED, aid INT UNSIGNED, locked BOOL)");
        for (const QString &table : qAsConst(tables))
            watch(table);
    }

    /// Such as "atten UPDATE", each once.
    static QStringList textsOf(const QVector<Change> &changes)
    {
        QStringList texts;
        for (const Change &change : changes)
            texts.append(change.text());
        texts.removeDuplicates();
        return texts;
    }

    /// Those since the last call. An update is there twice, with the row's old and its new owner.
    QVector<Change> take() const
    {
        QVector<Change> changes;
        for (const QString &row : db.rows("SELECT DISTINCT * FROM changes")) {
            const QStringList cells = row.split('|');
            changes.append({cells[0], cells[1], cells[2].toUInt(), cells[3].toUInt(), cells[4] == "1"});
        }
        if (!changes.isEmpty())
            db.exec("DELETE FROM changes");
        return changes;
    }

private:
    void watch(const QString &table) const
    {
        const QStringList columns = db.rows(
            "SELECT column_name FROM information_schema.columns WHERE table_schema = DATABASE() AND table_name = ?",
            {table});
        const auto values = [&](const QString &row) {
            return QString("'%1', '%2', %3, %4, %5")
                .arg(table, "%1", columns.contains("uid") ? row + ".uid" : "0", table == "admins" ? row + ".aid" : "0",
                     columns.contains("lock") ? row + ".lock <> 0" : "0");
        };
        const auto create = [&](const QString &event, const QString &query) {
            db.exec(QString("CREATE TRIGGER note_%1_%2 AFTER %1 ON `%2` FOR EACH ROW INSERT INTO changes %3")
                        .arg(event, table, query.arg(event)));
        };
        const QString changed = QString(" FROM DUAL WHERE NOT (OLD.`%1`) <=> (NEW.`%2`)")
                                    .arg(columns.join("`, OLD.`"), columns.join("`, NEW.`"));
        create("INSERT", "SELECT " + values("NEW"));
        create("DELETE", "SELECT " + values("OLD"));
        create("UPDATE", "SELECT " + values("OLD") + changed + " UNION SELECT " + values("NEW") + changed);
    }

    const TestDatabase &db;
};
