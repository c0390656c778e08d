#include "visitor.h"

Visitor::Visitor(Transport transport)
    : transport(std::move(transport))
{}

Response Visitor::get(const QString &path)
{
    return send("GET", path, {}, {});
}

Response Visitor::post(const QString &path, const QVariantMap &fields)
{
    QByteArrayList pairs;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        pairs.append(field.key().toUtf8() + '=' + QUrl::toPercentEncoding(field.value().toString()));
    return send("POST", path, {"Content-Type: application/x-www-form-urlencoded"}, pairs.join('&'));
}

Response Visitor::logIn(const QVariant &login, const QString &password, const QString &prefix)
{
    return post(prefix + "/tovik/login", {{"loginID", login}, {"loginPwd", password}, {"wasLogin", "ok"}});
}

Response Visitor::send(const QString &method, const QString &path, QStringList lines, const QByteArray &body)
{
    QStringList pairs;
    for (auto cookie = cookies.cbegin(); cookie != cookies.cend(); ++cookie)
        pairs.append(cookie.key() + '=' + cookie.value());
    if (!pairs.isEmpty())
        lines.append("Cookie: " + pairs.join("; "));

    const QUrl url(path.startsWith('/') ? "http://tovik.test" + path : path);
    Response response(transport(method, url, lines + headers, body));

    for (const QString &line : response.headers.values("set-cookie")) {
        const QString name = line.section('=', 0, 0);
        if (line.contains("expires=Thu, Jan 01 1970") || line.contains("Max-Age=0"))
            cookies.remove(name);
        else
            cookies.insert(name, line.section(';', 0, 0).section('=', 1));
    }
    return response;
}
