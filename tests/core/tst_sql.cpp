/*
 * Covers the Sql wrapper, which binds arguments to question marks, expands lists and logs
 * failures, and the Transaction class, whose objects nest on one connection. The vars table serves
 * as scratch space and is cleared before each test.
 */
#include "sql.h"
#include "testdatabase.h"
#include "transaction.h"

#include <QtTest>

class TestSql : public QObject
{
    Q_OBJECT

    TestDatabase db;
    Sql sql{db.connection(), "TestSql:"};

    bool write(const QString &name) { return bool(sql.exec("INSERT INTO vars (name, value) VALUES (?, 1)", name)); }

private slots:
    void init() { db.clear(); }

    void bindsEveryKindOfValue()
    {
        const QString text = "it's a ? \\ 🎄";
        // The quoted question mark is plain text, not a placeholder. The rest yields 7, 1-(-5) =
        // 6, true as 1 and a null QString as empty text; bound as NULL, it would turn the whole
        // CONCAT into NULL.
        QCOMPARE(sql.value("SELECT CONCAT(?, '?', ?, 1-?, ?, ?)", text, quint8(7), -5, true, QString()), text + "?761");
        QCOMPARE(sql.value("SELECT ? IS NULL", nullptr).toInt(), 1);
        // The explicit length keeps the leading NUL byte, which must reach the server too.
        QCOMPARE(sql.value("SELECT ? = 0x00FF", QByteArray("\0\xff", 2)).toInt(), 1);
    }

    void expandsListsAndRows()
    {
        QVERIFY(sql.exec("INSERT INTO vars (name, value) VALUES ?", QVector<QVariantList>{{"a", 1}, {"b", 2}}));
        const QString select = "SELECT name FROM vars WHERE name IN (?) OR value IN (?) ORDER BY name";
        QCOMPARE(sql.column<QString>(select, QStringList{"a", "x"}, QSet<uint>{2}), (QList<QString>{"a", "b"}));
        // Empty lists match nothing; a literal IN () would be a syntax error.
        QCOMPARE(sql.column<QString>(select, QStringList(), QList<uint>()), QList<QString>());
    }

    void logsAFailureWithoutItsValues()
    {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^TestSql: .*nowhere.*\nSQL: SELECT \\? FROM nowhere$"));
        SqlResult result = sql.exec("SELECT ? FROM nowhere", "secret");
        QVERIFY(!result);
        QVERIFY(!result.next());
        QCOMPARE(result.rowsAffected(), -1);
    }

    void writesMoreRowsThanAStatementTakesAllOrNothing()
    {
        const QString insert = "INSERT INTO vars (name, value) VALUES ?";
        QVector<QVariantList> rows;
        // 33000 rows of two values need 66000 placeholders, more than the 65535 a prepared
        // statement can have, so the rows must be split.
        for (int i = 0; i < 33000; ++i)
            rows.append({QString::number(i), "value"});

        // The appended copy of the first row fails at the very end. The rows inserted before it
        // must be undone as well, hence -1 and an empty table.
        QCOMPARE(Sql(db.connection(), Sql::silent).execForRows(insert, rows + rows.mid(0, 1)), -1);
        QCOMPARE(db.count("vars"), 0);
        QCOMPARE(sql.execForRows(insert, rows), rows.size());
    }

    void innerTransactionJoinsTheOuter_data()
    {
        QTest::addColumn<bool>("commitInner");
        QTest::addColumn<bool>("commitOuter");
        QTest::newRow("both") << true << true;
        QTest::newRow("inner only") << true << false;
        QTest::newRow("outer only") << false << true;
    }

    void innerTransactionJoinsTheOuter()
    {
        QFETCH(bool, commitInner);
        QFETCH(bool, commitOuter);
        // Declared outside the block because the callback writes to it by reference during the
        // outer commit.
        bool announced = false;
        {
            Transaction outer(db.connection());
            QVERIFY(write("outer"));
            {
                Transaction inner(db.connection());
                QVERIFY(write("inner"));
                Transaction::afterCommit(db.connection(), [&] { announced = true; });
                // A successful inner commit makes nothing final yet; the callback still waits for
                // the outer one.
                QVERIFY(!commitInner || inner.commit());
            }
            QVERIFY(!announced);
            if (commitOuter)
                QCOMPARE(outer.commit(), commitInner);
        }
        QCOMPARE(announced, commitInner && commitOuter);
        QCOMPARE(db.count("vars"), announced ? 2 : 0);
    }

    void aDeadlockThatTheCallerIgnoresStillFailsTheCommit()
    {
        Transaction transaction(db.connection());
        Sql(db.connection(), Sql::silent)
            .exec("BEGIN NOT ATOMIC ROLLBACK; SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213; END");
        QVERIFY(write("after"));
        QVERIFY(!transaction.commit());
        QCOMPARE(db.count("vars"), 0);
    }
};

QTEST_MAIN(TestSql)
#include "tst_sql.moc"
