#include "firm.h"

#include <QFile>

Firm::Firm(int people)
    : people(people)
{
    // Statement by statement on one connection, because the files pass variables on.
    db.exec("SET @people = ?", {people});
    for (const char *name : {"platform/database/demo/01-calendar.sql", "platform/database/demo/02-working-time.sql",
                             "tests/bench/firm.sql"}) {
        QFile file(QString(TOVIK_SOURCE_DIR "/") + name);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s", name);
        for (const QString &statement : QString::fromUtf8(file.readAll()).split(";\n", Qt::SkipEmptyParts))
            db.exec(statement);
    }
}
