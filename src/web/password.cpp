/*
 * Changes the password of whoever is logged in, employee or administrator. serveUser() calls
 * processPasswordForm() for any path, before the page is chosen, so a refused form goes on to
 * routePassword(), which draws it again. The check and the write both branch on loginData.isAdmin
 * and have to address the same row.
 */
#include "httprequest.h"
#include "sql.h"
#include "webworker.h"

namespace {

enum PasswordCheck { CheckFailed = -1, WrongPassword = 0, RightPassword = 1 };

} // namespace

DirectAnswer WebWorker::routePassword(HttpRequest &)
{
    setPageData(PagePart::Title, tr("Zmena hesla"));
    setPageData(PagePart::Body, htmlChangePassForm());
    return std::nullopt;
}

/// Redirects to the home page once the current password is confirmed.
DirectAnswer WebWorker::processPasswordForm(const HttpRequest &request)
{
    // The hidden field of htmlChangePassForm() marks the form; other requests pass through here
    // untouched.
    if (!request.posts("changePass"))
        return std::nullopt;

    const QString oldPass = request.field("oldPass");
    const QString newPass = request.field("newPass");
    const QString repeated = request.field("newPass2");
    // Only an employee may be let off the current password; an administrator has to type it.
    const bool withoutPass = !loginData.isAdmin && loginWithoutPass();
    const auto refuse = [this](const QString &reason) {
        setMessage(reason, Message::Error);
        return std::nullopt;
    };

    // The login strips a password as it always has, so that one set before still works; a new one is stored as typed.
    if (refuseBrackets({"newPass", "newPass2"}))
        return std::nullopt;
    if ((oldPass.isEmpty() && !withoutPass) || newPass.isEmpty() || repeated.isEmpty())
        return refuse(tr("Všetky 3 údaje sú povinné!"));
    if (newPass != repeated)
        return refuse(tr("Nové heslá sa nezhodujú!"));
    // Compared with RightPassword, not taken as a truth value: CheckFailed is -1 and would count
    // as true.
    if (const qint8 check = dbCheckPass(oldPass, withoutPass); check != RightPassword)
        return refuse(check == WrongPassword ? tr("Staré heslo nieje správne!") : tr("Heslo sa nepodarilo overiť!"));

    // Other logins are touched only after a row has changed; a failed write leaves them as they
    // are.
    if (dbChangePass(newPass)) {
        tokens.removeOthers(loginToken);
        setMessage(tr("Heslo bolo úspešne zmenené, pri nasledujúcom prihlásení použite nové heslo"), Message::Done);
    } else {
        setMessage(tr("Heslo nebolo zmenené!"), Message::Warning);
    }
    return httpRedirect("/tovik");
}

qint8 WebWorker::dbCheckPass(const QString &password, bool withoutPass) const
{
    trace(1, "WebWorker::dbCheckPass( *****,  %s )", withoutPass ? "true" : "false");
    const Sql sql(database, "WebWorker::dbCheckPass() SQl ERROR:");
    QVariant matches;
    // For an administrator, uid is the person in view, so his own row is found by loginData.id.
    if (loginData.isAdmin) {
        matches = sql.value("SELECT COUNT(*) FROM admins WHERE status > 0 AND aid = ? AND pass = PASSWORD(?)",
                            loginData.id, password);
    } else if (withoutPass && password.isEmpty()) {
        // NULL and an empty string both stand for no password. A typed password takes the branch
        // below even when withoutPass is set, and has to match.
        matches = sql.value("SELECT COUNT(*) FROM people WHERE uid = ? AND (authstr IS NULL OR authstr = '')", uid);
    } else {
        matches = sql.value("SELECT COUNT(*) FROM people WHERE uid = ? AND authstr = PASSWORD(?)", uid, password);
    }
    // COUNT(*) gives a row even when nothing matches, so a missing value means that the query
    // failed.
    if (!matches.isValid())
        return CheckFailed;
    return matches.toBool() ? RightPassword : WrongPassword;
}

bool WebWorker::dbChangePass(const QString &password)
{
    trace(1, "WebWorker::dbChangePass(*****)");
    const Sql sql(database, "WebWorker::dbChangePass() SQl ERROR:");
    if (loginData.isAdmin) {
        // Not by login, which is no key: the database takes "Jan" and "Ján" for the same.
        return sql.exec("UPDATE admins SET pass = PASSWORD(?) WHERE status > 0 AND aid = ?", password, loginData.id)
            .changedRows();
    }
    return sql.exec("UPDATE people SET authstr = PASSWORD(?) WHERE uid = ?", password, uid).changedRows();
}

Markup WebWorker::htmlChangePassForm() const
{
    // processPasswordForm() reads the fields by these names, so they have to change together.
    const std::pair<const char *, QString> fields[] = {
        {"oldPass", tr("Aktuálne heslo")},
        {"newPass", tr("Nové heslo")},
        {"newPass2", tr("Zopakovať heslo")},
    };
    Markup rows;
    for (const auto &[name, label] : fields) {
        rows += fillHtml(R"(    <div class="row"><div class="col-md-12 form-group">)"
                         R"(      <input class="form-control" placeholder="%1" type="password" name="%2">)"
                         "\n    </div></div>\n",
                         label, name);
    }
    // urlPrefix keeps the post on the tenant's path, as in "/zir/acme/tovik/password".
    return fillHtml(
        R"(<div class="col-md-4 col-sm-12 col-form">%1
<form name="pass" action="%2/tovik/password" method="post">
%3    <div class="row"></div>
    <input type="hidden" name="changePass" value="ok">    <div class="row"><div class="col-md-12 form-group">      <button class="btn btn-primary pull-right" type="submit" name="apply">%4</button>
    </div></div>
</form></div>
)",
        htmlFormHeading(tr("Zmena hesla")), urlPrefix, rows, tr("Potvrdiť"));
}
