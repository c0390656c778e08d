/*
 * Builds the HTML frame shared by the forms below a day's detail page and checks the values that
 * such forms post back. A form carries its routing and record data in hidden fields, so the
 * handler can find the form's name, the day, the record and the person without reading the path.
 * Editing and deleting post to the form's own address, while a note posts to the detail page. The
 * posted... functions read the fields again and return nullopt for a value of the wrong shape or
 * range, leaving the message to the caller.
 */
#include "dayform.h"

#include "tovik.h"
#include "webworker.h"

#include <QRegularExpression>

namespace {

// Parts count from 0, so in "tovik/attendance/detail/<day>/add/ent" the day is part 3. A leading
// slash would shift them all by one.
constexpr int dayPartOfPath = 3;
constexpr char editorColumn[] = "col-md-4 col-sm-6 col-xs-12";

Markup titled(const char *column, const QString &title, const Markup &form)
{
    return fillHtml("<div class=\"%1 col-form\">%2\n%3</div>\n", column, htmlFormHeading(title), form);
}

Markup formElement(const char *name, const QString &action, const Markup &content)
{
    return fillHtml("<form name=\"%1\" action=\"%2\" method=\"post\">\n%3</form>", name, action, content);
}

Markup wideRow(const char *alignment, const Markup &content)
{
    return fillHtml("<div class=\"row\"><div class=\"col-md-12 form-group%1\">%2</div></div>\n", alignment, content);
}

} // namespace

// The day must stay declared before detailUrl in the class, because members are initialised in
// that order and detailUrl is built from it.
DayForm::DayForm(const QString &urlPrefix, const QString &requestPath, uint uid)
    : day(requestPath.section('/', dayPartOfPath, dayPartOfPath))
    , detailUrl(urlPrefix + "/tovik/attendance/detail/" + day)
    , ownUrl(urlPrefix + '/' + requestPath)
    , uid(uid)
{}

QString DayForm::date() const
{
    return TOVIK::dateFromTs(day.toUInt()).toString("d. M. yyyy");
}

Markup DayForm::editor(const Names &names, uint id, const QString &title, const Markup &rows) const
{
    Markup deleteLink;
    // A new record has id 0 and nothing to delete. For id 7 of kind "ent" the link ends in
    // "/del/ent/7", the action, kind and id that routeDayForm reads; it leads to the question, not
    // straight to the deletion.
    if (id) {
        deleteLink = fillHtml(R"(<a href="%1/del/%2/%3" class="btn btn-danger">%4</a>)", detailUrl, names.kind, id,
                              WebWorker::tr("Zmazať"));
    }
    const Markup content = fillHtml(R"(%1<div class="row divider"></div>
%2<div class="row form-buttons">
  <div class="col-md-4 form-group">%3</div>
  <div class="col-md-8 form-group text-right">%4</div>
</div>
%5)",
                                    rows, routingFields(names), deleteLink,
                                    buttons("btn-primary", WebWorker::tr("Potvrdiť")), recordFields(names, id));
    return titled(editorColumn, title, formElement(names.element, ownUrl, content));
}

Markup DayForm::deletion(const Names &names, uint id, const QString &title, const Markup &question) const
{
    const Markup content = wideRow("", question) + routingFields(names) + recordFields(names, id)
                           + wideRow(" text-right", buttons("btn-danger", WebWorker::tr("Zmazať")));
    return titled("col-md-6 col-xs-12", title, formElement(names.element, ownUrl, content));
}

// A note has no record id and no return address, so it sends its own three hidden fields instead
// of the shared sets.
Markup DayForm::note(const QString &title, const Markup &rows) const
{
    const Markup content = rows + wideRow(" text-right", buttons("btn-primary", WebWorker::tr("Potvrdiť")))
                           + htmlHiddenField("uid", uid) + htmlHiddenField("day", day)
                           + htmlHiddenField("formName", "addEmployeeNote");
    return titled(
        editorColumn, title,
        fillHtml("<form action=\"%1\" method=\"post\" style=\"width: 400px\">\n%2</form>", detailUrl, content));
}

Markup DayForm::timeInput(const char *name, const QString &value)
{
    return fillHtml(R"(<input class="form-control" type="time" name="%1" value="%2" required>)", name, value);
}

Markup DayForm::routingFields(const Names &names) const
{
    return htmlHiddenField("formName", names.formName) + htmlHiddenField("url", detailUrl)
           + htmlHiddenField("day", day);
}

// The uid is that of the person for whom the form was built. checkPostedPerson compares it with
// the person in view at the time of posting. An id of 0 tells the handler to create a record.
Markup DayForm::recordFields(const Names &names, uint id) const
{
    return htmlHiddenField(names.idField, id) + htmlHiddenField("uid", uid);
}

// Cancelling is a plain link back to the day, so it posts nothing.
Markup DayForm::buttons(const char *style, const QString &label) const
{
    return fillHtml(R"(<a href="%1" class="btn btn-default">%2</a>&nbsp;&nbsp;&nbsp;)"
                    R"(<button class="btn %3" type="submit" name="apply">%4</button>)",
                    detailUrl, WebWorker::tr("Zrušiť"), style, label);
}

std::optional<Direction> postedDirection(const QVariant &value)
{
    bool isNumber = false;
    const uint number = value.toString().toUInt(&isNumber);
    // Text that is no number converts to 0, which could pass for a direction; the flag tells the
    // two apart. A negative number such as -1 fails the unsigned conversion too.
    if (!isNumber || number > Arrival)
        return std::nullopt;
    return Direction(number);
}

std::optional<uint> postedDay(const QVariant &value)
{
    const uint day = value.toString().toUInt();
    // A moment within a day is refused, not rounded: one hour past midnight differs from its own
    // midnight and gives nothing.
    if (!TOVIK::isStorableDay(day) || day != TOVIK::midnightFromTs(day))
        return std::nullopt;
    return day;
}

std::optional<uint> postedTime(const QVariant &value)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern("[0-9]{1,2}(:[0-5][0-9]){1,2}"));
    const QString text = value.toString().trimmed();
    // The pattern limits minutes and seconds to 59 but lets any two-digit hour through, so "99:00"
    // is stopped by the second test. "24:00" is exactly a day and passes, "24:01" does not, and
    // "7:5" fails the pattern.
    if (!shape.match(text).hasMatch() || TOVIK::timeStringToTs(text) > TOVIK::secondsPerDay)
        return std::nullopt;
    return TOVIK::timeStringToTs(text);
}
