#include "installation.h"
#include "templatefill.h"
#include "utf8text.h"
#include "webworker.h"

#include <algorithm>

namespace {

Markup footerBottom()
{
    const Installation &installation = Installation::current();
    return fillHtml(R"(<div class="container"><div class="row"><div class="col-xs-6"><small>%1: %2</small></div>)"
                    R"(<div class="col-xs-6 text-right"><a href="%3" target="_blank" rel="noopener">%4</a></div>)"
                    "</div></div>\n",
                    WebWorker::tr("Verzia"), TOVIK_WEB_VERSION, installation.vendorUrl, installation.vendorName);
}

QString errorText(int code)
{
    switch (code) {
    case 403:
        return WebWorker::tr("Na zobrazenie stránky nemáte dostatočné oprávnenia!");
    case 404:
        return WebWorker::tr("Požadovaná stránka nebola nájdená!");
    case 503:
        return WebWorker::tr("Nepodarilo sa načítať údaje z databázy!");
    default:
        return WebWorker::tr("Nešpecifikovaná chyba!");
    }
}

/// The page in one buffer of UTF-8 of its exact size: its large body is neither copied behind the messages, nor into
/// the whole page in UTF-16, nor into a buffer of the largest size that UTF-8 may take. A body written as UTF-8 already
/// gets the rest of the page around it, in its own buffer.
QByteArray writePage(const QByteArray &head, const QString &text, const std::map<QString, Html> &values,
                     const Markup &messages, const Markup &body, QByteArray written)
{
    int bodyAt = -1;
    const QVector<QStringView> pieces = filledPieces(text, [&](const QString &token, auto &pieces) {
        if (token == "main-content") {
            pieces << messages.toString();
            bodyAt = pieces.size();
            pieces << body.toString();
            return true;
        }
        const auto value = values.find(token);
        if (value == values.end())
            return false;
        pieces += value->second.markup().toString();
        return true;
    });
    if (written.isEmpty() || bodyAt < 0)
        return Utf8::joined(head, pieces);
    return Utf8::around(head, pieces.mid(0, bodyAt), std::move(written), pieces.mid(bodyAt + 1));
}

} // namespace

QByteArray WebWorker::responseHead(int code, const QString &phrase) const
{
    QString head = QString("HTTP/1.1 %1 %2\r\n").arg(QString::number(code), phrase);
    for (auto header = rawHeaders.begin(); header != rawHeaders.end(); ++header)
        head += QString("%1: %2\r\n").arg(header.key(), header.value().toString());
    return (head + "\r\n").toUtf8();
}

QByteArray WebWorker::renderPage(const quint16 &code, const QString &phrase)
{
    const QString reason = phrase.isEmpty() ? httpStatusString(qint16(code)) : phrase;
    trace(2, "WebWorker::renderPage(%u, %s)", code, qUtf8Printable(reason));
    trace(2, "WebWorker::renderPage() - RAW HEADERS:");
    for (auto header = rawHeaders.cbegin(); debugLevel > 1 && header != rawHeaders.cend(); ++header) {
        const QString value = header.value().toString();
        trace(2, "%s: %s", qUtf8Printable(header.key()), value.startsWith("token=") ? "*****" : qUtf8Printable(value));
    }

    // A page that reports an error says which, as its status does.
    if (code >= 400 && !keepsTitle)
        setPageData(PagePart::Title, tr("Chyba %1").arg(code));
    const Markup title = pageData.value(PagePart::Title);
    const std::map<QString, Html> values{
        {"language", curLng.toLower()},
        {"title", pageData.contains(PagePart::Title) ? fillHtml("Tovik Web - %1", title) : "Tovik Web"_html},
        {"meta-description", ""},
        {"head", pageData.value(PagePart::Head)
                     + "\n<link rel=\"stylesheet\" href=\"/tovik/files/style.css\" media=\"all\">\n"_html},
        {"page-description", pageData.value(PagePart::Description)},
        {"navbar-top", pageData.value(PagePart::Header)},
        {"main-header", fillHtml("<a class=\"navbar-brand\" href=\"%1/tovik\">Tovik Web</a>\n\n", urlPrefix)},
        {"main-nav", pageData.value(PagePart::MainNav)},
        {"page-title", title},
        {"tpl-path", "/tovik/tpl/" + tplName},
        {"footer-top", pageData.value(PagePart::FooterTop)},
        {"footer-main", pageData.value(PagePart::Footer)},
        {"footer-bottom", footerBottom()},
        {"closure", pageData.value(PagePart::Closure)},
        {"scripts", pageData.value(PagePart::Scripts)},
    };
    const Markup messages = getStatusMessages();
    QByteArray written = std::exchange(pageBody, {});
    const Markup body = written.isEmpty() ? pageData.value(PagePart::Body, htmlDefaultPage()) : Markup();
    pageData.clear();

    return writePage(responseHead(code, reason), tplTextFileContent("page.html"), values, messages, body,
                     std::move(written));
}

QByteArray WebWorker::renderErrorPage(const quint16 &code, const QString &phrase)
{
    trace(code > 200 ? 1 : 2, "WebWorker::renderErrorPage(%u, %s)", code, qUtf8Printable(phrase));
    resetPageData();
    setPageData(PagePart::Title, tr("Chyba %1").arg(code));
    setPageData(PagePart::Body, htmlRefusal(code, errorText(code)));
    return renderPage(code, phrase);
}

/// The page of a user whose rights cannot be read. The login stays, and works again as soon as the database does. Its
/// status tells a proxy or a monitor that the site is out of order for the time being.
QByteArray WebWorker::renderDatabaseFailure()
{
    // Unless an error says it already, as the failed opening of the connection does; the news of earlier pages do not.
    const bool told = std::any_of(messages.cbegin(), messages.cend(),
                                  [](const Message &message) { return message.type == Message::Error; });
    setPageData(PagePart::Body, told ? htmlErrorPage(unavailable) : htmlRefusal(unavailable, errorText(unavailable)));
    return renderPage(unavailable, unavailablePhrase);
}

/// In place of a page whose record could not be read: the record may well exist, so it is not reported missing.
Markup WebWorker::htmlDatabaseFailure()
{
    statusCode = unavailable;
    statusText = unavailablePhrase;
    return htmlRefusal(unavailable, errorText(unavailable));
}

QByteArray WebWorker::httpRedirect(const QString &path)
{
    addRawHeader("Location", urlPrefix + path);
    return responseHead(302, "Found");
}

Markup WebWorker::htmlErrorPage(int code) const
{
    return fillHtml(R"(<div class="clearfix"><table width="400" align="center">  <tr>)"
                    R"(    <td><img src="/tovik/images/face-uncertain.png" /></td>)"
                    R"(    <td><span class="err-text">%1</span></td>  </tr></table></div>)"
                    "\n",
                    code);
}

Markup WebWorker::htmlRefusal(int code, const Html &reason)
{
    setMessage(reason, Message::Error);
    return htmlErrorPage(code);
}

Markup WebWorker::htmlAccessDenied()
{
    setPageData(PagePart::Description, tr("Neoprávnený prístup"));
    return htmlRefusal(403, tr("Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!"));
}

void WebWorker::unimplementedEntity()
{
    setPageData(PagePart::Title, tr("Stránka neexistuje!"));
    setPageData(PagePart::Description, tr("Neimplementovaná entita!"));
    setPageData(PagePart::Body, htmlErrorPage(404));
}

Markup WebWorker::htmlDefaultPage() const
{
    return fillHtml("<h2>Tovik Web is alive!</h2>\nVersion: %1\n", TOVIK_WEB_VERSION);
}

Markup WebWorker::htmlModal(const QString &id, const Html &title, const Markup &body, const Markup &footer) const
{
    return tplFill(footer.isEmpty() ? "modal-no-footer.html" : "modal.html",
                   {{"modal-id", id}, {"modal-title", title}, {"modal-body", body}, {"modal-footer", footer}});
}
