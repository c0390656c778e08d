#include "combomodelgroups.h"
#include "planmodel.h"
#include "plantable.h"
#include "sql.h"
#include "tovik.h"
#include "utf8text.h"
#include "webworker.h"

#include <memory>

bool WebWorker::maySeePlan() const
{
    return loginData.isAdmin
           && (curAdmin.isSupervisor() || (curAdmin.checkPerm(PermAttendance) && curAdmin.status != 0));
}

bool WebWorker::mayUsePlanToolbar() const
{
    return maySeePlan() && (curAdmin.isSupervisor() || curAdmin.status >= LoginInfo::editorStatus);
}

bool WebWorker::mayEditPlan() const
{
    return maySeePlan() && curAdmin.status >= LoginInfo::editorStatus;
}

void WebWorker::reportMissingPlanRight()
{
    setMessage(tr("Na zobrazenie stránky nemáte dostatočné oprávnenia"), Message::Error);
}

DirectAnswer WebWorker::routePlan(HttpRequest &)
{
    monthsRead = generateMonths();
    setPageData(PagePart::Title, tr("Plán dochádzky"));
    setPageData(PagePart::Description, months.value(curMonthIdx));
    if (monthsRead)
        setPlanPage();
    else
        setPageData(PagePart::Body, htmlDatabaseFailure());
    addScriptFile("plan.js");
    return std::nullopt;
}

void WebWorker::setPlanPage()
{
    trace(1, "WebWorker::setPlanPage()");
    if (!maySeePlan()) {
        reportMissingPlanRight();
        setPageData(PagePart::Body, htmlErrorPage(403));
        return;
    }

    // The grid of a large firm takes megabytes, which go straight into UTF-8; and its cells go with the model, before
    // the page is put together around them. The filter's groups and the toolbar's shifts are watched too: a toolbar
    // that could not read them would offer none.
    const SqlWatch watch;
    std::unique_ptr<PlanModel> model = refreshedPlanModel();
    if (mayEditPlan())
        appendPageDataStr(PagePart::Closure, htmlPlanEditTools());
    const Markup toolbar = htmlPlanToolbar();
    const Markup head = fillHtml(
        R"(<div class="row filter"><div class="col-md-6 col-sm12">%1</div><div class="col-md-6 col-sm-12">%2</div></div>
<div class="row fadeIn animated">
<div class="table-container">)",
        htmlPlanFilterForm(), toolbar);
    if (watch.sawFailure()) {
        setPageData(PagePart::Closure, Markup());
        setPageData(PagePart::Body, htmlDatabaseFailure());
        return;
    }
    const Markup tail = fillHtml(R"(</div></div>
<div class="row"><div>&nbsp;</div>%1</div>
<div class="col-xs-12 text-right"><a href="%2/tovik/plan" class="btn btn-default btn-sm" title="%3">
<i class="fa fa-refresh "></i></a></div>

)",
                                 htmlColorLegend(model->getColors().values()), urlPrefix, tr("Obnoviť"));
    QByteArray body;
    Utf8::append(body, head.toString());
    appendPlanTable(body, *model, groupId == 0);
    model.reset();
    Utf8::append(body, tail.toString());
    setPageBody(std::move(body));
}

/// The grid of the chosen month and group, of the administrator's people.
std::unique_ptr<PlanModel> WebWorker::refreshedPlanModel()
{
    const QDate first = chosenMonth();
    trace(2, "WebWorker::setPlanPage() Date: %s", qUtf8Printable(first.toString()));
    auto model = std::make_unique<PlanModel>(this);
    model->setRestrictedAid(curAdmin.aid);
    model->dateFrom = uint(TOVIK::midnightFromDate(first));
    model->dateTo = uint(TOVIK::midnightFromDate(first.addMonths(1)));
    model->setGroupID(groupId);
    model->setDB(database);
    model->setUseGroupsPlan(groupsPlanEnabled);
    model->setRequestsEnabled(true);
    model->refresh();
    return model;
}

Markup WebWorker::htmlPlanFilterForm()
{
    ComboModelGroups groups(this);
    groups.setShowAll(true);
    groups.setDB(database);
    groups.refresh();

    appendPageDataStr(PagePart::Scripts, R"(<script>
jQuery(function ($) {
    $('#groupSel, #monthSel').change(function () { $('#planfilterform').submit(); });
    $('#planFilterBut').hide();
});
</script>
)"_html);
    return fillHtml(R"(<form id="planfilterform" name="planfilter" action="%1/tovik/plan" method="post">
<div class="row"><div class="col-xs-12">
    <select title="%2" name="monthIdx" id="monthSel">
%3    </select>&nbsp;&nbsp;&nbsp;
    <select title="%4" name="groupId" id="groupSel">
%5    </select>&nbsp;&nbsp;&nbsp;
    <button type="submit" id="planFilterBut" name="apply" class="btn btn-sm btn-info">%6</button>
</div></div></form>
)",
                    urlPrefix, tr("Mesiac"), htmlMonthOptions(), tr("Skupina"), htmlOptions(groups, "gid", groupId),
                    tr("Potvrdiť"));
}

Markup WebWorker::htmlColorLegend(const QList<ColorInfo> &entries) const
{
    trace(1, "WebWorker::htmlColorLegend(%d)", entries.size());
    QVector<QPair<QString, QString>> items;
    for (const ColorInfo &entry : entries)
        items.append({entry.text, entry.color.name()});
    return htmlLegend(items);
}
