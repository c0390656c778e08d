#include "sql.h"
#include "webworker.h"

/// Older databases have no column for the employee's note.
bool WebWorker::dbIsEmployeeNote() const
{
    trace(1, "WebWorker::dbIsEmployeeNote()");
    return Sql(database, "WebWorker::dbIsEmployeeNote() - ERROR: \n")
        .exec("SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS "
              "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = 'atten' AND COLUMN_NAME = 'employeeNote'",
              database.databaseName())
        .next();
}

QString WebWorker::dbGetEmployeeNote(uint day, uint personUid) const
{
    trace(1, "WebWorker::dbGetEmployeeNote()");
    return Sql(database, "WebWorker::dbGetEmployeeNote() - ERROR: \n")
        .value("SELECT employeeNote FROM atten WHERE uid = ? AND `date` = ?", personUid, day)
        .toString();
}

/// False also for a day that the attendance calculation has not reached yet, and for the note that is already there.
bool WebWorker::dbSaveEmployeeNote(QVariantMap &note)
{
    const uint personUid = note.value("uid").toUInt();
    const uint day = note.value("date").toUInt();
    const QString text = note.value("note").toString();
    trace(2, "WebWorker::dbSaveEmployeeNote(uid: %u, date: %u, note: %s)", personUid, day, qUtf8Printable(text));
    return Sql(database, "WebWorker::dbSaveEmployeeNote() SQl ERROR:")
        .exec("UPDATE atten SET employeeNote = ? WHERE uid = ? AND `date` = ?", text, personUid, day)
        .changedRows();
}
