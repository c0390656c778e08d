/*
 * Reads, adds, updates and closes leave requests, and brings the attendance in line with a
 * decision. Closing runs in one transaction: it locks and reads the request, asks refusalOf() for
 * a reason against the decision, writes the new status, reads the row again and lets
 * applyDecision() write or delete absences and mark days for a new calculation. Adding and
 * updating write the request alone. Each of the three queues its mail after the write. They work
 * on the connection taken by the constructor or given to setDB(), so one must be there first.
 */
#include "requestsrepository.h"

#include "attendays.h"
#include "clock.h"
#include "installation.h"
#include "recordreader.h"
#include "requestfirstday.h"
#include "sql.h"
#include "tovik.h"
#include "transaction.h"

#include <QCoreApplication>

namespace {

// The status is not among them, because loadRequest() reduces its text to one character by itself.
constexpr RecordColumn<RequestRecord> columns[] = {
    {"rid", &RequestRecord::rid},
    {"type", &RequestRecord::type},
    {"uid", &RequestRecord::uid},
    {"from", &RequestRecord::from},
    {"to", &RequestRecord::to},
    {"reason", &RequestRecord::reason},
    {"aid", &RequestRecord::aid},
    {"statement", &RequestRecord::statement},
    {"created", &RequestRecord::created},
    {"iid", &RequestRecord::iid},
    {"doneTime", &RequestRecord::doneTime},
    {"shift", &RequestRecord::shift},
};

MailRecipient recipientOf(bool asAdmin)
{
    return asAdmin ? MailRecipient::Person : MailRecipient::Admin;
}

MailAction actionOf(QChar act)
{
    if (act == RequestStatus::Approved)
        return MailAction::Approved;
    return act == RequestStatus::Rejected ? MailAction::Rejected : MailAction::Cancelled;
}

// An empty record fails by its zero uid. Equal ends pass here; refusalOf() turns them down for the
// approval of a time span that writes absences.
bool isComplete(const RequestRecord &rec)
{
    return rec.uid && rec.iid && rec.from && rec.from <= rec.to;
}

} // namespace

// Members are initialised in the order of their declaration, so defaultEmail must stay declared
// before globalEmail, which copies it. The connection is fetched without opening it; an object
// made on another thread has none until setDB().
RequestsRepository::RequestsRepository(QObject *parent)
    : QObject(parent)
    , defaultEmail(Installation::current().defaultEmail)
    , globalEmail(defaultEmail)
{
    // Qt hands a connection out on its own thread only, and warns on any other.
    if (QCoreApplication::instance() && thread() == QCoreApplication::instance()->thread())
        db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
}

void RequestsRepository::setDB(const QSqlDatabase &database)
{
    if (debugLevel)
        qDebug("RequestsRepository::setDB(databaseName: %s)", qUtf8Printable(database.databaseName()));
    db = database;
    // Must follow the assignment, because the prefix for links comes from the name of the new
    // database.
    initUrl();
}

RequestRecord RequestsRepository::getRequest(uint rid) const
{
    return loadRequest(rid, "").value_or(RequestRecord());
}

std::optional<RequestRecord> RequestsRepository::lockRequest(uint rid) const
{
    return loadRequest(rid, " FOR UPDATE");
}

// Keeps three outcomes apart: nothing after a failure, an empty record when there is no such row,
// otherwise the request. The lock clause is appended last, because SQL wants it after LIMIT.
std::optional<RequestRecord> RequestsRepository::loadRequest(uint rid, const char *lockClause) const
{
    if (debugLevel)
        qDebug("RequestsRepository::getRequest(%u)", rid);
    const QString select = "SELECT rid, type, status, uid, `from`, `to`, reason, aid, statement, created, iid, "
                           "doneTime, shift FROM requests WHERE rid = ? LIMIT 1";
    SqlResult row = Sql(db, "RequestsRepository::getRequest() - SQL ERROR:").exec(select + lockClause, rid);
    if (!row)
        return std::nullopt;
    if (!row.next())
        return RequestRecord();
    RequestRecord rec = readRecord(row, columns);
    // front() must not be called on an empty text; the record then keeps its initial status.
    if (const QString status = row.value("status").toString(); !status.isEmpty())
        rec.status = status.front();
    return rec;
}

int RequestsRepository::addRequest(const RequestRecord &rec, bool asAdmin)
{
    if (debugLevel)
        qDebug("RequestsRepository::addRequest(uid: %u, type: %i, from: %u, to: %u, iid: %u)", rec.uid, rec.type,
               rec.from, rec.to, rec.iid);
    const Sql sql(db, "RequestsRepository::addRequest() SQl ERROR:");
    // No status is given, so a new row takes the column's default. On a duplicate key the row gets
    // the new person, type, span and reason, while its status, creation time and decision stay.
    const SqlResult result = sql.exec(
        "INSERT INTO requests (uid, type, `from`, `to`, iid, reason, created, shift) "
        "VALUES (?, ?, ?, ?, ?, ?, UNIX_TIMESTAMP(), ?) "
        "ON DUPLICATE KEY UPDATE uid = VALUES(uid), type = VALUES(type), `from` = VALUES(`from`), `to` = VALUES(`to`), "
        "iid = VALUES(iid), reason = VALUES(reason), shift = VALUES(shift)",
        rec.uid, rec.type, rec.from, rec.to, rec.iid, rec.reason, rec.shift);
    if (!result)
        return -1;
    const uint rid = result.insertId();
    // The id is passed on its own, because `rec` is not given the new one.
    if (rid)
        sendRequestMail(recipientOf(asAdmin), rid, MailAction::Created, rec, asAdmin);
    return int(rid);
}

// Saves the status as a plain field: it neither touches absences nor marks days nor sets doneTime,
// all of which belong to closeRequest().
qint8 RequestsRepository::updateRequest(const RequestRecord &rec, bool asAdmin)
{
    if (debugLevel)
        qDebug("RequestsRepository::updateRequest(rid: %u, asAdmin: %i)", rec.rid, asAdmin);
    // An open request has no administrator who closed it, so NULL is stored even when the record
    // carries an aid.
    const QVariant aid = rec.status == RequestStatus::New || !rec.aid ? QVariant() : rec.aid;
    // A statement that was never given stays NULL: saving a request as it is must change nothing.
    const QVariant statement = rec.statement;
    const Sql sql(db, "RequestsRepository::updateRequest() SQL ERROR:");
    const int changed = sql.exec("UPDATE requests SET status = ?, uid = ?, `from` = ?, `to` = ?, reason = ?, aid = ?, "
                                 "statement = ?, iid = ?, type = ?, shift = ? WHERE rid = ?",
                                 QString(rec.status), rec.uid, rec.from, rec.to, rec.reason, aid, statement, rec.iid,
                                 rec.type, rec.shift, rec.rid)
                            .rowsAffected();
    if (changed > 0)
        sendRequestMail(recipientOf(asAdmin), rec.rid, MailAction::Edited, rec, asAdmin);
    return qint8(changed);
}

bool RequestsRepository::closeRequest(uint rid, uint aid, QChar act, const QString &statement, bool asAdmin,
                                      bool useCustomEmails, const QString &customEmails, QString *msg)
{
    if (debugLevel)
        qDebug("RequestsRepository::closeRequest(rid: %u, aid: %u, act: %s, asAdmin: %i, customEmails: %s)", rid, aid,
               qUtf8Printable(act), asAdmin, qUtf8Printable(customEmails));
    if (!rid)
        return false;
    const auto fail = [msg](const QString &reason = tr("Zlyhal zápis do databázy")) {
        if (msg)
            *msg = reason;
        return false;
    };

    Transaction transaction(db);
    // The lock comes before the checks, so that of two administrators who decide at once the
    // second waits and then finds the request already closed. The person can be held only
    // afterwards, since the uid comes from the row.
    const auto stored = lockRequest(rid);
    if (!transaction || !stored || !holdPeople(db, {stored->uid}))
        return fail();
    if (const QString refusal = refusalOf(*stored, act, asAdmin); !refusal.isEmpty())
        return fail(refusal);

    const SqlResult written =
        Sql(db, "RequestsRepository::closeRequest() SQL 1. ERROR:")
            .exec("UPDATE requests SET status = ?, aid = ?, statement = ?, doneTime = UNIX_TIMESTAMP() WHERE rid = ?",
                  QString(act), aid, statement, rid);
    // Without an error this means that nothing changed, as for a request that does not exist, and
    // `msg` stays as it was.
    if (!written.changedRows())
        return written ? false : fail();

    // Read again, because applyDecision() goes by the status in the record, and `stored` still
    // holds the old one.
    const auto rec = lockRequest(rid);
    if (rec && !isComplete(*rec)) {
        // The decision stays, or nobody could ever get a damaged request out of the list.
        qWarning("RequestsRepository::closeRequest() - getRequest(%u) FAILED", rid);
        // Returns false even when the commit succeeds: the status is kept, but no absence is
        // written and no mail queued.
        return transaction.commit() ? fail(tr("Zlyhalo overenie zápisu do databázy")) : fail();
    }
    if (!rec)
        return fail();
    if (const QString failure = applyDecision(*rec); !failure.isEmpty())
        return fail(failure);
    if (!transaction)
        return fail();
    // Queued before the commit, so that the mails belong to the same transaction as the decision.
    sendRequestMail(recipientOf(asAdmin), rid, actionOf(act), *rec, asAdmin, useCustomEmails, customEmails);
    return transaction.commit() || fail();
}

QString RequestsRepository::refusalOf(const RequestRecord &rec, QChar act, bool asAdmin)
{
    // A rejection would leave the absences of an approval in place.
    const bool decides = act == RequestStatus::Approved || (act == RequestStatus::Rejected && rec.rid);
    if (decides && rec.status != RequestStatus::New)
        return tr("Žiadanka je už uzavretá");
    // Its absence would have no length, and yet take its start from any other record.
    if (act == RequestStatus::Approved && RequestType::writesAbsences(rec.type) && rec.segment() == Segment::TimeSpan
        && rec.to == rec.from) {
        return tr("'Dátum - do' nemôže byť menší ako 'Dátum - od'!");
    }
    // A cancellation removes all that the approval wrote, or nothing.
    const bool removesAbsences = act == RequestStatus::Cancelled && rec.status == RequestStatus::Approved
                                 && RequestType::writesAbsences(rec.type);
    if (act == RequestStatus::Approved || removesAbsences) {
        // From the first day's midnight: a locked day is closed all of it.
        bool failed = false;
        const bool closed = isClosedAttendance(rec.uid, firstDayOf(db, rec), rec.to, &failed);
        const int lockedAbsences = removesAbsences ? countLockedAbsences(rec.rid) : 0;
        // Asked first, because isClosedAttendance() is also true after a failure, which would
        // otherwise be reported as closed attendance.
        if (failed || lockedAbsences < 0)
            return tr("Zlyhal zápis do databázy");
        if (closed || lockedAbsences > 0)
            return tr("Dochádzka v časovom rozsahu žiadanky je uzavretá");
    }
    // An employee may cancel up to the second in which the request starts: with a start at
    // 08:00:00 it works at 08:00:00 and is refused at 08:00:01. An administrator may do it later
    // too.
    if (act == RequestStatus::Cancelled && !asAdmin && rec.from < Clock::seconds())
        return tr("Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.");
    return {};
}

QString RequestsRepository::applyDecision(const RequestRecord &rec)
{
    const QString failed = tr("Zlyhal zápis do databázy");
    if (!RequestType::writesAbsences(rec.type))
        return {};
    const auto markDays = [&] {
        return dbSetAttenToUncalculated(rec.uid, firstDayOf(db, rec)) >= 0 ? QString() : failed;
    };
    // The days are marked even when there was nothing to delete, as for a request cancelled before
    // its approval.
    if (rec.status == RequestStatus::Cancelled)
        return dbDeleteAttenData(rec.rid) ? markDays() : failed;
    // A rejection needs nothing more: refusalOf() lets it through for a new request only, which
    // has no absences yet.
    if (rec.status != RequestStatus::Approved)
        return {};

    const AbsencesWritten written = writeAbsences(rec);
    // Looked at before the general failure, so that the message can name the day.
    if (written.takenDay) {
        return tr("Dňa %1 už v rovnakom čase začína iné prerušenie")
            .arg(TOVIK::dateFromTs(written.takenDay).toString("d. M. yyyy"));
    }
    if (written.failed)
        return failed;
    if (written.count > 0)
        return markDays();
    // No absence came out, for example because the span has no working day. The approval stands,
    // and only the log tells of it.
    qWarning("RequestsRepository::closeRequest() - makeAttenDataFromRequest() is FALSE!");
    return {};
}

/// -1 after a failure.
int RequestsRepository::countLockedAbsences(uint rid) const
{
    const QVariant locked =
        Sql(db, "RequestsRepository::countLockedAbsences() SQL ERROR:")
            .value("SELECT COUNT(*) FROM atten_data WHERE request = ? AND del = 0 AND `lock` != 0", rid);
    // COUNT(*) gives a row even when nothing matches, so an invalid value can only come from a
    // failure.
    return locked.isValid() ? locked.toInt() : -1;
}

bool RequestsRepository::isClosedAttendance(uint uid, qint64 from, qint64 to, bool *failed)
{
    if (debugLevel >= 2)
        qDebug("RequestsRepository::isClosedAttendance(uid: %u, from: %lli, to: %lli)", uid, from, to);
    const int locked = countLockedDays(db, "RequestsRepository::isClosedAttendance() SQl ERROR:", uid, from, to);
    if (debugLevel && locked >= 0)
        qDebug("RequestsRepository::isClosedAttendance(uid: %u, from: %lli, to: %lli) : %s (closed days: %u)", uid,
               from, to, locked ? "YES" : "NO", uint(locked));
    if (failed)
        *failed = locked < 0;
    // A count of -1 stands for a failure and counts as closed, so a caller who ignores `failed`
    // refuses rather than writes: 0 gives false, 3 gives true, -1 gives true with `failed` set.
    return locked != 0;
}

int RequestsRepository::dbSetAttenToUncalculated(uint uid, uint day)
{
    if (debugLevel >= 2)
        qDebug("RequestsRepository::dbSetAttenToUncalculated(uid: %u, day: %u)", uid, day);
    return markUncalculated(db, "RequestsRepository::dbSetAttenToUncalculated() SQl ERROR:", uid, day);
}

bool RequestsRepository::dbDeleteAttenData(uint rid)
{
    if (debugLevel)
        qDebug("RequestsRepository::dbDeleteAttenData(rid: %u)", rid);
    const SqlResult result = Sql(db, "RequestsRepository::dbDeleteAttenData() SQl ERROR:")
                                 .exec("DELETE FROM atten_data WHERE request = ? AND `lock` = 0", rid);
    if (result && debugLevel)
        qInfo("RequestsRepository::dbDeleteAttenData(%u): %i deleted.", rid, result.rowsAffected());
    // Tells whether the statement ran, not whether it found anything: deleting no rows is a
    // success.
    return bool(result);
}
