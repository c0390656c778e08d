/*
 * Shows one request read-only, together with the links to what may still be done with it.
 * htmlRequestDetail() loads the record, checks the reader's right and passes the values to
 * htmlRequestForm(), adding the links from htmlActions() while the request is decidable. The links
 * merely lead to other pages, which check permissions again.
 */
#include "clock.h"
#include "requestformvalues.h"
#include "requestmarkup.h"
#include "sql.h"
#include "webworker.h"

namespace {

/// The links that edit and close a request, as far as its status and the user allow them.
Markup htmlActions(const RequestRecord &rec, const QString &requestUrl, bool isAdmin)
{
    // The action becomes the last part of the address: "edit" for request 12 leads to
    // ".../tovik/requests/12/edit", which modeOf() reads as an edit.
    const auto link = [&](const char *style, const char *action, const QString &text) {
        return fillHtml(
            R"(<div class="form-group"><a class="fullWidth btn btn-%1" role="button" href="%2/%3">%4</a></div>)", style,
            requestUrl, action, text);
    };
    Markup options = htmlFormHeading(WebWorker::tr("Možnosti"));
    if (rec.status == RequestStatus::New) {
        options += link("primary", "edit", WebWorker::tr("Upraviť"));
        options += fillHtml(R"(<div class="form-group"><div class="divider"><br /></div></div>)"
                            R"(<div class="alLeft"><label>%1:</label></div>)",
                            WebWorker::tr("Uzavrieť"));
        if (isAdmin)
            options += link("success", "a", WebWorker::tr("Potvrdiť", "žiadanku"))
                       + link("warning", "d", WebWorker::tr("Zamietnuť"));
    }
    // Stands outside the test for a new request, so other decidable ones can be cancelled too.
    // Anyone but an admin must do it before the start: at the very second of `from` the link is
    // gone.
    if (isAdmin || Clock::seconds() < rec.from)
        options += link("default", "s", WebWorker::tr("Stornovať"));
    return options;
}

} // namespace

Markup WebWorker::htmlRequestDetail(uint rid)
{
    trace(1, "WebWorker::htmlRequestsDetail(%u)", rid);
    // Created ahead of the query, to tell a database failure from a request that does not exist.
    const SqlWatch watch;
    const auto rec = RequestRecord::fromVariantHash(dbGetRequest(rid));
    if (!rec.rid && watch.sawFailure())
        return htmlDatabaseFailure();
    if (!rec.rid)
        return htmlRequestNotFound(tr("Požadovaná stránka nebola nájdená"));
    if (!mayReadRequest(rec.uid))
        return htmlRefusal(403, tr("Na zobrazenie stránky nemáte dostatočné oprávnenia"));

    const QString id = QString::number(rid);
    const QString listUrl = urlPrefix + "/tovik/requests";
    // The empty second argument selects the form's view mode, which reads no record itself and
    // relies on the values passed in here.
    return fillHtml(R"(<div class="row request-detail">%1
<div class="col-md-3 col-sm-4 col-xs-6"><div class="col-form alCenter" role="group">%2</div></div></div>
<div class="divider">&nbsp;</div><div class="row">)"
                    R"(<div class="col-md-6 col-xs-12"><a href="%3" class="btn btn-primary">&larr; %4</a></div></div>)",
                    htmlRequestForm(id, {}, RequestFormValues::mapOf(database, rec)),
                    rec.isDecidable() ? htmlActions(rec, listUrl + '/' + id, loginData.isAdmin) : Markup(), listUrl,
                    tr("Zoznam žiadaniek"));
}

Markup WebWorker::htmlRequestNotFound(const QString &reason)
{
    setPageData(PagePart::Description, tr("Stránka nebola nájdená!"));
    return htmlRefusal(404, reason);
}
