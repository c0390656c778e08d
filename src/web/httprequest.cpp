#include "httprequest.h"

#include "requestheaders.h"
#include "webworker.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

/// Far more than the largest form of the site has: a catering order takes at most 1000 items.
constexpr int maxFormFields = 5000;

/// A later field of the same name replaces an earlier one, and its mark too. The fields are read where they lie in the
/// body: the form arrives before its login is checked, and copies would hold a large one several times over.
void parseForm(const QByteArray &body, QVariantMap &fields, QSet<QString> &bracketed)
{
    for (int begin = 0, end = 0; begin < body.size(); begin = end + 1) {
        end = body.indexOf('&', begin);
        if (end < 0)
            end = body.size();
        const QByteArray piece = QByteArray::fromRawData(body.constData() + begin, end - begin);
        const int equals = piece.indexOf('=');
        if (equals < 0 || equals != piece.lastIndexOf('='))
            continue;
        // As a name ends at a NUL.
        const QString name = QString::fromUtf8(piece.constData(), int(qstrnlen(piece.constData(), uint(equals))));
        QString value = WebWorker::decodePostedValue(
            QByteArray::fromRawData(piece.constData() + equals + 1, piece.size() - equals - 1));
        // Stripping removes characters only, so the length tells whether it changed the value.
        const int length = value.size();
        const QString stripped = WebWorker::stripHtmlTags(std::move(value));
        fields.insert(name, stripped);
        if (stripped.size() != length)
            bracketed.insert(name);
        else
            bracketed.remove(name);
    }
}

/// Scheme, host and port, with the scheme's port where none is given.
bool isSameOrigin(const QUrl &one, const QUrl &other)
{
    const auto port = [](const QUrl &url) { return url.port(schemePort(url)); };
    return one.isValid() && !one.host().isEmpty() && one.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0
           && one.host().compare(other.host(), Qt::CaseInsensitive) == 0 && port(one) == port(other);
}

} // namespace

HttpRequest::HttpRequest(QString method, const QUrl &url, const QStringList &headerLines, const QByteArray &body)
    : method(std::move(method))
    , path(url.path(QUrl::FullyDecoded))
    , pathParts(path.split('/', Qt::SkipEmptyParts))
{
    const RequestHeaders headers(headerLines);
    headerMap = headers.values;
    repeatedHeaders = headers.repeated;
    cookieMap = headers.cookies();
    this->url = headers.forwardedUrl(url);

    if (headerMap.value("content-type") != "application/x-www-form-urlencoded")
        return;
    // A body of countless tiny fields would take many times its size in memory.
    formTooLarge = body.count('&') >= maxFormFields;
    if (!formTooLarge)
        parseForm(body, postData, bracketedFields);
}

QString HttpRequest::browserLanguage() const
{
    // "sk-SK,sk;q=0.9,en;q=0.8": the second item is the first one's language without its country.
    QString header = headerMap.value("accept-language");
    const QStringList items = header.replace(',', ';').split(';', Qt::SkipEmptyParts);
    return items.size() > 2 ? items[1].toUpper() : QString();
}

bool HttpRequest::comesFromElsewhere() const
{
    // A browser sends each of them once at most, so that several are made up and cannot be trusted.
    if (repeatedHeaders.contains("origin") || repeatedHeaders.contains("sec-fetch-site"))
        return true;
    const QString site = headerMap.value("sec-fetch-site");
    if (site == QLatin1String("cross-site") || site == QLatin1String("same-site"))
        return true;
    // A page of no site, such as a sandboxed frame, sends the origin "null".
    if (const QString origin = headerMap.value("origin"); !origin.isEmpty())
        return !isSameOrigin(QUrl(origin), url);
    const QString referrer = headerMap.value("referer");
    return !referrer.isEmpty() && !isSameOrigin(QUrl(referrer), url);
}

QString queryItem(const QUrl &url, const QString &name)
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

bool isLocalPath(const QString &path)
{
    // Browsers read a backslash as a slash and skip tabs and line breaks, and "//name" is another site.
    const auto isUnsafe = [](QChar c) { return c == '\\' || c.category() == QChar::Other_Control; };
    return path.startsWith('/') && !path.startsWith("//") && std::none_of(path.begin(), path.end(), isUnsafe);
}

QVariantMap withoutSecrets(QVariantMap values)
{
    static const QRegularExpression secret("token|pass|pwd|cookie|authorization",
                                           QRegularExpression::CaseInsensitiveOption);
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        if (entry.key().contains(secret))
            entry.value() = "*****";
    }
    return values;
}
