/*
 * Creates a request or changes an existing one from the posted form. processRequestForm() locks
 * the stored row, checks the rights to it and lets readPostedRequest() fill the record, which in
 * turn calls readPostedPeriod() for the times. The helpers each read one part of the post and
 * report bad input by an empty, invalid or false result. Nothing is saved until the whole record
 * has been accepted, and the save and its commit share the transaction that took the lock.
 */
#include "dbhelper.h"
#include "requestformvalues.h"
#include "requestfund.h"
#include "requestsrepository.h"
#include "sql.h"
#include "tovik.h"
#include "tovikdbsettings.h"
#include "transaction.h"
#include "webworker.h"

namespace {

// A rid of 0 stands for a request that is yet to be created, and picks the wording.
QString failureText(uint rid, const QString &reason = {})
{
    const QString text =
        rid ? WebWorker::tr("Žiadanku sa nepodarilo aktualizovať") : WebWorker::tr("Žiadanku sa nepodarilo vytvoriť");
    return reason.isEmpty() ? text : text + " - " + reason;
}

QString noDayFundText()
{
    return WebWorker::tr("Bez denného fondu v zmene je možné vytvoriť žiadanku len na časový rozsah\n"
                         "(celodenné, ani poldenné prerušenie nie je možné vypočítať bez denného fondu)!");
}

// Empty for a passed test, so that failureText() then adds no reason and the user sees the plain
// failure.
QString fundRefusal(short fundCheck)
{
    if (fundCheck == RequestFund::Passed)
        return {};
    return fundCheck == RequestFund::Negative ? WebWorker::tr("stav fondu nemôže byť záporný!")
                                              : WebWorker::tr("overenie záporného stavu fondu zlyhalo");
}

/// The interruption type's kind with the posted segment; nothing when the type allows no such request.
std::optional<int> postedType(const QSqlDatabase &db, const QVariantMap &post)
{
    // A type that is not found yields 0, which the test below refuses like a type that allows no
    // requests.
    const int allowed = Sql(db, "WebWorker::processRequestForm() - SQL ERROR:")
                            .value("SELECT request FROM inters WHERE iid = ?", post["iid"].toUInt())
                            .toInt();
    bool isNumber = false;
    // A missing segment counts as 0, whereas a text that is not a number clears `isNumber` and is
    // refused.
    const auto segment = Segment(post.value("segment", 0).toInt(&isNumber));
    // The segments are ordered, and a type that allows one also allows those below it. A type
    // whose largest is HalfShift therefore takes whole days and halves but refuses a time span.
    const Segment largest = qMin(RequestType::segment(allowed), Segment::TimeSpan);
    if (allowed <= 0 || !isNumber || segment < Segment::WholeDays || segment > largest)
        return std::nullopt;
    return RequestType::make(RequestType::kind(allowed), segment);
}

/// Invalid unless all of the day, and a shift that begins on it, fit into 32 bits.
QDate postedDay(const QVariant &field)
{
    const QDate day = QDate::fromString(field.toString(), RequestFormValues::dateFormat);
    return day.isValid() && TOVIK::isStorableDay(TOVIK::midnightFromDate(day)) ? day : QDate();
}

bool readWholeDays(const QVariantMap &post, RequestRecord &rec)
{
    const QDate first = postedDay(post["dateFrom"]);
    const QDate last = postedDay(post["dateTo"]);
    if (!first.isValid() || !last.isValid())
        return false;
    rec.from = uint(TOVIK::midnightFromDate(first));
    // The period ends with the last second of the last day. From 4 to 6 March it runs from 4 March
    // 00:00:00 to 6 March 23:59:59. Going through the next day's midnight keeps this right on days
    // when the clocks change, which are not 24 hours long.
    rec.to = uint(TOVIK::midnightFromDate(last.addDays(1)) - 1);
    return true;
}

// Both times belong to the one posted day, so a span cannot cross midnight: 22:00 to 06:00 gives
// an end before the start, which readPostedRequest() refuses.
bool readTimeSpan(const QVariantMap &post, RequestRecord &rec)
{
    const QDate day = postedDay(post["day2"]);
    const auto read = [&](const char *field, uint &seconds) {
        const QTime time = QTime::fromString(post[field].toString(), RequestFormValues::timeFormat);
        const QDateTime moment(day, time); // invalid within the hour that the clocks skip
        // Written even when the moment is invalid, so the record must not be used once this has
        // returned false.
        seconds = uint(moment.toSecsSinceEpoch());
        return time.isValid() && moment.isValid();
    };
    return read("timeFrom", rec.from) && read("timeTo", rec.to);
}

/// Whether the group that the person has in the month of the request's first day measures an absence without a shift.
bool hasAllDayFund(const QSqlDatabase &db, uint uid, const QVariantMap &post, Segment segment)
{
    // Each segment posts its day under a name of its own, so the wrong field would give the wrong
    // month and perhaps another group.
    const QDate first = postedDay(post[segment == Segment::HalfShift ? "day1" : "dateFrom"]);
    // loadGroup() is given no connection, so it has to be set beforehand.
    DBHelper::database = db;
    return DBHelper::loadGroup(uid, true, first.isValid() ? TOVIK::monthFromDate(first) : 0).allDayReference() != 0;
}

// A status that is missing or unknown leaves the fallback in place.
QChar postedStatus(const QVariantMap &post, QChar fallback)
{
    const auto found =
        std::find(std::begin(RequestStatus::all), std::end(RequestStatus::all), post["status"].toString());
    return found != std::end(RequestStatus::all) ? *found : fallback;
}

} // namespace

// False means that the request was refused, with nothing committed; true also covers a post that
// changed nothing.
bool WebWorker::processRequestForm(const QVariantMap &post)
{
    trace(1, "WebWorker::processRequestForm()");
    const auto refuse = [this](const QString &text) {
        setMessage(text, Message::Error);
        return false;
    };

    // The lock keeps a decision from coming between the test of the status and the update.
    const uint rid = post["rid"].toUInt();
    Transaction transaction(database);
    // A new request has nothing to lock, and an empty record takes the place of the stored one. No
    // record at all means that the lock failed.
    const auto stored = rid ? createRequestRepository()->lockRequest(rid) : RequestRecord();
    if (!stored)
        return refuse(failureText(rid));
    RequestRecord rec = *stored;
    // Without a posted person an edit keeps the stored one and a new request takes the user. The
    // right is then checked for the posted and the stored person alike, so naming somebody else
    // gives no access to a stored request.
    rec.uid = post.value("uid", rid ? stored->uid : uid).toUInt();
    if (!mayFileRequest(rec.uid) || (rid && !mayFileRequest(stored->uid)))
        return refuse(tr("Na zobrazenie stránky nemáte oprávnenia!"));
    if (rid && (!stored->rid || !mayChangeRequest(*stored)))
        return refuse(failureText(rid));
    // Its absences, its fund and its mails are the person's: an edit keeps her.
    if (rid && rec.uid != stored->uid)
        return refuse(failureText(rid, tr("žiadanka patrí inému zamestnancovi")));
    if (refuseBrackets({"reason"}))
        return false;
    if (const QString refusal = readPostedRequest(post, rec); !refusal.isEmpty())
        return refuse(refusal);

    short fundCheck = RequestFund::Passed;
    const int saved = dbSaveRequest(rec.toVariantHash(), fundCheck);
    trace(2, "WebWorker::processRequestForm() - saved: %i", saved);
    // The commit is tried only if the save did not fail. When the fund was not the cause,
    // `fundCheck` still says Passed and no reason is added.
    if (saved < 0 || !transaction.commit())
        return refuse(failureText(rid, fundRefusal(fundCheck)));
    if (saved == 0)
        setMessage(tr("Žiadanka nebola zmenená"), Message::Warning);
    else
        setMessage(rid ? tr("Žiadanka bola aktualizovaná") : tr("Žiadanka bola vytvorená"), Message::Info);
    return true;
}

// Returns the text of the first refusal, or an empty string once `rec` is complete. The order
// matters: the type carries the segment, and the segment decides which fields are read and which
// tests apply.
QString WebWorker::readPostedRequest(const QVariantMap &post, RequestRecord &rec)
{
    const QVariantMap person = dbGetPerson(rec.uid, 0);
    if (person.isEmpty())
        return failureText(rec.rid, tr("Neplatná požiadavka!"));
    const std::optional<int> type = postedType(database, post);
    if (!type)
        return failureText(rec.rid, tr("Neplatné prerušenie!"));
    rec.type = *type;
    rec.iid = post["iid"].toUInt();
    rec.reason = post["reason"].toString();
    // Without this right a posted status is ignored, and the record keeps the one that it came
    // with.
    if (maySetRequestStatus())
        rec.status = postedStatus(post, rec.status);

    // Whole days and halves without a shift can be measured only by the group's own daily fund. A
    // time span has its length from its two times and needs neither.
    if (rec.segment() != Segment::TimeSpan && post["shift"].toString().isEmpty()
        && !hasAllDayFund(database, rec.uid, post, rec.segment())) {
        return noDayFundText();
    }
    if (!readPostedPeriod(post, rec))
        return failureText(rec.rid, tr("Neplatná požiadavka!"));
    // The comparison is with the midnight that began today, so an earlier hour of today is still
    // accepted.
    if (rec.from < TOVIK::currentMidnight() && !settings->variableGet("webPastRequest", false).toBool())
        return tr("'Dátum - od' nemôže byť zadaný do minulosti!");
    // A time span that ends where it begins would leave an absence of no length, which yet takes its start.
    if (rec.to < rec.from || (rec.segment() == Segment::TimeSpan && rec.to == rec.from))
        return tr("'Dátum - do' nemôže byť menší ako 'Dátum - od'!");
    // A half of no length shows that there was no daily fund to split, hence the different
    // explanation.
    return rec.segment() == Segment::HalfShift && rec.to == rec.from ? noDayFundText() : QString();
}

/// Sets `from`, `to` and `shift` by the fields of the request's segment. False when one of them cannot be read.
bool WebWorker::readPostedPeriod(const QVariantMap &post, RequestRecord &rec)
{
    const QString shiftKey = post["shift"].toString();
    const uint half = post["shiftHalf"].toUInt();
    // The number stands before the underscore: "3_0" gives shift 3, while an empty key or one
    // without an underscore gives 0.
    quint8 shift = shiftKey.contains('_') ? quint8(shiftKey.section('_', 0, 0).toUInt()) : 0;
    if (rec.segment() == Segment::HalfShift) {
        const QDate day = postedDay(post["day1"]);
        if (!day.isValid()
            || !calculateHalfDayInterrupt(rec.uid, day, shiftKey, half, rec.iid, rec.from, rec.to, shift))
            return false;
    } else if (!(rec.segment() == Segment::WholeDays ? readWholeDays(post, rec) : readTimeSpan(post, rec))) {
        return false;
    }
    // Number and half share one field: the first half of shift 3 is stored as 3, the second as 3
    // with the flag's bit set. It is put together last, after the call above that is handed
    // `shift`.
    rec.shift = half >= RequestRecord::secondHalf ? shift | RequestRecord::secondHalfFlag : shift;
    return true;
}
