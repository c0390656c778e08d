#include "connection.h"

#include "clock.h"
#include "sql.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QThread>

bool openConnection(QSqlDatabase db)
{
    if (db.isOpen())
        return true;
    if (!db.open())
        return false;

    // The driver connects with three-byte UTF-8, which cannot carry an emoji.
    const Sql sql(db, "openConnection() - SQL ERROR:");
    sql.exec("SET NAMES utf8mb4");
    if (Clock::isFixed())
        sql.exec("SET timestamp = ?", Clock::seconds());
    return true;
}

QSqlDatabase defaultConnection()
{
    const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (db.isValid())
        openConnection(db);
    return db;
}

QSqlDatabase initialConnection()
{
    return qApp && qApp->thread() == QThread::currentThread() ? defaultConnection() : QSqlDatabase();
}

bool belongsToThisThread(const QSqlDatabase &db)
{
    return db.driver()->thread() == QThread::currentThread();
}

void closeIfLost(QSqlDatabase db)
{
    if (db.isOpen() && !Sql(db, Sql::silent).exec("DO 0"))
        db.close();
}
