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

/// So much of a posted value is decoded at a time, so that a large value is never held as bytes beside its text.
constexpr int decodedPiece = 64 * 1024;

/// Where a piece of a posted value that begins there ends: never between a "%" and the two characters that it takes.
int pieceEnd(const QByteArray &value, int begin)
{
    int end = begin;
    while (end < value.size() && end - begin < decodedPiece)
        end += value[end] == '%' && end + 2 < value.size() ? 3 : 1;
    return end;
}

/// The bytes of UTF-8 that a character which begins with this byte takes; 1 for a byte that begins none.
int sequenceLength(uchar lead)
{
    if (lead >= 0xF8)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

/// The bytes at the end that begin a character whose rest is still to come.
int unfinishedTail(const QByteArray &bytes)
{
    for (int back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = uchar(bytes[bytes.size() - back]);
        if ((byte & 0xC0) != 0x80)
            return sequenceLength(byte) > back ? back : 0;
    }
    return 0;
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
    pageBody.clear();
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
    if (part == PagePart::Body)
        pageBody.clear();
    pageData.insert(part, content.markup());
}

void WebWorker::setPageBody(QByteArray utf8)
{
    pageData.remove(PagePart::Body);
    pageBody = std::move(utf8);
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
    // Piece by piece, with a character that a piece splits finished in the next: a form arrives before its login is
    // checked, and a value of many megabytes would otherwise be held several times over.
    QString text;
    text.reserve(postedValue.size()); // each character comes of one byte at least
    QByteArray bytes;
    for (int begin = 0, end = 0; begin < postedValue.size(); begin = end) {
        end = pieceEnd(postedValue, begin);
        bytes +=
            QByteArray::fromPercentEncoding(QByteArray(postedValue.constData() + begin, end - begin).replace('+', ' '));
        // A NUL has no place in a stored or shown text: it is dropped, and the rest is kept.
        bytes.replace(QByteArray(1, '\0'), QByteArray());
        const int kept = end < postedValue.size() ? unfinishedTail(bytes) : 0;
        text += QString::fromUtf8(bytes.constData(), bytes.size() - kept);
        bytes.remove(0, bytes.size() - kept);
    }
    // Percent signs make the text much shorter than the value.
    if (text.capacity() > 2 * text.size())
        text.squeeze();
    return text;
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

QString WebWorker::stripHtmlTags(QString text)
{
    // By hand, because a regular expression takes quadratic time on megabytes of "<", and in place, so that a large
    // text is not held twice. What is kept moves to the front.
    int kept = 0;
    int copied = 0;
    for (int open = text.indexOf('<'); open >= 0; open = text.indexOf('<', copied)) {
        const int close = text.indexOf('>', open);
        if (close < 0)
            break;
        QChar *data = text.data();
        kept = int(std::copy(data + copied, data + open, data + kept) - data);
        copied = close + 1;
    }
    if (copied == 0)
        return text;
    QChar *data = text.data();
    text.truncate(int(std::copy(data + copied, data + text.size(), data + kept) - data));
    return text;
}

QByteArray WebWorker::photo2ImgData(const QByteArray &jpeg)
{
    return jpeg.isEmpty() ? QByteArray() : "data:image/jpeg;base64," + jpeg.toBase64();
}
