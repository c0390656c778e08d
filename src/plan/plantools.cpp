// The toolbar of the plan page, and the dialogs and forms behind its buttons. plan.js brings them to life.

#include "dbhelper.h"
#include "tovik.h"
#include "webworker.h"

namespace {

/// "Zmena 1 (06:00 - 18:00)", with the flexible parts where the shift has them.
QString shiftLabel(const ShiftRecord &shift)
{
    // Equal flexible times mean that there is no flexible part. Otherwise the label spans the
    // wider of both windows: fixed 06:00 to 14:00 with flexible 05:00 to 15:00 shows 05:00 -
    // 15:00, while a flexible start of 07:00 leaves 06:00 in place.
    const bool flexible = shift.flexi_entry != shift.flexi_leave;
    const uint begin = flexible ? qMin(shift.flexi_entry, shift.fixed_entry) : shift.fixed_entry;
    const uint end = flexible ? qMax(shift.flexi_leave, shift.fixed_leave) : shift.fixed_leave;
    return WebWorker::tr("Zmena %1 (%2 - %3)")
        .arg(QString::number(shift.shift), TOVIK::tsToTimeString(begin), TOVIK::tsToTimeString(end));
}

/// Each shift carries the ISO weekday that has it, 0 for every day, so that plan.js offers a shift only where each
/// selected day has it.
Markup shiftsDropdown(const QList<ShiftRecord> &shifts)
{
    // An item's id is the shift number alone; the weekday travels beside it. The link opens the
    // dialog that htmlPlanEditModalQuestion builds from the suffix "Shift", so the two names must
    // change together.
    Markup items;
    for (const ShiftRecord &shift : shifts) {
        items += fillHtml("    <li><a id=\"%1\" class=\"dropdown-item\" data-weekday=\"%3\" data-toggle=\"modal\" "
                          "href=\"#planEditModalShift\">%2</a></li>\n",
                          shift.shift, shiftLabel(shift), shift.dow);
    }
    return fillHtml(R"(<div class="btn-group btn-group-xs" role="group">
  <button id="dropdownShiftsBtn" type="button" class="btn dropdown-toggle btn-default" data-toggle="dropdown" disabled>%1 <span class="caret"></span></button>
  <ul id="dropdownShiftsMenu" class="dropdown-menu" aria-labelledby="dropdownShiftsBtn">
%2  </ul></div>
)",
                    WebWorker::tr("zmenu"), items);
}

Markup shiftOptions(const QList<ShiftRecord> &shifts, const GroupRecord &group)
{
    Markup options;
    bool preselected = false;
    for (const ShiftRecord &shift : shifts) {
        // At most one option is preselected: the first record of shift 1, and only in a group with
        // no more than one shift. If shift 1 has a record for Monday and another for Tuesday,
        // Monday's is marked and the flag keeps Tuesday's unmarked.
        const bool selected = !preselected && group.shifts <= 1 && shift.shift == 1;
        preselected = preselected || selected;
        options += fillHtml("<option value=\"%1\" data-weekday=\"%2\"%3>%4</option>\n", shift.shift, shift.dow,
                            attributeIf(selected, "selected"), shiftLabel(shift));
    }
    return options;
}

/// It stays disabled until a cell is selected.
Markup dialogButton(const char *dialog, const Html &label)
{
    // The dialog is named without its "#", and the name must equal the id given to htmlModal, or
    // the button opens nothing. The label is Html, so it may carry an icon.
    return fillHtml("<button type=\"button\" class=\"btn btn-default \"  data-toggle=\"modal\" data-target=\"#%1\" "
                    "disabled>%2</button>\n",
                    dialog, label);
}

Markup dialogHeading(const QString &title)
{
    return fillHtml("<h3 class=\"title-style-1 text-center\">%1<span class=\"title-under\"></span>  </h3>\n", title);
}

Markup dialogFooter(const QString &confirmation)
{
    // Both buttons close the dialog. The confirming one has the type "button", which does not
    // submit a form by itself, so the sending is left to the script.
    return fillHtml(R"(<button type="button" class="btn btn-default" data-dismiss="modal">%1</button>
<button id="submit" type="button" class="btn btn-primary" data-dismiss="modal">%2</button>
)",
                    WebWorker::tr("Zrušiť"), confirmation);
}

} // namespace

/// Shifts belong to a group, so they and the interruptions that they measure are offered only under a group filter.
Markup WebWorker::htmlPlanToolbar()
{
    // Without the right the page gets neither the toolbar nor the dialog for interruptions, which
    // is added further down.
    if (!mayUsePlanToolbar())
        return {};

    Markup buttons;
    if (groupId != 0) {
        // DBHelper works on a shared static connection, so it has to be pointed at this worker's
        // before the group is loaded.
        DBHelper::database = database;
        const GroupRecord group = DBHelper::loadGroup(groupId);
        const QList<ShiftRecord> shifts = group.shiftsInUse();
        buttons = shiftsDropdown(shifts) + dialogButton("planEntranceModal", tr("prerušenie"));
        // The dialog does not go into the returned markup but to the closing part of the page.
        // Calling this method twice for one page would add it twice.
        appendPageDataStr(PagePart::Closure, htmlPlanEntranceForm(shiftOptions(shifts, group)));
    }
    // These two buttons need no group. Their dialogs come from htmlPlanEditTools, which has to be
    // on the same page.
    buttons += dialogButton("planEditModalFreeDay", tr("voľný deň"));
    const Markup deleteButton =
        dialogButton("planEditModalDelete", fillHtml(R"(<i class="fa fa-trash"></i>&nbsp; %1)", tr("zmazať plán")));

    return fillHtml(R"(<div class="row plan-tools"><div class="col-xs-2 text-right">%1:</div><div class="col-xs-9">
<div id="planToolbar" class="btn-toolbar" role="toolbar" aria-label="Toolbar with button groups">
<div class="btn-group btn-group-xs" role="group" aria-label="First group">
%2</div>
<div class="btn-group btn-group-xs" role="group" aria-label="Second group">
%3</div>
</div></div>
<div class="col-xs-1 text-right"><a href="%4/tovik/plan" class="btn btn-default btn-xs" title="%5"><i class="fa fa-refresh "></i></a></div>
</div>
)",
                    tr("Plánovať"), buttons, deleteButton, urlPrefix, tr("Obnoviť"));
}

Markup WebWorker::htmlPlanEntranceForm(const Markup &shiftOptions) const
{
    const QString title = tr("Naplánovať prerušenie");
    // With no shifts the select is disabled. A browser neither validates nor sends a disabled
    // field, so the form would then arrive without "shift".
    const Markup shiftSelect = fillHtml("<select class=\"form-control\" name=\"shift\" required %1>\n%2</select>",
                                        shiftOptions.isEmpty() ? "disabled" : "", shiftOptions);
    // The field for the days is empty here and has to be filled before the form is sent. Both
    // forms of the page post to the same path and differ by formName.
    const Markup fields = htmlFormRow(tr("Prerušenie"), htmlSelectInters(0)) + htmlFormRow(tr("Zmena"), shiftSelect)
                          + htmlHiddenField("formName", "planEntranceForm") + htmlHiddenField("days", "")
                          + htmlHiddenField("gid", groupId);
    const Markup form =
        fillHtml("<form id=\"planEntranceForm\" name=\"planEntrance\" action=\"%1/%2\" method=\"post\">\n%3</form>\n",
                 urlPrefix, requestPath, fields);
    return htmlModal("planEntranceModal", title, dialogHeading(title) + form, dialogFooter(tr("Zapísať")));
}

Markup WebWorker::htmlPlanEditTools() const
{
    // The translated text serves as the template, so a translation must keep its %1 and its tag.
    // The span is passed as markup and is empty until the script names the chosen shift in it.
    const Markup shiftQuestion = fillHtml(tr("Naozaj si prejete v označených dňoch naplánovať zmenu </br>%1"),
                                          R"(<em><span id="planShiftTextContainer"></span></em>)"_html);
    // The three questions share one form, whose mode field is there to tell them apart.
    return htmlPlanEditForm() + htmlPlanEditModalQuestion("Shift", tr("Naplánovať zmenu"), shiftQuestion)
           + htmlPlanEditModalQuestion("FreeDay", tr("Naplánovať voľný deň"),
                                       tr("Naozaj si prejete označené dni naplánovať ako voľné"))
           + htmlPlanEditModalQuestion("Delete", tr("Zmazať plán"),
                                       tr("Naozaj si prejete zmazať plán v označených dňoch"));
}

Markup WebWorker::htmlPlanEditModalQuestion(const QString &idSuffix, const QString &title, const Html &question) const
{
    // The question mark is added here, so the texts come without one.
    const Markup body =
        dialogHeading(title) + fillHtml("<h4 class=\"question\"><strong>%1 ?</strong></h4>\n", question);
    // The suffix completes the id that the toolbar points at: "Delete" gives planEditModalDelete.
    return htmlModal("planEditModal" + idSuffix, title, body, dialogFooter(tr("Potvrdiť")));
}

Markup WebWorker::htmlPlanEditForm() const
{
    // Days, mode and shift start empty because they depend on the selection. The gid is 0 when no
    // group is filtered.
    const Markup fields = htmlHiddenField("formName", "planEditForm") + htmlHiddenField("days", "")
                          + htmlHiddenField("mode", "") + htmlHiddenField("shift", "")
                          + htmlHiddenField("gid", groupId);
    return fillHtml("<form id=\"planEditForm\" name=\"planEdit\" action=\"%1/%2\" method=\"post\">\n%3</form>\n",
                    urlPrefix, requestPath, fields);
}
