/*
 * Shows the login form, and sends a user whose employment has ended back to it. That redirect ends
 * the login, so the notice travels in a cookie that lives for one minute; the login page turns it
 * into a message and deletes it. The wanted page goes into the form's target as the query item
 * "r", where startLogin() finds it after a successful login.
 */
#include "httprequest.h"
#include "webworker.h"

namespace {

/// Carries one notice over the redirect to the login page, when there is no login left to keep a message.
constexpr char employmentEndedCookie[] = "employmentEnded";

} // namespace

void WebWorker::showLoginPage(const HttpRequest &request)
{
    reportMissingLanguage();
    if (request.cookieMap.contains(employmentEndedCookie)) {
        setMessage(tr("Mimo pracovný pomer!"), Message::Warning);
        // An age of zero makes the browser drop the cookie; otherwise the notice would come back
        // on each login page within the minute.
        setCookie(employmentEndedCookie, "", "; Max-Age=0");
    }

    // After a mistyped password, the user still wants the page that he came for.
    const QString returnPath = request.isRoute("login") ? queryItem(requestUrl, "r") : request.path;
    setPageData(PagePart::Title, tr("prihlásenie"));
    setPageData(PagePart::Description, tr("Pre vstup do dochádzkového systému sa vyžaduje prihlásenie"));
    setPageData(PagePart::Body, htmlLoginForm({}, returnPath));
}

Markup WebWorker::htmlLoginForm(const QString &login, const QString &returnPath) const
{
    const QString target = urlPrefix + "/tovik/login" + (returnPath.isEmpty() ? "" : "?r=" + queryValue(returnPath));
    return fillHtml(
        R"(<div class="col-md-4 col-sm-12 col-form">%6
<form name="login" action="%5" method="post" enctype="post">
    <div class="row"><div class="col-md-12 form-group">      <input class="form-control" placeholder="%2" type="text" name="loginID" value="%1" defaut="default">    </div></div>
    <div class="row"><div class="col-md-12 form-group">      <input class="form-control" placeholder="%3" type="password" name="loginPwd" value="">    </div></div>
    <div class="row form-group"></div>
    <div class="row"><div class="col-md-12 form-group">      <button class="btn btn-primary pull-right" type="submit" name="login">%4</button>    </div></div>    <input type="hidden" name="wasLogin" value="ok">
</form></div>
)",
        login, tr("Osobné číslo zamestnanca / e-mail správcu"), tr("Heslo"), tr("Prihlásiť"), target,
        htmlFormHeading(tr("Prihlásenie")));
}

QByteArray WebWorker::leaveEndedEmployment()
{
    // httpRedirect() writes out the headers gathered so far, so the cookie has to be set before
    // it.
    setCookie(employmentEndedCookie, 1, "; Max-Age=60");
    doLogout();
    return httpRedirect("/tovik/login");
}
