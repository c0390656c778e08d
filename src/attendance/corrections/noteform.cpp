/*
 * Shows the form for a note on one day of the person in view and stores what it posts, with the
 * checks and the write in one transaction.
 */
#include "attendays.h"
#include "dayform.h"
#include "transaction.h"
#include "webworker.h"

Markup WebWorker::htmlEmployeeNoteForm(const QVariantMap &)
{
    const DayForm form(urlPrefix, requestPath, uid);
    describeDayForm(form.date());
    const Markup input = R"(<input class="form-control" type="text" name="note" required>)"_html;
    return form.note(tr("Pridať poznámku"), htmlFormRow(tr("Poznámka"), input));
}

bool WebWorker::processEmployeeNoteForm(const QVariantMap &post)
{
    if (!mayOpenAttendance() || !checkPostedPerson(post, tr("Zápis prístupu zlyhal - neplatné ID zamestnanca!"))
        || refuseBrackets({"note"})) {
        return false;
    }

    const std::optional<uint> day = postedDay(post["day"]);
    QVariantMap note{{"uid", uid}, {"date", day.value_or(0)}, {"note", post["note"]}};
    Transaction transaction(database);
    // The order matters: an invalid day stops the chain before `*day` is read, so its 0 in `note`
    // is not saved, and the person is held before the day's lock is checked.
    const bool saved = day && holdPeople(database, {uid}) && dbIsDayOpen(*day) && dbSaveEmployeeNote(note);
    return finishDayForm(transaction, saved ? day : std::nullopt, tr("Poznámka bola vytvorená"),
                         tr("Poznámka nebola vytvorená"));
}
