#include "webworker.h"

#include "connection.h"
#include "installation.h"
#include "tovikdbsettings.h"
#include "transaction.h"

#include <cstdarg>

namespace {

constexpr int expiredFilesIntervalMs = 60000;

const char *alertClass(Message::Type type)
{
    switch (type) {
    case Message::Info:
        return "info";
    case Message::Warning:
        return "warning";
    case Message::Error:
        return "danger";
    case Message::Done:
        return "success";
    }
    Q_UNREACHABLE();
}

} // namespace

TokenTable WebWorker::tokens;
InvalidLogins WebWorker::invalidLogins;

WebWorker::WebWorker(QObject *parent)
    : HttpPluginWorker(parent)
    , settings(std::make_unique<TovikDbSettings>(database))
    , defaultEmail(Installation::current().defaultEmail)
{
    globalEmail = defaultEmail;
    limitStatements(Installation::current().lockWaitSeconds);
    connect(&expiredFilesTimer, &QTimer::timeout, this, &WebWorker::deleteExpiredFiles);
    expiredFilesTimer.start(expiredFilesIntervalMs);
}

WebWorker::~WebWorker()
{
    releaseDatabase();
    trace(2, "WebWorker: DESTROYED");
}

void WebWorker::trace(int level, const char *format, ...) const
{
    if (debugLevel < level)
        return;
    va_list arguments;
    va_start(arguments, format);
    const QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    qDebug("%s", qUtf8Printable(text));
}

void WebWorker::resetGlobalVariables()
{
    loginToken.clear();
    loginData = {};
    curAdmin = {};
    curAdminPeople.clear();
    uid = 0;
    personMap.clear();
    curMonthIdx = -1;
    month = 0;
    statusCode = 200;
    statusText = "OK";
    keepsTitle = false;
    restoreState({});
}

void WebWorker::resetPageData()
{
    rawHeaders.clear();
    pageData.clear();
    addRawHeader("Content-Type", "text/html; charset=\"utf-8\"");
}

void WebWorker::addRawHeader(const QString &name, const QVariant &value)
{
    rawHeaders.insert(name, value.toString().remove('\r').remove('\n'));
}

void WebWorker::setCookie(const QString &name, const QVariant &value, const QString &attributes)
{
    // The newest header is written first, so in the browser an earlier value would win.
    for (const QVariant &earlier : rawHeaders.values("Set-Cookie")) {
        if (earlier.toString().startsWith(name + '='))
            rawHeaders.remove("Set-Cookie", earlier);
    }
    // Over https, the browser must not send them over plain http too. The scheme is the one that the proxy reports.
    const QString secure = requestUrl.scheme() == QLatin1String("https") ? "; Secure" : "";
    addRawHeader("Set-Cookie", QString("%1=%2; Path=/%3%4").arg(name, value.toString(), attributes, secure));
}

void WebWorker::setPageData(PagePart part, const Html &content)
{
    pageData.insert(part, content.markup());
}

void WebWorker::appendPageDataStr(PagePart part, const Markup &content)
{
    pageData[part] += content;
}

void WebWorker::addScriptFile(const QString &name)
{
    appendPageDataStr(PagePart::Scripts, fillHtml("<script src=\"/tovik/files/%1\"></script>\n", name));
}

void WebWorker::setMessage(const Html &text, Message::Type type)
{
    messages.append({type, text.markup()});
}

Markup WebWorker::getStatusMessages()
{
    Markup html;
    for (const Message &message : std::exchange(messages, {})) {
        html += fillHtml(R"(<div class="alert alert-%1 alert-dismissible" role="alert">)"
                         R"(<button type="button" class="close" data-dismiss="alert" aria-label="Close">)"
                         R"(<span aria-hidden="true">&times;</span></button>%2</div>)",
                         alertClass(message.type), message.text);
    }
    return html;
}

int WebWorker::pathPartsFromUrl(const QString &url, QStringList &parts) const
{
    if (!url.isEmpty())
        parts = withoutUrlPrefix(url).split('/', Qt::SkipEmptyParts);
    return parts.size();
}

QString WebWorker::withoutUrlPrefix(const QString &path) const
{
    return path.startsWith(urlPrefix) ? path.mid(urlPrefix.size()) : path;
}

void WebWorker::announceRecord(const QString &table, uint id, uchar flags)
{
    Transaction::afterCommit(database, [this, table, id, flags] { emit recordCreated(table, id, schemaToken, flags); });
}

bool WebWorker::validEmail(const QString &text)
{
    const int at = text.indexOf('@');
    if (text.size() <= 4 || at < 2)
        return false;
    const int dot = text.indexOf('.', at);
    return dot < 0 || text.size() - dot > 2;
}

QString WebWorker::decodePostedValue(const QByteArray &postedValue)
{
    // A NUL has no place in a stored or shown text: it is dropped, and the rest is kept.
    QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray(postedValue).replace('+', ' '));
    decoded.replace(QByteArray(1, '\0'), QByteArray());
    return QString::fromUtf8(decoded);
}

QString WebWorker::stripHtmlTags(const QByteArray &postedValue)
{
    return stripHtmlTags(decodePostedValue(postedValue));
}

bool WebWorker::refuseBrackets(const QStringList &fields)
{
    for (const QString &field : fields) {
        if (bracketedFields.contains(field)) {
            setMessage(tr("Znaky \"<\" a \">\" tu nie je možné použiť, a preto nebolo nič uložené."), Message::Error);
            return true;
        }
    }
    return false;
}

QString WebWorker::stripHtmlTags(const QString &text)
{
    // By hand, because a regular expression takes quadratic time on megabytes of "<".
    QString stripped;
    int copied = 0;
    for (int open = text.indexOf('<'); open >= 0; open = text.indexOf('<', copied)) {
        const int close = text.indexOf('>', open);
        if (close < 0)
            break;
        stripped += text.midRef(copied, open - copied);
        copied = close + 1;
    }
    return stripped + text.mid(copied);
}

QByteArray WebWorker::photo2ImgData(const QByteArray &jpeg)
{
    return jpeg.isEmpty() ? QByteArray() : "data:image/jpeg;base64," + jpeg.toBase64();
}
