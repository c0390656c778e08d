#pragma once

#include <QMultiMap>
#include <QStringList>

/// A raw HTTP response, taken apart for a test's questions.
struct Response
{
    Response() = default;
    explicit Response(const QByteArray &raw);

    int status = 0;
    QMultiMap<QString, QString> headers; ///< by lower-case name
    QByteArray body;

    QString header(const QString &name) const { return headers.value(name.toLower()); }
    QString location() const { return header("location"); }

    QString html() const { return QString::fromUtf8(body); }
    bool contains(const QString &markup) const { return html().contains(markup); }
    /// What a reader sees: without tags and scripts, entities decoded, blanks simplified.
    QString text() const;
    /// The first group of every match of a regular expression in the markup; "." matches line breaks too.
    QStringList captures(const QString &pattern) const;

    /// The messages above the page, such as "danger: Heslo nebolo zmenené!".
    QStringList messages() const;
    /// The code in the page's error box; 0 without one.
    int errorBox() const;
    bool isLoginPage() const { return contains("name=\"loginPwd\""); }
};

/// What a reader sees of a piece of markup.
QString visibleText(QString markup);
