/*
 * Shows and processes the forms that add, change or delete one entrance of the person in view. The
 * form builders check the rights to the record and fill in either its values or those just posted.
 * The processing methods check the rights and the posted person, open a transaction, hold the
 * person and only then read the old record. They pass the earliest changed moment to
 * finishDayForm, which marks the days for recalculation, commits and sets the message; no moment
 * means that the change failed.
 */
#include "attendays.h"
#include "clock.h"
#include "dayform.h"
#include "hoursandminutes.h"
#include "tovik.h"
#include "transaction.h"
#include "webworker.h"

namespace {

// The handlers below read the record's id from "entId", so the two must change together. The kind
// "ent" must also match the paths that routeDayForm accepts.
constexpr DayForm::Names editorNames{"entrance", "entranceForm", "entId", "ent"};
constexpr DayForm::Names deletionNames{"deleteEntrance", "deleteEntranceForm", "entId", "ent"};
// Equal to neither direction, so htmlSelectInterTypes marks neither option as selected for a new
// entrance.
constexpr int noDirection = -1;

/// The values that the form starts with, under the names of its fields.
QVariantMap initialFields(const QVariantMap &entrance)
{
    if (entrance.isEmpty())
        return {{"type", noDirection}, {"time", Clock::now().toString("hh:mm")}};

    // Counted from midnight, as it will be saved: the clock's reading would move the entrance when the clocks change.
    const uint date = entrance["date"].toUInt();
    // If the clock skipped from 2:00 to 3:00 that night, an entrance at 8:00 by the clock is 7
    // hours after midnight and shows as 7 hours. Saving it unchanged adds the same 7 hours to
    // midnight and gives the same moment.
    const QString time = hoursAndMinutes(date - TOVIK::midnightFromTs(date));
    return {{"iid", entrance["iid"]}, {"type", entrance["type"]}, {"time", time}};
}

} // namespace

Markup WebWorker::htmlEntranceForm(uint id, const QVariantMap &post)
{
    const DayForm form(urlPrefix, requestPath, uid);
    const QVariantMap entrance = id ? dbGetEntrance(id) : QVariantMap();
    // Without a record, because the entrance is new or was not found, the heading falls back to
    // the day in the path.
    describeDayForm(entrance.isEmpty() ? form.date() : getEntranceTitle(entrance));
    if (!entrance.isEmpty() && !checkCurAdminUid(entrance["uid"].toUInt(), false))
        return htmlRefusal(403, tr("Na úpravu tohto prístupu nemáte dostatočné oprávnenia!"));

    // When this form has just been posted, its own values are shown again, so a refused entry need
    // not be typed anew. The name is compared because the posted data may belong to another form.
    const QVariantMap fields = post["formName"] == editorNames.formName ? post : initialFields(entrance);
    const Markup rows = htmlFormRow(tr("Prerušenie"), htmlSelectInters(fields["iid"].toUInt()))
                        + htmlFormRow(tr("Typ"), htmlSelectInterTypes(qint8(fields["type"].toInt())))
                        + htmlFormRow(tr("Čas"), DayForm::timeInput("time", fields["time"].toString()));
    return form.editor(editorNames, id, id ? tr("Upraviť prístup") : tr("Pridať prístup"), rows);
}

Markup WebWorker::htmlSelectInterTypes(qint8 selected) const
{
    return fillHtml("<select class=\"form-control\" name=\"type\" required>\n%1%2</select>",
                    htmlOption(int(Departure), tr("Odchod"), selected == Departure),
                    htmlOption(int(Arrival), tr("Príchod"), selected == Arrival));
}

Markup WebWorker::htmlDeleteEntranceForm(uint id)
{
    // A path with a missing or non-numeric id also arrives here as 0.
    if (!id)
        return htmlRefusal(404, tr("Neplatné ID prístupu!"));
    const QVariantMap entrance = dbGetEntrance(id);
    const QString title = getEntranceTitle(entrance);
    describeDayForm(title);
    if (!entrance.isEmpty() && !checkCurAdminUid(entrance["uid"].toUInt(), false))
        return htmlRefusal(403, tr("Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!"));

    return DayForm(urlPrefix, requestPath, uid)
        .deletion(deletionNames, id, tr("Zmazať prístup?"),
                  fillHtml(tr("Naozaj si prajete odstrániť prístup '%1' ?"), title));
}

bool WebWorker::processEntranceForm(const QVariantMap &post)
{
    const QString wrongPerson = tr("Zápis prístupu zlyhal - neplatné ID zamestnanca!");
    if (!mayEditAttendance() || !checkPostedPerson(post, wrongPerson))
        return false;

    const uint id = post["entId"].toUInt();
    const QString success = id ? tr("Prístup bol aktualizovaný") : tr("Prístup bol vytvorený");
    const QString failure = id ? tr("Prístup sa nepodarilo aktualizovať") : tr("Prístup sa nepodarilo vytvoriť");
    // Opened before the person is held and the old record read, so that reading, checking, writing
    // and the marks for recalculation belong to one transaction.
    Transaction transaction(database);
    if (!holdPeople(database, {uid}))
        return finishDayForm(transaction, std::nullopt, success, failure);
    const QVariantMap old = id ? dbGetEntrance(id) : QVariantMap();
    // An id that finds no record must not go on: with an empty old record, savePostedEntrance
    // would create a new entrance instead of changing one.
    if (id && old.isEmpty()) {
        setMessage(wrongPerson, Message::Error);
        return false;
    }
    return finishDayForm(transaction, savePostedEntrance(post, old), success, failure);
}

/// Writes the posted entrance, in place of the old one if there is one. Gives the earliest moment that has changed.
std::optional<uint> WebWorker::savePostedEntrance(const QVariantMap &post, const QVariantMap &old)
{
    const uint iid = post["iid"].toUInt();
    const auto direction = postedDirection(post["type"]);
    const auto day = postedDay(post["day"]);
    const auto time = postedTime(post["time"]);
    // A direction, day or time that fails its check, or an interruption id that is not in the
    // table, ends here before anything is written.
    if (!direction || !day || !time || !dbIsInter(iid))
        return std::nullopt;

    // The form has no field for the date, so an edited entrance stays on its day whichever page led to it.
    const uint oldDate = old["date"].toUInt();
    // The time is added as seconds from midnight. A posted "24:00" on an ordinary day therefore
    // gives the first moment of the next day.
    const uint date = (old.isEmpty() ? *day : TOVIK::midnightFromTs(oldDate)) + *time;
    if (!dbIsDayOpen(date))
        return std::nullopt;

    QVariantMap entrance{{"uid", uid},   {"iid", iid},          {"type", int(*direction)},
                         {"date", date}, {"aid", curAdmin.aid}, {"del", 0}};
    if (old.isEmpty()) {
        entrance["description"] = "Tovik Web";
        return dbSaveEntrance(entrance) ? std::optional(date) : std::nullopt;
    }
    // The old day needs its own check, since an entrance moved to "24:00" leaves one day and
    // enters the next; both must be open.
    if (!dbIsDayOpen(oldDate) || !dbReplaceEntrance(old["id"].toUInt(), entrance))
        return std::nullopt;
    // Recalculation must start from the earlier of the two. For an entrance moved from 8:00 to
    // 24:00 that is the old moment, as the day it left has changed as well.
    return qMin(date, oldDate);
}

/// The old row stays as a deleted one, unless the table refuses that.
bool WebWorker::dbReplaceEntrance(uint id, QVariantMap &entrance)
{
    Transaction transaction(database);
    if (!transaction)
        return false;
    if (!dbDeleteEntrance(id, false) && !dbDeleteEntrance(id, true)) {
        qCritical("WebWorker::processEntranceForm() - can not delete entrance with ID: %u", id);
        return false;
    }
    // Commits only after the new row is saved, so that the deletion of the old one is not kept
    // without its replacement.
    return dbSaveEntrance(entrance) && transaction.commit();
}

bool WebWorker::processDeleteEntranceForm(const QVariantMap &post)
{
    if (!mayEditAttendance() || !checkPostedPerson(post, tr("Prístup nemôže byť zmazaný - neplatné ID zamestnanca!")))
        return false;

    const uint id = post["entId"].toUInt();
    Transaction transaction(database);
    // If the person cannot be held, the record is not even looked up, and the empty map leads to
    // the failure message.
    const QVariantMap entrance = holdPeople(database, {uid}) ? dbGetDeletableEntrance(id) : QVariantMap();
    const bool deleted = !entrance.isEmpty() && dbDelEntrance(id);
    // The date comes from the record read before the deletion, and tells from which day on to
    // recalculate.
    return finishDayForm(transaction, deleted ? std::optional(entrance["date"].toUInt()) : std::nullopt,
                         tr("Prístup bol zmazaný"), tr("Prístup sa nepodarilo zmazať"));
}
