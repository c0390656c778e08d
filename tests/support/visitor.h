#pragma once

#include "response.h"

#include <QUrl>
#include <QVariant>

#include <functional>

/// A browser without a screen: it sends requests and keeps the cookies. It follows no redirect by itself.
class Visitor
{
public:
    /// Gives the raw response to a method, a URL, header lines and a body.
    using Transport = std::function<QByteArray(const QString &, const QUrl &, const QStringList &, const QByteArray &)>;

    explicit Visitor(Transport transport);

    Response get(const QString &path);
    Response post(const QString &path, const QVariantMap &fields);
    /// Posts the login form, to a tenant's when a prefix is given.
    Response logIn(const QVariant &login, const QString &password, const QString &prefix = {});

    QMap<QString, QString> cookies;
    QStringList headers; ///< sent with every request

private:
    Response send(const QString &method, const QString &path, QStringList lines, const QByteArray &body);

    Transport transport;
};
