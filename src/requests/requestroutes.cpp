/*
 * Routes the request pages and holds the rules on who may do what with a request. A posted form is
 * processed first; then the path selects either a fragment that is returned at once or a page
 * whose body is set before an empty answer is returned. The rules build on each other: filing
 * includes the right to open the form, and deciding includes the right to read.
 */
#include "httprequest.h"
#include "requestrecord.h"
#include "webworker.h"

DirectAnswer WebWorker::routeRequests(HttpRequest &request)
{
    setPageData(PagePart::Title, tr("Žiadanky"));
    if (request.postData.contains("formName")) {
        loadGlobalEmail();
        const QString form = request.field("formName");
        // The redirect keeps a reload from posting the form again. If processing fails, control
        // runs on and the page is built with the posted values.
        if (form == "requestForm" && processRequestForm(request.postData))
            return httpRedirect("/tovik/requests");
        // The form's own `url` replaces the path, so this must come before the parts are read
        // below.
        if (form == "requestStatForm" && processRequestStatementForm(request.postData))
            pathPartsFromUrl(request.field("url"), request.pathParts);
    }

    const QString first = request.part(2);
    const QString second = request.part(3);
    // A fourth part names the person, and without it the person in `uid` is meant. A part that is
    // no number gives 0, which maySeeRequestChoices refuses.
    if (first == "shifts" && !second.isEmpty())
        return htmlShiftsCallback(second, true, {}, false, request.part(4).isEmpty() ? uid : request.part(4).toUInt());
    if (first == "inters" && !second.isEmpty())
        return htmlIntersCallback(second.toUInt(), true);

    bool isId = false;
    // For "/tovik/requests/7/edit" the parts are "7" and "edit". The flag tells "0", which is a
    // number and can reach the detail page, from a word, which leads to the list.
    const uint rid = first.toUInt(&isId);
    if (first == "add" || (rid != 0 && second == "edit"))
        setPageData(PagePart::Body, htmlRequestForm(first, second, request.postData));
    else if (!isId)
        setPageData(PagePart::Body, htmlRequestsPage(request.postData));
    else if (allowRequestStat.contains(second.toUpper()))
        setPageData(PagePart::Body, htmlRequestStatementForm(rid, second.toUpper()));
    else
        setPageData(PagePart::Body, htmlRequestDetail(rid));
    return std::nullopt;
}

/// The person's shifts, and the interruption types with the person's balances.
bool WebWorker::maySeeRequestChoices(uint personUid) const
{
    return personUid != 0 && (loginData.isAdmin ? checkCurAdminUid(personUid, false) : personUid == uid);
}

bool WebWorker::mayOpenRequestForm(uint personUid) const
{
    // One's own uid is enough here; anybody else's needs the administrator's check. Uid 0 never
    // counts as one's own.
    return (personUid != 0 && personUid == uid) || checkCurAdminUid(personUid, true);
}

bool WebWorker::mayFileRequest(uint personUid) const
{
    // An administrator also needs at least the editor status, even for a request of their own.
    return mayOpenRequestForm(personUid) && (!loginData.isAdmin || curAdmin.status >= LoginInfo::editorStatus);
}

/// What was decided stays as it was decided.
bool WebWorker::mayChangeRequest(const RequestRecord &stored) const
{
    // Once a request has left the state New, only the administrator with the login "system" can
    // change it.
    return stored.status == RequestStatus::New || maySetRequestStatus();
}

bool WebWorker::maySetRequestStatus() const
{
    return loginData.isAdmin && curAdmin.login.toLower() == QLatin1String("system");
}

bool WebWorker::mayReadRequest(uint personUid) const
{
    return loginData.isAdmin ? checkCurAdminUid(personUid, true) : personUid == uid;
}

bool WebWorker::mayDecideRequest(uint personUid, QChar decision) const
{
    // A person can do no more than cancel their own request; the other decisions are left to
    // administrators.
    return mayReadRequest(personUid) && (loginData.isAdmin || decision == RequestStatus::Cancelled);
}
