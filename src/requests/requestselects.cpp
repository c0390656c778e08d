/*
 * Builds the drop-down lists of the request pages and answers the two callbacks that reload the
 * lists of shifts and interruption types. Both callbacks check maySeeRequestChoices before they
 * read anything about the person, and write a complete HTTP response themselves. The lists of
 * people depend on the shared peopleModel, and the list of shifts on the member `uid`, which is
 * switched for a moment to the person concerned.
 */
#include "combomodelpeople.h"
#include "requestformvalues.h"
#include "requestsmodel.h"
#include "shiftlabel.h"
#include "tovik.h"
#include "webworker.h"

#include <QScopedValueRollback>

namespace {

constexpr char notFoundAnswer[] = "HTTP/1.1 404 Not found\r\n\r\n";
// The empty line at the end closes the HTTP header, so the body can be appended directly.
constexpr char fragmentHead[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=\"utf-8\"\r\n"
                                "Cache-Control: no-cache\r\n\r\n";

// A planned day leaves nothing to choose, so the list has a single entry. Shift 2 has the key
// "2_0" and the name "P2."; a user-defined shift is named "UD".
Markup htmlPlannedShift(const PlanRecord &plan, const QString &selected, bool readOnly)
{
    const QString key = QString("%1_0").arg(plan.shift);
    const QString name = plan.shift == TOVIK::userDefinedShift ? "UD" : QString("P%1.").arg(plan.shift);
    return fillHtml(R"(<select class="form-control" name="shift" required%1>%2</select>)",
                    attributeIf(readOnly, "readonly"), htmlOption(key, shiftLabel(name, plan), key == selected));
}

} // namespace

Markup WebWorker::htmlPeopleSelect(uint personUid, bool disabled, bool requestPeopleOnly)
{
    // The restriction is set before the refresh, and it is not taken back here: it stays in the
    // shared model after the list is built.
    peopleModel->setRestrictRequestAdmin(requestPeopleOnly);
    peopleModel->refresh(true);
    Markup options = htmlPeopleOptions(personUid);
    // The list lacks a person who has left, is outside its branch filter, or is only in the administrator's view.
    if (personUid != 0 && peopleModel->rowIndexByUid(personUid) < 0)
        options += htmlOption(personUid, getPersonFullName(dbGetPerson(personUid, 0)), true);
    return fillHtml(R"(<select class="form-control" title="%1" name="uid" id="personSel"%2>%3</select>)",
                    tr("Zamestnanec"), attributeIf(disabled, "disabled"), options);
}

Markup WebWorker::htmlPeopleOptions(uint selectedUid) const
{
    Markup options;
    for (int row = 0; row < peopleModel->rowCount(); ++row) {
        const uint person = peopleModel->uidAt(row);
        options += htmlOption(person, peopleModel->index(row, 0).data().toString(), person == selectedUid);
    }
    return options;
}

Markup WebWorker::htmlRequestStatusSelect(const QString &status, bool disabled, bool withAll) const
{
    // Both an empty status and "-" mark the entry for all states, which is offered only on demand.
    Markup options = withAll ? htmlOption("-", tr("- všetky -"), status.isEmpty() || status == "-") : Markup();
    // Walking RequestStatus::all means that a state added there appears here too.
    for (const QString letter : RequestStatus::all)
        options += htmlOption(letter, RequestsModel::getStatusString(letter), letter == status);
    return fillHtml(R"(<select class="form-control" title="%1" name="status" id="statusSel"%2>%3</select>)", tr("Stav"),
                    attributeIf(disabled, "disabled"), options);
}

Markup WebWorker::htmlSelectRequestSegment(int largestSegment, const QString &id, int selected, bool disabled) const
{
    const QStringList names{tr("celý deň"), tr("pol dňa"), tr("časový rozsah")};
    Markup options;
    for (int segment = 0; segment < names.size(); ++segment) {
        // Values above the largest segment are disabled: with 1, the whole and the half day stay
        // open and the time range is closed. A closed segment is never marked as selected, even if
        // it is the one asked for.
        const Markup state = segment > largestSegment ? " disabled"_html : attributeIf(segment == selected, "selected");
        options +=
            fillHtml("<option value=\"%1\" id=\"timeSegment%1\"%2>%3</option>\n", segment, state, names[segment]);
    }
    return fillHtml(R"(<select class="form-control" name="segment" required%1%2>%3</select>)",
                    id.isEmpty() ? Markup() : fillHtml(R"( id="%1")", id), attributeIf(disabled, "disabled"), options);
}

Markup WebWorker::htmlSelectShiftsHalfs(int half, bool disabled) const
{
    // If `half` is neither 1 nor 2, no option is marked and the browser shows the first.
    const auto option = [half](int value, const QString &text) { return htmlOption(value, text, value == half); };
    return fillHtml(R"(<select class="form-control" name="shiftHalf" required%1>%2%3</select>)",
                    attributeIf(disabled, "disabled"), option(RequestRecord::firstHalf, tr("prvá polovica")),
                    option(RequestRecord::secondHalf, tr("druhá polovica")));
}

QByteArray WebWorker::htmlShiftsCallback(const QString &date, bool withHeaders, const QString &selected, bool disabled,
                                         std::optional<uint> personUid)
{
    trace(1, "WebWorker::htmlShiftsCallback(%s)", qUtf8Printable(date));
    // Only a missing person falls back to `uid`. An explicit 0 stays 0 and is refused below.
    const uint person = personUid.value_or(uid);
    // Without headers the result is meant to be put into a page, so a refusal is an empty text
    // there and a 404 otherwise.
    if (!maySeeRequestChoices(person))
        return withHeaders ? notFoundAnswer : "";
    return (withHeaders ? fragmentHead : "") + htmlShiftsOfDay(person, date, selected, disabled).toString().toUtf8();
}

/// The shift that is planned for the day, or else the shifts of the person's group.
Markup WebWorker::htmlShiftsOfDay(uint personUid, const QString &dateText, const QString &selected, bool disabled)
{
    const QDate date = QDate::fromString(dateText, RequestFormValues::dateFormat);
    // A date that cannot be read falls back to today and skips the plan, so the group's shifts are
    // offered and not a planned one.
    const uint day = uint(date.isValid() ? TOVIK::midnightFromDate(date) : TOVIK::currentMidnight());
    const PlanRecord plan = date.isValid() ? dbLoadPlan(personUid, day) : PlanRecord();
    // A `day` of 0 marks the empty record, that is, no plan for this day.
    if (plan.day)
        return htmlPlannedShift(plan, selected, disabled);
    // htmlSelectShifts is not given the person, so `uid` stands for them during the call. The
    // guard restores the old value when the function is left, by an exception too; otherwise the
    // rest of the request would run under the wrong person.
    const QScopedValueRollback<uint> inView(uid, personUid);
    return htmlSelectShifts(day, selected, {}, disabled);
}

QByteArray WebWorker::htmlIntersCallback(uint personUid, bool requestTypes)
{
    trace(1, "WebWorker::htmlIntersCallback(%u)", personUid);
    // Uid 0, which a path part that is no number turns into, ends here with a 404.
    if (!maySeeRequestChoices(personUid))
        return notFoundAnswer;
    return fragmentHead + htmlSelectInters(0, requestTypes, false, nullptr, {}, personUid).toString().toUtf8();
}
