#pragma once

#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariant>

/// One request, taken apart.
struct HttpRequest
{
    HttpRequest(QString method, const QUrl &url, const QStringList &headerLines, const QByteArray &body);

    QString method;
    QString path; ///< fully decoded
    /// "tovik", the section and what follows. The router takes a tenant's prefix off, and a form can replace them.
    QStringList pathParts;
    QHash<QString, QString> headerMap; ///< by lower-case name
    QSet<QString> repeatedHeaders;     ///< the names of more than one line
    QVariantMap cookieMap;
    QVariantMap postData;          ///< decoded, without HTML tags
    QSet<QString> bracketedFields; ///< whose value lost a part between "<" and ">" in postData
    bool formTooLarge = false;     ///< a form of more fields than any of the site's; it is not read
    QUrl url;                      ///< as the browser sees it, after the "x-forwarded-" headers

    /// Empty when the path is shorter.
    QString part(int index) const { return pathParts.value(index); }
    QString section() const { return part(1); }
    /// Whether the path is "tovik" and this section alone.
    bool isRoute(const char *name) const { return pathParts.size() == 2 && section() == QLatin1String(name); }

    QString cookie(const QString &name) const { return cookieMap.value(name).toString(); }
    QString field(const QString &name) const { return postData.value(name).toString(); }
    bool posts(const QString &name) const { return method == "POST" && postData.contains(name); }

    /// In upper case; empty when "accept-language" lists fewer than three items.
    QString browserLanguage() const;
    /// Whether the browser says that a page of another site sent it: by its fetch metadata, or by an origin or else a
    /// referrer that differs from the site's own in scheme, host or port. Scripts and older browsers say nothing. A
    /// request that gives its origin or its fetch metadata twice comes from elsewhere.
    bool comesFromElsewhere() const;
};

/// A decoded item of a URL's query.
QString queryItem(const QUrl &url, const QString &name);

/// Whether a browser that follows this link stays on the site.
bool isLocalPath(const QString &path);

/// A copy of cookies, headers or posted fields for the log, with "*****" in place of tokens and passwords.
QVariantMap withoutSecrets(QVariantMap values);
