/*
 * Gives a test a database with a random name, fills it through the command-line client, and
 * queries it through helpers that end the program at the first failing statement. The constructor
 * connects without a database, creates one, reconnects with it as the default and loads the
 * schema. The query helpers all end in mustRun(), which reports the statement with its values.
 * FailingWrites keeps a reference to the database object and drops its trigger through it, so it
 * must be destroyed first.
 */
#include "testdatabase.h"

#include "clock.h"
#include "connection.h"
#include "sql.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlRecord>

namespace {

constexpr char databaseFolder[] = TOVIK_SOURCE_DIR "/platform/database";

/// A bound value as a failure shows it: NULL as NULL, a list in brackets, and a text in quotes, cut when it is long.
QString shown(const QVariant &value)
{
    constexpr int longest = 80;
    if (value.isNull())
        return "NULL";
    if (value.userType() == QMetaType::QVariantList) {
        QStringList items;
        // Each item is shown by this same function, so a list of a text, a NULL and a number reads
        // as ('Nagy', NULL, 7).
        for (const QVariant &item : value.toList())
            items.append(shown(item));
        return '(' + items.join(", ") + ')';
    }
    const QString text = value.toString();
    // Only texts and byte arrays get quotes, so that a bound number 7 can be told from a bound
    // text '7' in the message.
    if (value.userType() != QMetaType::QString && value.userType() != QMetaType::QByteArray)
        return text;
    return '\'' + text.left(longest) + (text.size() > longest ? "'..." : "'");
}

/// A broken fixture ends the test program, with all that it takes to see why.
SqlResult mustRun(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {})
{
    constexpr int longestStatement = 2000;
    SqlResult result = Sql(db, Sql::silent).execWith(statement, values);
    if (!result) {
        // A failure without a database error is put down to a connection that is not open.
        const QSqlError error = result.query().lastError();
        qFatal("A fixture statement failed: %s\nSQL: %s\nValues: %s",
               qUtf8Printable(error.isValid() ? error.text() : "the connection is not open"),
               qUtf8Printable(statement.left(longestStatement)),
               qUtf8Printable(values.isEmpty() ? "none" : shown(values)));
    }
    return result;
}

void mustOpen(const QSqlDatabase &db)
{
    if (!openConnection(db))
        qFatal("No test database (run the test through scripts/with-database): %s", qPrintable(db.lastError().text()));
}

/// Runs files in one session of the command-line client, whose time is that of the clock.
void runFiles(const QSqlDatabase &db, const QStringList &files)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The client takes the password from this variable, so it neither prompts for it nor shows it
    // among its arguments.
    environment.insert("MYSQL_PWD", db.password());
    QProcess client;
    client.setProcessEnvironment(environment);
    // The client accepts --no-defaults only as its first option. It keeps the option files of the
    // machine from changing how the files are run.
    client.start("mariadb", {"--no-defaults", "--default-character-set=utf8mb4", "--host=" + db.hostName(),
                             "--port=" + QString::number(db.port()), "--user=" + db.userName(), db.databaseName()});
    // This fixes NOW() for the session, so the dates that a file reckons from it agree with the
    // clock. It is also why all files go through one client.
    client.write("SET timestamp = " + QByteArray::number(Clock::seconds()) + ";\n");
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s", qPrintable(name));
        client.write(file.readAll());
    }
    // The client reads until its input ends; without this, the unlimited wait below would not
    // return.
    client.closeWriteChannel();
    if (!client.waitForFinished(-1) || client.exitCode() != 0)
        qFatal("Cannot load %s: %s", qPrintable(files.join(", ")), client.readAllStandardError().constData());
}

} // namespace

TestDatabase::TestDatabase(const QString &schemaFile, const QString &prefix)
{
    // A 64-bit number in base 36 has at most 13 digits and lower-case letters, so the name needs
    // no quoting as long as the prefix needs none. It names both the connection and the database.
    const QString name = prefix + QString::number(QRandomGenerator::system()->generate64(), 36);
    db = QSqlDatabase::addDatabase("QMYSQL", name);
    db.setHostName("127.0.0.1");
    db.setPort(qEnvironmentVariableIntValue("TOVIK_DB_PORT"));
    db.setUserName(qEnvironmentVariable("TOVIK_DB_USER"));
    db.setPassword(qEnvironmentVariable("TOVIK_DB_PASS"));
    mustOpen(db);
    exec("CREATE DATABASE " + name + " CHARACTER SET utf8mb4");
    // A new database name takes effect only when the connection is opened again.
    db.close();
    db.setDatabaseName(name);
    mustOpen(db);
    load(schemaFile);
}

TestDatabase::~TestDatabase()
{
    // Copied first, since the handle is emptied before removeDatabase() needs the name.
    const QString connectionName = db.connectionName();
    mustOpen(db);
    exec("DROP DATABASE " + name());
    db.close(); // Qt would leak an open connection of which a static handle still holds a copy
    db = {};
    QSqlDatabase::removeDatabase(connectionName);
}

void TestDatabase::load(const QString &file) const
{
    runFiles(db, {QDir(databaseFolder).filePath(file)});
}

void TestDatabase::loadDemo() const
{
    QStringList files;
    // QDir sorts by name unless told otherwise, so the file names set the order in which the demo
    // data is loaded.
    for (const QFileInfo &file : QDir(databaseFolder + QString("/demo")).entryInfoList({"*.sql"}, QDir::Files))
        files.append(file.filePath());
    runFiles(db, files);
}

void TestDatabase::clear() const
{
    mustOpen(db);
    for (const QString &table : rows("SHOW TABLES"))
        exec("DELETE FROM `" + table + '`');
}

uint TestDatabase::insert(const QString &table, const QVariantMap &row) const
{
    // A map gives its keys and values in the same sorted order, so columns and values match: uid
    // and surname become (`surname`, `uid`). The values are bound as one list to the single
    // placeholder.
    const QString statement = QString("INSERT INTO `%1` (`%2`) VALUES (?)").arg(table, row.keys().join("`, `"));
    return mustRun(db, statement, {QVariant(row.values())}).insertId();
}

void TestDatabase::setVar(const QString &name, const QVariant &value) const
{
    exec("REPLACE INTO vars (name, value) VALUES (?, ?)", {name, value});
}

void TestDatabase::exec(const QString &statement, const QVariantList &values) const
{
    mustRun(db, statement, values);
}

QVariant TestDatabase::value(const QString &statement, const QVariantList &values) const
{
    SqlResult result = mustRun(db, statement, values);
    // A result without rows is no failure: it gives an invalid QVariant, of which toInt() makes 0.
    return result.next() ? result.value(0) : QVariant();
}

QStringList TestDatabase::rows(const QString &statement, const QVariantList &values) const
{
    SqlResult result = mustRun(db, statement, values);
    const int columns = result.query().record().count();
    QStringList rows;
    while (result.next()) {
        QStringList cells;
        // NULL is spelled out to differ from an empty text: 7, '' and NULL become "7||NULL".
        for (int i = 0; i < columns; ++i)
            cells.append(result.value(i).isNull() ? "NULL" : result.value(i).toString());
        rows.append(cells.join('|'));
    }
    return rows;
}

int TestDatabase::count(const QString &table, const QString &condition) const
{
    return value(QString("SELECT COUNT(*) FROM `%1` WHERE %2").arg(table, condition)).toInt();
}

// The condition is evaluated inside the trigger, so it names columns through NEW or OLD, such as
// "NEW.uid = 7"; an INSERT has no OLD and a DELETE no NEW. The trigger's name comes from event and
// table, such as fail_UPDATE_people, so two of these for the same pair cannot live at once.
FailingWrites::FailingWrites(const TestDatabase &db, const QString &event, const QString &table,
                             const QString &condition)
    : db(db)
    , trigger("fail_" + event + '_' + table)
{
    db.exec(QString("CREATE TRIGGER %1 BEFORE %2 ON `%3` FOR EACH ROW "
                    "IF %4 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'made to fail'; END IF")
                .arg(trigger, event, table, condition));
}

FailingWrites::~FailingWrites()
{
    db.exec("DROP TRIGGER " + trigger);
}
