/*
 * Checks the rights for the attendance pages and routes their paths. routeAttendance tests the
 * right to open them before anything else; its branches then fill the title and body and return no
 * direct answer, except for the "write" path, whose answer comes from routePhone.
 */
#include "httprequest.h"
#include "webworker.h"

bool WebWorker::mayOpenAttendance() const
{
    return !loginData.isAdmin || curAdmin.checkPerm(PermAttendance);
}

/// Whether the user may change the entrances and interruptions of the person in view, on days that are not locked.
bool WebWorker::mayEditAttendance() const
{
    // A supervisor needs neither the editor status nor the check on the person in view; other
    // admins need both.
    return loginData.isAdmin && mayOpenAttendance()
           && (curAdmin.isSupervisor()
               || (curAdmin.status >= LoginInfo::editorStatus
                   && checkCurAdminUid(personMap.value("uid").toUInt(), false)));
}

bool WebWorker::maySeePresentPeople() const
{
    return loginData.isAdmin && (curAdmin.isSupervisor() || curAdmin.checkPerm(PermPresentPeople));
}

DirectAnswer WebWorker::routeAttendance(HttpRequest &request)
{
    if (!mayOpenAttendance()) {
        setPageData(PagePart::Title, tr("Prístup odmietnutý"));
        setPageData(PagePart::Body, htmlAccessDenied());
    } else if (request.part(2) == "detail" && request.pathParts.size() > 3) {
        // "detail" without a day after it falls through to the monthly overview.
        routeDayDetail(request);
    } else if (request.part(2) == "write") {
        return routePhone(request);
    } else {
        setPageData(PagePart::Title, tr("Mesačný prehľad dochádzky"));
        setPageData(PagePart::Body, htmlOverviewPage(request.pathParts.last() == "pdf"));
    }
    return std::nullopt;
}

/// "attendance/detail/<day>" and the paths below it.
void WebWorker::routeDayDetail(const HttpRequest &request)
{
    // The forms go first, and the detail page is built only when none of them took the request.
    if (routeDayForm(request))
        return;
    setPageData(PagePart::Title, tr("Detail dňa"));
    setPageData(PagePart::Body, htmlDetailPage(request.part(3).toUInt()));
}
