#include "dbfailure.h"
#include "dbmanager.h"
#include "httprequest.h"
#include "sql.h"
#include "tovik.h"
#include "tovikdbsettings.h"
#include "webworker.h"

#include <QDebug>
#include <QScopeGuard>

namespace {

void traceRequest(int debugLevel, const HttpRequest &request)
{
    if (debugLevel < 2)
        return;
    qDebug() << "PATH:" << request.path;
    qDebug() << "pathParts:" << request.pathParts;
    qDebug() << "Cookies:";
    const QVariantMap cookies = withoutSecrets(request.cookieMap);
    for (auto cookie = cookies.begin(); cookie != cookies.end(); ++cookie)
        qDebug() << cookie.key() << "=" << cookie.value().toString();

    if (debugLevel < 3)
        return;
    QVariantMap headers;
    for (auto header = request.headerMap.begin(); header != request.headerMap.end(); ++header)
        headers.insert(header.key(), header.value());
    qDebug() << "headerMap:" << withoutSecrets(headers);
}

/// Any method but those that only read, since a form is handled whatever its method; and the phone's deletion of an
/// entrance, which is a link, and the logout.
bool writes(const HttpRequest &request)
{
    const bool reads = request.method == QLatin1String("GET") || request.method == QLatin1String("HEAD");
    const bool phoneDeletion = request.section() == QLatin1String("attendance")
                               && request.part(2) == QLatin1String("write") && request.part(3) == QLatin1String("del");
    return !reads || phoneDeletion || request.isRoute("logout");
}

} // namespace

QByteArray WebWorker::buildResponse(const QString &method, const QUrl &url, const QStringList &headers,
                                    const QByteArray &body)
{
    if (debugLevel == 1)
        qDebug("WebWorker::buildResponse()");
    else if (debugLevel > 1)
        qDebug() << "WebWorker::buildResponse(" << method << url << headers.size() << body.size() << ")";

    if (const QString path = url.path(QUrl::FullyDecoded); isFile(path))
        return getFileHtml(path);

    HttpRequest request(method, url, headers, body);
    traceRequest(debugLevel, request);
    beginRequest();

    const Translator::InForce language(translator);
    const auto finish = qScopeGuard([this] {
        suspendLogin();
        if (dbOpened)
            dbClose();
    });
    return serve(request);
}

/// The way of every request that is not for a file.
QByteArray WebWorker::serve(HttpRequest &request)
{
    resetPageData();
    resetGlobalVariables();
    requestUrl = request.url;
    bracketedFields = request.bracketedFields;
    browserLng = request.browserLanguage();
    TOVIK::timeSecondPrecision = request.cookie("cbOptSec") == "on";
    chooseLanguage(request);
    if (request.formTooLarge)
        return refuseRequest(413, "Payload Too Large", tr("Formulár má priveľa polí, a preto nebol spracovaný."));

    if (const DirectAnswer notFound = selectDatabase(request))
        return *notFound;
    resumeLogin(request.cookie("token"));
    chooseLanguage(request); // now with the login's own
    if (writes(request) && request.comesFromElsewhere()) {
        // The cookie goes with a form or a link that another site's page sends; the browser says where it came from.
        return refuseRequest(403, "Forbidden",
                             tr("Požiadavka prišla z inej stránky, a preto nebola vykonaná. "
                                "Otvorte túto stránku priamo a skúste to znova."));
    }

    dbOpen();
    if (database.isOpen()) {
        dbSetTerminal();
        if (const DirectAnswer loggedIn = processLogin(request))
            return *loggedIn;
    }

    if (!loginData.isValid()) {
        showLoginPage(request);
        // Nobody can log in until the database is back, and a proxy or a monitor should know it.
        if (databaseFailed(database))
            return renderPage(unavailable, unavailablePhrase);
    } else if (const DirectAnswer answer = serveUser(request)) {
        explainBusyDatabase();
        return *answer;
    } else if (databaseFailed(database)) {
        return renderDatabaseFailure(); // lost on the way, so that what the page shows is not to be trusted
    }
    explainBusyDatabase();
    return renderPage(statusCode, statusText);
}

/// A write that waited for another's lock has written nothing, and may well succeed at once when it is tried again.
void WebWorker::explainBusyDatabase()
{
    if (requestAnswer() == DbFailure::Answer::Busy)
        setMessage(tr("Záznam práve mení niekto iný, a preto sa nič nezmenilo. Skúste to, prosím, znova."),
                   Message::Warning);
}

/// An answer that does nothing else.
QByteArray WebWorker::refuseRequest(quint16 code, const QString &phrase, const QString &reason)
{
    qWarning("WebWorker - refused with %u %s: '%s'", code, qUtf8Printable(phrase),
             qUtf8Printable(requestUrl.path().left(100)));
    setPageData(PagePart::Title, tr("Chyba %1").arg(code));
    setPageData(PagePart::Body, htmlRefusal(code, reason));
    return renderPage(code, phrase);
}

/// Finds the tenant in the path or else in the login token, and connects to its database. A tenant that the info
/// database does not list is not found; one that it could not be asked about, or whose database fails, may well exist.
DirectAnswer WebWorker::selectDatabase(HttpRequest &request)
{
    urlPrefix.clear();
    schemaToken.clear();
    const auto unknownTenant = [this] {
        setMessage("Database schema not found!", Message::Error);
        return renderErrorPage(404, "Not found");
    };

    QString schema; // of the tenant that the request names
    if (request.pathParts.size() >= 2 && request.part(0) == tenantPathName) {
        const std::optional<DBManager::Tenant> tenant =
            dbManager ? dbManager->findTenantBySchemaName(QString("%1_%2").arg(tenantPathName, request.part(1)))
                      : DBManager::Tenant();
        if (!tenant)
            return renderDatabaseFailure();
        if (tenant->token.isEmpty())
            return unknownTenant();
        schemaToken = tenant->token;
        schema = tenant->schema;
        urlPrefix = '/' + tenantPathName + '/' + queryValue(request.part(1));
        request.pathParts = request.pathParts.mid(2);
    } else if (const QString token = request.cookie("token"); const auto login = tokens.find(token)) {
        schemaToken = TokenTable::tenantOf(token);
        schema = login->schema;
    }
    requestPath = queryValue(request.pathParts.join('/'));

    if (!schemaToken.isEmpty()) {
        switch (dbManager ? switchToTenant(schema) : DBManager::TenantConnection::Unknown) {
        case DBManager::TenantConnection::Connected:
            break;
        case DBManager::TenantConnection::Unknown:
            return unknownTenant();
        case DBManager::TenantConnection::Failed:
            return renderDatabaseFailure();
        }
        // Reached through the login token alone, the pages keep the tenant's own path.
        if (urlPrefix.isEmpty())
            urlPrefix = tenantPrefix(database.databaseName());
        return std::nullopt;
    }
    if (dbManager ? mainDbMode && !dbManager->isInfoDB() : database.isValid())
        return std::nullopt;
    setMessage(fillHtml(tr("Požadovaná stránka '%1' nebola nájdená!"), request.path), Message::Error);
    return renderErrorPage(404, {});
}

/// "/zir/acme" for the database "zir_acme".
QString WebWorker::tenantPrefix(const QString &schemaName) const
{
    const QString start = tenantPathName + '_';
    return schemaName.startsWith(start) ? '/' + tenantPathName + '/' + queryValue(schemaName.mid(start.size()))
                                        : QString();
}

DirectAnswer WebWorker::serveUser(HttpRequest &request)
{
    if (request.isRoute("logout"))
        return endLogin();
    if (databaseFailed(database))
        return renderDatabaseFailure();
    if (!loginData.isAdmin) {
        if (DirectAnswer ended = checkCurrentEmployment())
            return ended;
    }

    groupsPlanEnabled = settings->variableGet("groupsPlanEnabled", false).toBool();
    applyChoices(request);
    if (loginData.isAdmin) {
        if (DirectAnswer refused = loadAdministrator())
            return refused;
    }
    if (DirectAnswer changed = processPasswordForm(request))
        return changed;
    if (!loadPersonInView())
        return renderDatabaseFailure();

    dispatchForm(request);
    reportMissingLanguage();
    buildMenuLinks(request.pathParts);
    if (DirectAnswer answer = route(request))
        return answer;
    addNavigation();
    return std::nullopt;
}

/// Takes the person, month and group that the user has chosen from the post, or else from the cookie that keeps them.
void WebWorker::applyChoices(const HttpRequest &request)
{
    const auto apply = [&](const char *name, const char *traceName, auto &choice) {
        using Number = std::remove_reference_t<decltype(choice)>;
        const bool posted = request.posts(name);
        if (!posted && !request.cookieMap.contains(name))
            return;
        const QString text = posted ? request.field(name) : request.cookie(name);
        choice = std::is_signed_v<Number> ? Number(text.toInt()) : Number(text.toUInt());
        if (posted)
            setCookie(name, choice);
        trace(1, "%s from %s: %lld", traceName, posted ? "POST" : "COOKIE", qlonglong(choice));
    };

    if (loginData.isAdmin)
        apply("personUid", "UID", uid);
    apply("monthIdx", "curMonthIdx", curMonthIdx);
    apply("groupId", "groupId", groupId);
}

/// False when the person could not be read: an empty record would be taken for nobody, or for anybody.
bool WebWorker::loadPersonInView()
{
    monthsRead = generateMonths();
    month = TOVIK::monthFromDate(chosenMonth());

    constexpr uint earliestMonth = 200001;
    const SqlWatch watch;
    personMap = dbGetPerson(uid, month < earliestMonth ? 0 : month);
    return !watch.sawFailure();
}
