/*
 * Chooses the language of each page and handles the form for the language and the display of
 * seconds. wantedLng holds what was asked for and curLng what is loaded; they differ after a
 * failed load, which reportMissingLanguage() relies on. A submitted form updates the cookies and
 * the state in memory, and stores the language in the user's database row.
 */
#include "httprequest.h"
#include "sql.h"
#include "tovik.h"
#include "webworker.h"

#include <QDebug>

namespace {

constexpr char defaultLanguage[] = "EN";

QString postedOrCookie(const QString &name, const QVariantMap &cookies, const QVariantMap &post)
{
    // A posted value wins even when it is empty; the cookie counts when the field was not posted
    // at all.
    return post.value(name, cookies.value(name)).toString();
}

} // namespace

bool WebWorker::changeLanguageTo(const QString &code)
{
    trace(1, "WebWorker::changeLanguageTo(%s)", qUtf8Printable(code));
    // curLng changes after a successful load alone, so it keeps naming the language in force when
    // the load fails.
    if (!translator.load(code))
        return false;
    curLng = code.toUpper();
    return true;
}

/// Puts the language of the cookie in force, else the login's, else the browser's. English stands in for any other.
void WebWorker::chooseLanguage(const HttpRequest &request)
{
    // The presence of the cookie decides, not its content: an empty one leads to English below,
    // not to the language of the login or the browser.
    if (request.cookieMap.contains("lng"))
        wantedLng = request.cookie("lng").toUpper();
    else
        wantedLng = loginData.lng.isEmpty() ? browserLng : loginData.lng;
    if (wantedLng.isEmpty())
        wantedLng = defaultLanguage;

    // Nothing is loaded when the language is in force already. After a fallback wantedLng keeps
    // the refused code: if "XX" cannot be loaded, it stays "XX" while curLng becomes "EN".
    if (wantedLng != curLng && !changeLanguageTo(wantedLng))
        changeLanguageTo(defaultLanguage);
}

void WebWorker::reportMissingLanguage()
{
    if (wantedLng == curLng)
        return;
    qWarning("WebWorker::buildResponse() - change language to '%s' failed!", qUtf8Printable(wantedLng));
    // A visitor without a login gets no message; for him the failure is just logged.
    if (loginData.isValid())
        setMessage(tr("Jazyk sa nepodarilo zmeniť na %1!").arg(wantedLng), Message::Info);
}

DirectAnswer WebWorker::routeOptions(HttpRequest &request)
{
    setPageData(PagePart::Title, tr("Nastavenia"));
    setPageData(PagePart::Body, htmlOptionsForm(request.cookieMap, request.postData));
    // No direct answer: the title and the body set here are left for the page to be rendered from.
    return std::nullopt;
}

Markup WebWorker::htmlLanguageForm(const QVariantMap &cookies, const QVariantMap &post) const
{
    if (debugLevel == 1)
        qDebug("WebWorker::htmlLanguageForm()");
    else if (debugLevel > 1)
        qDebug() << "WebWorker::htmlLanguageForm() - cook:" << withoutSecrets(cookies)
                 << " dta:" << withoutSecrets(post);

    // The form shows the posted choice first, then the cookie's, then the one stored with the
    // login.
    QString chosen = postedOrCookie("lng", cookies, post);
    if (chosen.isEmpty())
        chosen = loginData.lng;

    const struct
    {
        const char *id;
        const char *code;
        QString name;
        const char *hint;
    } languages[] = {
        {"lngSk", "SK", tr("Slovenský"), "Slovak"},
        {"lngEn", "EN", tr("Anglický"), "English"},
        {"lngDe", "DE", tr("Nemecký"), "Deutsch"},
    };
    Markup rows;
    for (const auto &language : languages) {
        rows += fillHtml(R"(    <div class="row"><input type="radio" id="%1" name="lng"  value="%2" %3> %4 (%5)</div>)"
                         "\n",
                         language.id, language.code, chosen == language.code ? "checked" : "", language.name,
                         language.hint);
    }
    return fillHtml("<div class=\"col-md-3 col-sm-12 form-group\">    <label>%1:</label>\n</div>\n"
                    "<div class=\"col-md-9 col-sm-12 form-group\">%2</div>\n",
                    tr("Jazyk"), rows);
}

Markup WebWorker::htmlOptionsForm(const QVariantMap &cookies, const QVariantMap &post) const
{
    // By default the form posts to the options page. A usable "redir" replaces both the target and
    // the hidden "url" field, so the form is then sent to the page that the user came from.
    // Neither path begins with a slash, as the template puts one before them.
    QString actionPath = "tovik/options";
    QString returnPath = requestPath;
    // The page that the settings link came from, checked as the browser reads it and encoded as requestPath is.
    if (const QString origin = queryItem(requestUrl, "redir"); !origin.isEmpty() && isLocalPath('/' + origin))
        actionPath = returnPath = queryValue(origin);

    // A browser does not post a cleared checkbox, and the request's cookie is then the one from before.
    const QString seconds =
        post.contains("applyOpt") ? post["cbOptSec"].toString() : postedOrCookie("cbOptSec", cookies, post);

    return fillHtml(
        R"(<div class="col-md-4 col-sm-12 col-form">%4
<form name="options" action="%3/%7" method="post">
    <div class="row">%8</div>
    <div class="row"><div class="col-md-12"><input type="checkbox" id="cbSec" name="cbOptSec" %5>&nbsp;%1</div></div>
    <div class="row">&nbsp;</div>
    <div class="row"><div class="col-md-12 form-group"><button class="btn btn-primary pull-right" type="submit" name="applyOpt">%2</button></div></div>
    <input type="hidden" name="formName" value="optionsForm">
    <input type="hidden" name="url" value="%3/%6">
</form></div>
)",
        tr("Zobraziť sekundy"), tr("Potvrdiť"), urlPrefix, htmlFormHeading(tr("Nastavenia")),
        seconds == "on" ? "checked" : "", returnPath, actionPath, htmlLanguageForm(cookies, post));
}

bool WebWorker::processOptionsForm(const QVariantMap &post)
{
    if (debugLevel == 1)
        qDebug("WebWorker::processOptionsForm()");
    else if (debugLevel > 1)
        qDebug() << "WebWorker::processOptionsForm() - data:" << withoutSecrets(post);
    // Without the form's button among the fields nothing is changed, and false tells the caller
    // that the form was not posted.
    if (!post.contains("applyOpt"))
        return false;

    // A checkbox without a value of its own posts "on" when checked and nothing when cleared, so a
    // missing field means off.
    const bool seconds = post["cbOptSec"].toString() == "on";
    // Compared before the assignment below overwrites the old value; the messages at the end need
    // the difference.
    const bool secondsChanged = seconds != TOVIK::timeSecondPrecision;
    TOVIK::timeSecondPrecision = seconds;
    setCookie("cbOptSec", seconds ? "on" : "off");

    const QString code = post["lng"].toString().toUpper();
    // An empty code is not saved and does not count as refused, so a form without a language still
    // applies the seconds.
    const bool languageRefused = !code.isEmpty() && !dbSaveLanguage(code);
    if (languageRefused) {
        setMessage(tr("Nastavenie jazyka sa nepodarilo uložiť!"), Message::Warning);
    } else if (!code.isEmpty()) {
        // All copies of the choice change together. An old wantedLng would differ from the newly
        // loaded language and be reported as a failure.
        wantedLng = loginData.lng = code;
        setCookie("lng", code);
        // Loaded before the message is set, so that tr() words it in the new language.
        changeLanguageTo(code);
    }
    // Only what has changed is reported.
    if (!languageRefused)
        setMessage(tr("Nastavenia boli zmenené"), Message::Info);
    else if (secondsChanged)
        setMessage(tr("Zobrazenie sekúnd bolo zmenené"), Message::Info);
    return true;
}

/// An empty code stores "none"; one that names no language is refused.
bool WebWorker::dbSaveLanguage(const QString &code)
{
    trace(1, "WebWorker::dbSaveLanguage(%s)", qUtf8Printable(code));
    // A code passes when knownCode() returns it unchanged, so nothing else reaches the database.
    if (code != Translator::knownCode(code))
        return false;

    const Sql sql(database, "WebWorker::dbSaveLanguage() SQl ERROR:");
    // An administrator's row is found by the id of the login, an employee's by uid. NULLIF turns
    // an empty code into NULL.
    if (loginData.isAdmin)
        return bool(sql.exec("UPDATE admins SET lng = NULLIF(?, '') WHERE aid = ? AND status > 0", code, loginData.id));
    return bool(sql.exec("UPDATE people SET lng = NULLIF(?, '') WHERE uid = ?", code, uid));
}
