/*
 * Builds the request form for adding, editing and viewing. htmlRequestForm() works out the mode
 * from the address, gathers the values, checks the rights and lays out a column of rows.
 * htmlRequestFields() supplies the rows, and htmlEditableRequest() wraps the column in a form
 * unless it is only viewed. The column is opened early and closed by whoever finishes it, so the
 * pieces have to be joined in this order for the tags to match.
 */
#include "clock.h"
#include "dbhelper.h"
#include "requestformvalues.h"
#include "requestmarkup.h"
#include "tovik.h"
#include "webworker.h"

namespace {

enum class Mode { Add, Edit, View };

const Markup columnStart = R"(<div class="col-md-6 col-sm-8 col-xs-12 col-form">)"_html;

// "add" gives Add, and "12" with "edit" gives Edit. Everything else is a view, including "0" or a
// word in front of "edit", as neither converts to a number above 0.
Mode modeOf(const QString &first, const QString &second)
{
    if (first == "add")
        return Mode::Add;
    return first.toUInt() && second == "edit" ? Mode::Edit : Mode::View;
}

QString titleOf(Mode mode)
{
    if (mode == Mode::View)
        return WebWorker::tr("Detail žiadanky");
    return mode == Mode::Edit ? WebWorker::tr("Upraviť žiadanku") : WebWorker::tr("Pridať žiadanku");
}

// The attributes follow `required` directly, so they have to bring their own leading space.
Markup htmlInput(const char *type, const char *name, const QString &value, const Markup &attributes)
{
    return fillHtml(R"(<input class="form-control" type="%1" name="%2" value="%3" required%4>)", type, name, value,
                    attributes);
}

Markup htmlRange(const Markup &from, const Markup &to)
{
    return fillHtml(R"(<div class="range">%1<span>-</span>%2</div>)", from, to);
}

/// One of several labelled lines within a row.
Markup htmlLine(const QString &label, const Markup &field)
{
    return fillHtml(R"(<div class="form-group"><label class="small-text">%1</label>%2</div>)", label, field);
}

/// The fields of all three segments; the script shows those of the chosen one.
Markup htmlSegments(const RequestFormValues &values, const Markup &shiftSelect, const Markup &halfSelect, bool readOnly)
{
    const Markup lock = attributeIf(readOnly, "readonly");
    // The number in the id is the segment's own value, which ties a block to the choice in the
    // segment select.
    const auto block = [](Segment segment, const QString &label, const Markup &fields) {
        return htmlRequestRow(label, fields, fillHtml(R"(class="row segment" id="segment%1")", int(segment)));
    };
    // The same first day fills "dateFrom", "day1" and "day2". The names differ because all three
    // blocks are in the form at once, and the post is read by the field of the chosen segment.
    const Markup days = htmlRange(htmlInput("date", "dateFrom", values.dateFrom, lock),
                                  htmlInput("date", "dateTo", values.dateTo, lock));
    const Markup half =
        htmlLine(WebWorker::tr("Deň"), htmlInput("date", "day1", values.dateFrom, R"( id="dateday1")"_html + lock))
        + htmlLine(WebWorker::tr("Zmena"), fillHtml(R"(<div id="shifts-container">%1</div>)", shiftSelect))
        + htmlLine(WebWorker::tr("Časť zmeny"), halfSelect);
    const Markup span =
        htmlLine(WebWorker::tr("Deň"), htmlInput("date", "day2", values.dateFrom, lock))
        + htmlLine(WebWorker::tr("Čas od - do"), htmlRange(htmlInput("time", "timeFrom", values.timeFrom, lock),
                                                           htmlInput("time", "timeTo", values.timeTo, lock)));
    return block(Segment::WholeDays, WebWorker::tr("Dátum od - do"), days)
           + block(Segment::HalfShift, WebWorker::tr("Kedy"), half)
           + block(Segment::TimeSpan, WebWorker::tr("Kedy"), span);
}

/// The value of the request's shift among the options of its day. A planned shift stands alone and needs no choosing.
QString selectedShift(const RequestRecord &rec)
{
    // No shift was recorded, so no option is to be preselected.
    if (!rec.shiftNumber())
        return {};
    // The kind of group is part of how the key is formed, so it is loaded for the month in which
    // the request starts.
    const GroupRecord group = DBHelper::loadGroup(rec.uid, true, TOVIK::monthFromTimestamp(rec.from));
    return TOVIK::shiftKeyFromNum(rec.from, rec.shiftNumber(), group.type);
}

/// The interruption select of a type that is not among the choices any more.
Markup htmlFormerInter(uint iid, const QString &name)
{
    // Disabled, with the former type as its single option, so that the view can still name it.
    return fillHtml(R"(<select class="form-control" name="iid" disabled id="allowTimeSegment">%1</select>)",
                    htmlOption(iid, name, true));
}

/// Who closed the request and what he said, in a column of its own.
Markup htmlClosure(const RequestRecord &rec, const QString &adminName)
{
    // Ends the column that the caller has open and starts another. It is used on both sides of the
    // rows, so one column is still open at the end for the caller's closing tag.
    const Markup columnBreak = "</div>"_html + columnStart;
    Markup rows;
    // A request can be closed without an admin on record, and then the line with the name is left
    // out.
    if (rec.aid) {
        rows += htmlRequestRow(
            WebWorker::tr("Uzavrel"),
            fillHtml(R"(<input class="form-control" type="text" name="admin" value="%1" readonly>)", adminName));
    }
    if (!rec.statement.isEmpty())
        rows +=
            htmlRequestRow(WebWorker::tr("Vyjadrenie"), htmlRequestTextarea("reason", rec.statement, " readonly"_html));
    return columnBreak + rows + columnBreak;
}

Markup htmlFormHead(const QString &action, const QString &listUrl, uint rid, const QVariantMap &values)
{
    return fillHtml(R"(<form name="request" action="%1" method="post">)", action)
           + htmlHiddenField("formName", "requestForm")
           + htmlHiddenField("url", listUrl + '/' + (rid ? QString::number(rid) : QString()))
           + htmlHiddenField("rid", rid) + htmlHiddenField("aid", values["aid"].toUInt())
           + htmlHiddenField("status", values["status"].toString())
           + R"(<input type="hidden" name="type" id="formDataType" value="0">)"_html;
}

} // namespace

// `values` holds the fields to show: a refused post, or the stored request that
// htmlRequestDetail() passes for a view. An edit without such fields loads its own.
Markup WebWorker::htmlRequestForm(const QString &first, const QString &second, const QVariantMap &values)
{
    trace(1, "WebWorker::htmlRequestForm(%s, %s)", qUtf8Printable(first), qUtf8Printable(second));
    const Mode mode = modeOf(first, second);
    const uint rid = first.toUInt();
    // Read for an edit alone. The later checks use this record and not the posted values, which a
    // user could have altered.
    const auto stored = mode == Mode::Edit ? RequestRecord::fromVariantHash(dbGetRequest(rid)) : RequestRecord();
    if (mode == Mode::Edit && !stored.rid)
        return htmlRequestNotFound(tr("Žiadanku sa nepodarilo načítať z databázy!"));

    // A posted interruption type is the sign of a refused post, whose entries are shown again so
    // that the user need not retype them. Otherwise the stored request fills the form.
    const QVariantMap map =
        mode == Mode::Edit && !values["iid"].toUInt() ? RequestFormValues::mapOf(database, stored) : values;
    auto shown = RequestFormValues::fromMap(map);
    if (mode == Mode::Add) {
        shown.request.uid = uid;
        shown.dateFrom = shown.dateTo = Clock::today().addDays(1).toString(RequestFormValues::dateFormat);
    } else if (mode == Mode::Edit) {
        // Whatever person the values name, the stored one is shown, in line with
        // processRequestForm(), which refuses to move a request to somebody else.
        shown.request.uid = stored.uid;
    }
    // Viewing and filing are separate rights, so a person who may open a request cannot
    // necessarily edit it.
    const bool allowed = mode == Mode::View ? mayOpenRequestForm(shown.request.uid) : mayFileRequest(shown.request.uid);
    if (!allowed || (mode == Mode::Edit && !mayFileRequest(stored.uid)))
        return htmlRefusal(403, tr("Na zobrazenie stránky nemáte oprávnenia!"));
    // Follows the permission test, so a user without the right gets the general refusal and not
    // the news that the request is closed.
    if (mode == Mode::Edit && !mayChangeRequest(stored))
        return htmlRefusal(403, tr("Žiadanka je už uzavretá"));

    const QString title = titleOf(mode);
    setPageData(PagePart::Description, mode == Mode::Add ? title : QString("%1 #%2").arg(title, requestNumber(first)));
    addScriptFile("requestformflow.js");
    Markup column = columnStart + htmlFormHeading(title);
    if (mode != Mode::Add) {
        // The same right decides in readPostedRequest() whether a posted status counts, so the
        // select is open just when its value would be used.
        const bool disabled = mode == Mode::View || !maySetRequestStatus();
        column += htmlRequestRow(tr("Stav"), htmlRequestStatusSelect(shown.request.status, disabled, false));
    }
    column += htmlRequestFields(shown, mode == Mode::View, mode == Mode::Edit);
    if (mode != Mode::View)
        return htmlEditableRequest(column, rid, map);
    // A new request has no closure to show. The admin's name is looked up only for a nonzero aid.
    if (shown.request.status != RequestStatus::New)
        column += htmlClosure(shown.request, shown.request.aid ? dbGetAdmin(shown.request.aid).getName() : QString());
    return column + "</div>"_html;
}

/// Closes the column with its buttons, and makes a form of it.
Markup WebWorker::htmlEditableRequest(const Markup &column, uint rid, const QVariantMap &values)
{
    const QString listUrl = urlPrefix + "/tovik/requests";
    // The address lands inside a script and not in an attribute, so it is written by
    // scriptString().
    appendPageDataStr(PagePart::Scripts,
                      fillHtml("<script>$(function () { editRequestForm(%1); });</script>\n", scriptString(listUrl)));
    // The column comes in without its closing tag, so the buttons still fall inside it; the last
    // line then closes column and form.
    return htmlFormHead(urlPrefix + '/' + requestPath, listUrl, rid, values) + column
           + htmlRequestButtons(listUrl, tr("Zrušiť"), "btn-primary", rid ? tr("Uložiť") : tr("Vytvoriť"))
           + "</div></form>"_html;
}

/// A request that exists keeps its person.
Markup WebWorker::htmlRequestFields(const RequestFormValues &values, bool readOnly, bool personFixed)
{
    const RequestRecord &rec = values.request;
    // Without a select the person is posted by this hidden field. An admin gets the select
    // instead, except in an edit, where the select is locked and the hidden field stays beside it
    // to carry the person.
    Markup rows = htmlHiddenField("uid", rec.uid);
    if (loginData.isAdmin) {
        const Markup people = htmlPeopleSelect(rec.uid, readOnly || personFixed, true);
        rows = htmlRequestRow(tr("Zamestnanec"), personFixed && !readOnly ? people + rows : people);
    }

    // Filled in by htmlSelectInters(). If it is still negative, the request's type was not among
    // the choices.
    int largestSegment = -1;
    Markup inters = htmlSelectInters(rec.iid, true, readOnly, &largestSegment, "allowTimeSegment", rec.uid);
    // A request shows the type and the segment that it has, even when they can no longer be requested.
    if (readOnly) {
        if (largestSegment < 0)
            inters = htmlFormerInter(rec.iid, dbGetInter(rec.iid));
        // Widens the choice to the segment on record: if the type now allows 0 and the request has
        // 2, the select goes up to 2.
        largestSegment = qMax(largestSegment, int(rec.segment()));
    }
    rows += htmlRequestRow(tr("Prerušenie"), fillHtml(R"(<div id="inters-container">%1</div>)", inters));
    rows += htmlRequestRow(tr("Časový úsek"),
                           htmlSelectRequestSegment(largestSegment, "seeTimeSegment", int(rec.segment()), readOnly));

    // selectedShift() below loads a group through this shared connection, so it must be set before
    // that call.
    DBHelper::database = database;
    rows += htmlSegments(values, htmlShiftsOfDay(rec.uid, values.dateFrom, selectedShift(rec), readOnly),
                         htmlSelectShiftsHalfs(rec.shiftHalf(), readOnly), readOnly);
    const Markup attributes = fillHtml(R"( title="%1"%2)", tr("Dôvod žiadosti - text sa odošle nadriadenému"),
                                       attributeIf(readOnly, "readonly"));
    return rows + htmlRequestRow(tr("Text žiadosti"), htmlRequestTextarea("reason", rec.reason, attributes));
}
