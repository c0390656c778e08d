/*
 * Checks a posted login and turns it into a token and a redirect. A number is looked up among the
 * employees, other text among the administrators. The failures of an account are counted under a
 * key that begins with the database name; the limit is checked before the password is, and again
 * when the outcome is recorded, because other workers share the counter. A valid login is stored
 * in the token table under the same token that the browser gets as a cookie.
 */
#include "clock.h"
#include "httprequest.h"
#include "sql.h"
#include "tovikdbsettings.h"
#include "webworker.h"

#include <QDebug>
#include <QRandomGenerator>

#include <array>

namespace {

// The failure key and the password query both choose their column here, so they look for the same
// account.
QString adminColumn(const QString &login)
{
    return WebWorker::validEmail(login) ? "mail" : "login";
}

/// What the failed logins are counted by. The database takes "boss", "BOSS" and "bóss" for one login, so it is asked
/// for the account; a name that it does not know is counted as it stands.
QString accountKey(const QSqlDatabase &db, uint pid, const QString &login)
{
    // The number is used, not the typed text: "42" and "0042" both count as "employee 42". Text
    // that is no number arrives as 0 and goes on to the administrators.
    if (pid != 0)
        return "employee " + QString::number(pid);

    // MIN() without a GROUP BY returns a row even when no account matches. Its NULL makes the
    // first CONCAT NULL as well, and COALESCE then takes the "unknown" key.
    const QString statement = "SELECT COALESCE(CONCAT('admin ', MIN(aid)), CONCAT('unknown ', MD5(?))) FROM admins "
                              "WHERE status > 0 AND "
                              + adminColumn(login) + " = ?";
    // The folded name goes into the hash, so that an unknown "Boss" and "BOSS" share one count;
    // the name as typed is what the column is compared with.
    return Sql(db, "WebWorker::processLogin() SQl ERROR:").value(statement, login.toCaseFolded(), login).toString();
}

QString pageAfterLogin(const QString &wanted)
{
    // A return to the logout page would end the login just made. "/tovik/plan" is kept, while
    // "/tovik/logout" becomes "/tovik".
    const bool usable = isLocalPath(wanted) && !wanted.contains("login") && !wanted.contains("logout");
    return usable ? queryValue(wanted) : "/tovik";
}

} // namespace

/// Redirects after a successful login. After any other attempt, the request goes on as a visitor's.
DirectAnswer WebWorker::processLogin(const HttpRequest &request)
{
    if (!request.isRoute("login") || !request.postData.contains("wasLogin"))
        return std::nullopt;
    suspendLogin();
    resetGlobalVariables();

    const QString name = request.field("loginID").trimmed();
    const uint pid = name.toUInt();
    const QString password = request.field("loginPwd");
    const bool withoutPass = loginWithoutPass();
    // The database name keeps employee 42 of one database apart from employee 42 of another.
    const QString key = database.databaseName() + ' ' + accountKey(database, pid, name);

    LoginData login;
    const bool blocked = overInvalidLoginsLimit(key) != 0;
    if (!blocked && (!password.isEmpty() || withoutPass))
        login = pid != 0 ? dbUserLogin(pid, password, withoutPass) : dbAdminLogin(name, password);

    // A blocked attempt does not reach settle(), so it neither adds a failure nor prolongs the
    // block. When settle() returns false, even a right password gets the message of the block.
    if (blocked || !invalidLogins.settle(key, login.isValid())) {
        setMessage(tr("Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!, ")
                       .arg(InvalidLogins::invalidLoginsMinutes),
                   Message::Error);
        return std::nullopt;
    }
    if (!login.isValid()) {
        setMessage(tr("Prihlasovacie údaje sú nesprávne!"), Message::Error);
        qWarning("WebWorker - Invalid login: '%s' '%s'", qUtf8Printable(name.left(100).simplified()), "*****");
        return std::nullopt;
    }
    login.loginTime = uint(Clock::seconds());
    return startLogin(login);
}

QByteArray WebWorker::startLogin(const LoginData &login)
{
    const QString digits = generateToken(login.id);
    // The token table and the cookie must hold the same text, prefix included: with the prefix "a"
    // it is "a." and the digits.
    const QString token = schemaToken.isEmpty() ? digits : schemaToken + '.' + digits;
    tokens.insert(token, login, database.databaseName());
    setCookie("token", token, QString("; Max-Age=%1; HttpOnly; SameSite=Lax").arg(TokenTable::lifetimeSeconds));
    setCookie("lng", login.lng);
    return httpRedirect(pageAfterLogin(withoutUrlPrefix(queryItem(requestUrl, "r"))));
}

QByteArray WebWorker::generateToken(uint) const
{
    trace(1, "WebWorker::generateToken()");
    // Eight numbers of 32 bits are 32 bytes, which become 64 hexadecimal digits.
    std::array<quint32, 8> random{};
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return QByteArray(reinterpret_cast<const char *>(random.data()), sizeof random).toHex();
}

LoginData WebWorker::dbUserLogin(uint pid, const QString &password, bool withoutPass) const
{
    trace(1, "WebWorker::dbUserLogin(%u, *****, %s)", pid, withoutPass ? "true" : "false");
    // A typed password is checked even when the setting allows none. An empty one matches just the
    // employees without a stored password, so it cannot open the account of one who has a
    // password.
    const bool passwordless = withoutPass && password.isEmpty();
    const QString statement = QString("SELECT uid, lng, p.end FROM people p WHERE pid=? AND %1 LIMIT 1")
                                  .arg(passwordless ? "(authstr IS NULL OR authstr='')" : "authstr=PASSWORD(?)");
    const Sql sql(database, "WebWorker::dbUserLogin() SQl ERROR:");
    const QVariantMap row = passwordless ? sql.row(statement, pid) : sql.row(statement, pid, password);
    if (row.isEmpty())
        trace(2, "WebWorker::dbUserLogin - SQL: %s", qUtf8Printable(statement));

    // An empty row gives an id of 0, which the caller tests through isValid().
    LoginData login;
    login.id = row["uid"].toUInt();
    login.lng = Translator::knownCode(row["lng"].toString());
    login.end = row["end"].toLongLong();
    return login;
}

LoginData WebWorker::dbAdminLogin(const QString &login, const QString &password) const
{
    trace(1, "WebWorker::dbAdminLogin(%s, *****)", qUtf8Printable(login));
    LoginData admin;
    // Set before the checks, so a failed attempt returns it too; isAdmin alone does not prove a
    // login.
    admin.isAdmin = true;
    if (login.isEmpty() || password.isEmpty())
        return admin;

    const QString statement = "SELECT aid, login, lng FROM admins WHERE status > 0 AND " + adminColumn(login)
                              + "=? AND pass=PASSWORD(?) LIMIT 1";
    const QVariantMap row = Sql(database, "WebWorker::dbAdminLogin() SQl ERROR:").row(statement, login, password);
    if (row.isEmpty())
        trace(2, "WebWorker::dbAdminLogin - SQL: %s", qUtf8Printable(statement));
    if (!isUsableAid(row["aid"].toUInt()))
        return admin;

    admin.id = row["aid"].toUInt();
    admin.login = row["login"].toString();
    admin.lng = Translator::knownCode(row["lng"].toString());
    return admin;
}

/// 0 when the account may try to log in, else the time of the oldest failure that blocks it.
qint64 WebWorker::overInvalidLoginsLimit(const QString &key) const
{
    const QVector<qint64> times = invalidLogins.times(key);
    trace(2, "WebWorker::overInvalidLoginsLimit(%s) ", qUtf8Printable(key));
    if (debugLevel > 1)
        qDebug() << "WebWorker::overInvalidLoginsLimit() - times:" << times;
    // settle() stores no more than three failures. Once the oldest is over 15 minutes old and
    // purged, at most two are left and the account may try again.
    return times.size() < InvalidLogins::invalidLoginsLimit ? 0 : times.first();
}

/// Whether employees who have no password log in without one.
bool WebWorker::loginWithoutPass() const
{
    const bool withoutPass = settings->variableGet("webLoginWithoutPass", false).toBool();
    trace(1, "webLoginWithoutPass: %s", withoutPass ? "true" : "false");
    return withoutPass;
}
