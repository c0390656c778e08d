#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

/// The header lines of a request, read by the one rule that the plugin and tovik-server share, so that both take the
/// same cookies and name the same address.
struct RequestHeaders
{
    /// Each line is split at its first ": ": the name is taken in lower case and the value trimmed. Of several lines of
    /// a name, "cookie" lines are joined with "; ", and of others the last one counts.
    explicit RequestHeaders(const QStringList &lines);

    QHash<QString, QString> values; ///< by lower-case name
    QSet<QString> repeated;         ///< the names of more than one line

    /// The cookies of the "cookie" lines, whose pairs end at each ';' and lose the blanks around them: a name ends at
    /// the first '=', and a later cookie of a name wins.
    QVariantMap cookies() const;
    /// The address that the browser asked for: the request's own, with what "x-forwarded-" headers give in place of its
    /// scheme, host and port. An empty header gives nothing. No port is named where the scheme's own is meant.
    QUrl forwardedUrl(QUrl url) const;
};

/// The port that a URL of this scheme means when it names none.
int schemePort(const QUrl &url);
