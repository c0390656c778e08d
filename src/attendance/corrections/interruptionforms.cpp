#include "attencalchelper.h"
#include "attendays.h"
#include "dayform.h"
#include "dbhelper.h"
#include "fundcheck.h"
#include "interruptionstore.h"
#include "sql.h"
#include "tovik.h"
#include "transaction.h"
#include "webworker.h"

/// The time that an interruption record is to cover.
struct InterruptionSpan
{
    uint day = 0; ///< that it belongs to; in a night shift it may begin on the next one
    uint from = 0;
    uint duration = 0;
    /// An all-day record is measured by a shift, which then gives the day its fund if the group has it.
    std::optional<PlanRecord> shiftPlan = std::nullopt;
    bool plansTheDay = false; ///< the group has that shift
    uint storedId = 0;        ///< the record that an edit keeps the span of

    bool hasNoDayLength() const { return shiftPlan && !duration; }
};

namespace {

constexpr DayForm::Names editorNames{"interForm", "interForm", "adrId", "ad"};
constexpr DayForm::Names deletionNames{"deleteInterForm", "deleteInterForm", "adrId", "ad"};

Markup timeRangeRow(const QVariantMap &fields)
{
    const auto input = [&fields](const char *name) {
        return DayForm::timeInput(name, fields.value(name, "00:00").toString());
    };
    return htmlFormRow(WebWorker::tr("Čas (od - do)"),
                       fillHtml(R"(<div class="range">%1<span>-</span>%2</div>)", input("time1"), input("time2")));
}

/// An end before the start lies on the next day.
std::optional<InterruptionSpan> timeRange(uint day, const QVariantMap &post)
{
    const auto begin = postedTime(post["time1"]);
    const auto end = postedTime(post["time2"]);
    if (!begin || !end)
        return std::nullopt;
    const qint64 from = day + *begin;
    const qint64 to = (*begin > *end ? TOVIK::nextMidnight(day) : day) + *end;
    if (to < from) // from the 24th hour of a day that has 23
        return std::nullopt;
    return InterruptionSpan{day, uint(from), uint(to - from)};
}

InterruptionSpan wholeDay(uint day, const GroupRecord &group, const QString &shiftKey, quint8 mode)
{
    const ShiftRecord shift = group.chosenShiftOn(day, shiftKey);
    const PlanRecord plan = PlanRecord::forAbsence(shift, day);
    const ACHelper::Span span =
        ACHelper::allDaySpan(plan, mode, group.allDayReference(), ACHelper::AtFixedEntry::AllButReferenceFund);
    return {day, day + span.begin, span.duration, plan, shift.shift != 0};
}

std::optional<InterruptionSpan> storedSpan(const QVariantMap &record)
{
    if (record.isEmpty() || record["lock"].toBool())
        return std::nullopt;
    const uint from = record["from"].toUInt();
    InterruptionSpan span{TOVIK::midnightFromTs(from), from, record["durat"].toUInt()};
    span.storedId = record["id"].toUInt();
    return span;
}

/// Whether the person's branch admits the type only through a request, which the form's select then leaves out. Invalid
/// when that cannot be read.
QVariant mustBeRequested(const QSqlDatabase &db, uint uid, uint iid)
{
    return Sql(db, "WebWorker::processInterForm() - SQL ERROR:")
        .value("SELECT COUNT(*) > 0 FROM people p JOIN branches b ON b.bid = p.bid JOIN inters i ON i.iid = ? "
               "WHERE p.uid = ? AND b.onlyRequest AND i.request <> 0",
               iid, uid);
}

} // namespace

/// A new record has a time range or, with `allDay`, a shift. Of a stored one, only the type can be changed.
Markup WebWorker::htmlInterForm(uint adrId, const QVariantMap &post, bool allDay)
{
    const DayForm form(urlPrefix, requestPath, uid);
    const QVariantMap record = adrId ? dbGetADR(adrId) : QVariantMap();
    describeDayForm(record.isEmpty() ? form.date() : getADRTitle(record));
    if (!record.isEmpty() && !checkCurAdminUid(record["uid"].toUInt(), false))
        return htmlRefusal(403, tr("Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!"));
    if (adrId && record.isEmpty())
        setMessage(tr("Načítanie prerušenia zlyhalo!"), Message::Info);

    const QVariantMap fields = post["formName"] == editorNames.formName ? post : record;
    Markup rows =
        htmlFormRow(tr("Prerušenie"), htmlSelectInters(fields["iid"].toUInt(), false, false, nullptr, {}, uid));
    if (!record.isEmpty())
        rows += htmlHiddenField("from", record["from"].toUInt()) + htmlHiddenField("durat", record["durat"].toUInt());
    else if (!adrId && allDay)
        rows += htmlFormRow(tr("Zmena"), htmlSelectShifts(form.midnight(), fields["shift"].toString(), {}, false));
    else if (!adrId)
        rows += timeRangeRow(fields);
    rows += htmlHiddenField("allDay", int(allDay));

    const QString addTitle = allDay ? tr("Pridať celodenné prerušenie") : tr("Pridať prerušenie");
    return form.editor(editorNames, adrId, adrId ? tr("Upraviť prerušenie") : addTitle, rows);
}

Markup WebWorker::htmlDeleteInterForm(uint adrId)
{
    if (!adrId)
        return htmlRefusal(404, tr("Neplatné ID prerušenia!"));
    const QVariantMap record = dbGetADR(adrId);
    const QString title = getADRTitle(record);
    describeDayForm(title);
    if (!record.isEmpty() && !checkCurAdminUid(record["uid"].toUInt(), false))
        return htmlRefusal(403, tr("Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!"));

    return DayForm(urlPrefix, requestPath, uid)
        .deletion(deletionNames, adrId, tr("Zmazať prerušenie?"),
                  fillHtml(tr("Naozaj si prajete odstrániť prerušenie '%1' ?"), title));
}

bool WebWorker::processInterForm(const QVariantMap &post)
{
    if (!mayEditAttendance() || !checkPostedPerson(post, tr("Zápis prerušenia zlyhal - neplatné ID zamestnanca!")))
        return false;

    const uint id = post["adrId"].toUInt();
    const uint iid = post["iid"].toUInt();
    const QString failure = id ? tr("Prerušenie sa nepodarilo aktualizovať") : tr("Prerušenie sa nepodarilo vytvoriť");
    const auto refuse = [this](const QString &reason) {
        setMessage(reason, Message::Error);
        return false;
    };

    DBHelper::database = database;
    // Held until the record is committed, as every writer of absences takes people first: the span, the record that an
    // edit keeps included, and the fund check are then read as the others left them, and no lock is taken in the other
    // order.
    Transaction transaction(database);
    if (!holdPeople(database, {uid}))
        return refuse(failure);
    const std::optional<InterruptionSpan> span = postedSpan(post);
    if (!span || !dbIsInter(iid) || !dbIsDayOpen(span->day) || !dbIsDayOpen(span->from))
        return refuse(failure);
    const QVariant requested = mustBeRequested(database, uid, iid);
    if (!requested.isValid())
        return refuse(failure);
    if (requested.toBool())
        return refuse(failure + " - " + tr("o tento typ prerušenia je potrebné požiadať cez žiadankový systém"));
    QString replaced;
    const std::optional<QString> startRefusal =
        id ? QString() : newRecordRefusal(*span, post["allDay"] == "1", replaced);
    if (!startRefusal)
        return refuse(failure);
    if (!startRefusal->isEmpty())
        return refuse(failure + " - " + *startRefusal);
    if (span->hasNoDayLength()) {
        qCritical("No duration!");
        return refuse(tr("Nepodarilo sa vypočítať dĺžku celodenného prerušenia"));
    }
    if (const QString reason = fundCheckRefusal(iid, *span); !reason.isEmpty())
        return refuse(failure + " - " + reason);

    QVariantMap record{{"id", id}, {"uid", uid}, {"iid", iid}, {"del", 0}, {"man", 1}};
    if (!id)
        record.insert({{"from", span->from}, {"duration", span->duration}});
    if (!dbSaveADR(record))
        return refuse(failure);
    if (span->plansTheDay)
        dbAddPlan(uid, span->day, *span->shiftPlan);
    if (!finishDayForm(transaction, span->day,
                       id ? tr("Prerušenie bolo aktualizované") : tr("Prerušenie bolo vytvorené"), failure))
        return false;
    if (!replaced.isEmpty())
        setMessage(tr("Nahradilo prerušenie %1").arg(replaced), Message::Info);
    return true;
}

/// Why a new record of the person in view may not cover the span: a time range of no length, which would yet take its
/// start from any other, or an absence of a request at that start, which only its own edit, deletion or cancellation
/// may change. Empty when it may; `replaced` then names the record written by hand that it takes the place of, if there
/// is one. Nothing after a failure.
std::optional<QString> WebWorker::newRecordRefusal(const InterruptionSpan &span, bool allDay, QString &replaced) const
{
    if (!allDay && span.duration == 0)
        return tr("čas 'do' musí byť iný ako čas 'od'");
    InterruptionRecord record;
    record.uid = uid;
    record.from = span.from;
    const auto taken = loadTakenStarts(database, "WebWorker::dbSaveADR() SQl ERROR:", {record});
    if (!taken)
        return std::nullopt;
    if (taken->isEmpty())
        return QString();
    if (const uint rid = taken->front().request)
        return requestAbsenceReason(rid);
    replaced = getADRTitle(dbGetADR(taken->front().id));
    return QString();
}

QString WebWorker::requestAbsenceReason(uint rid)
{
    return tr("v rovnakom čase začína neprítomnosť žiadanky #%1, ktorú je možné upraviť, alebo žiadanku stornovať")
        .arg(rid, 4, 10, QChar('0'));
}

/// A stored record keeps its span, whatever is posted.
std::optional<InterruptionSpan> WebWorker::postedSpan(const QVariantMap &post) const
{
    const auto day = postedDay(post["day"]);
    if (!day)
        return std::nullopt;
    if (const uint id = post["adrId"].toUInt())
        return storedSpan(dbGetADR(id));
    if (post["allDay"] != "1")
        return timeRange(*day, post);
    return wholeDay(*day, DBHelper::loadGroup(uid, true, TOVIK::monthFromTimestamp(*day)), post["shift"].toString(),
                    dbGetInterAttrDurat(post["iid"].toUInt()));
}

/// Why the type's fund, if it must not go negative, does not have enough for the person in view; empty when it has.
QString WebWorker::fundCheckRefusal(uint iid, const InterruptionSpan &span) const
{
    // A shift that the group lacks plans nothing, and the record then draws on the day as it is planned already.
    const uint plannedFund = span.plansTheDay ? span.shiftPlan->fond : 0;
    const FundCheck check =
        checkNegativeFund(database, iid, {{uid, span.from, span.duration, plannedFund, span.storedId}},
                          qint64(span.from) + span.duration, debugLevel);
    for (const auto &[person, balance] : check.balances)
        trace(2, "WebWorker::processInterForm() fund status for %u: %i", person, balance);
    return check.passed() ? QString() : tr("stav fondu nemôže byť záporný");
}

bool WebWorker::processDeleteInterForm(const QVariantMap &post)
{
    if (!mayEditAttendance()
        || !checkPostedPerson(post, tr("Prerušenie nemôže byť zmazané - neplatné ID zamestnanca!"))) {
        return false;
    }

    const uint id = post["adrId"].toUInt();
    Transaction transaction(database);
    const std::optional<InterruptionSpan> span = holdPeople(database, {uid}) ? storedSpan(dbGetADR(id)) : std::nullopt;
    std::optional<uint> deleted;
    if (span && dbIsDayOpen(span->from) && dbDelADR(id))
        deleted = span->from;
    return finishDayForm(transaction, deleted, tr("Prerušenie bolo zmazané"), tr("Prerušenie sa nepodarilo zmazať"));
}
