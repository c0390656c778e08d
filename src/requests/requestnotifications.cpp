/*
 * Sends the notifications about a request, with sendRequestMail in charge: it settles the
 * recipients, makes sure there is a site address, reads the person, has RequestMail word the text,
 * picks the sender and queues the result. The address, its prefix and the global e-mail are
 * members that outlive a call. setUrl and setGlobalEmail therefore act on the mails sent after
 * them, while initUrl fills in the address from the database when none is set.
 */
#include "requestsrepository.h"

#include "personlabel.h"
#include "sql.h"
#include "tovik.h"
#include "tovikdbsettings.h"

namespace {

constexpr uint httpPort = 80;

QStringList validAddresses(const QStringList &addresses)
{
    // Order and duplicates are kept; an empty or malformed address is dropped without a log entry.
    QStringList valid;
    std::copy_if(addresses.begin(), addresses.end(), std::back_inserter(valid), TOVIK::validEmail);
    return valid;
}

} // namespace

void RequestsRepository::sendRequestMail(MailRecipient recip, uint rid, MailAction action, const RequestRecord &rec,
                                         bool asAdmin, bool useCustomEmails, const QString &customEmails)
{
    const bool toPerson = recip == MailRecipient::Person;
    if (debugLevel)
        qDebug("RequestsRepository::sendRequestMail(recip: %s, rid: %u, action: %i)", toPerson ? "Person" : "Admin",
               rid, int(action));
    // A custom list replaces the stored recipients and is not added to them.
    const QStringList recipients =
        useCustomEmails ? parseMailAddresses(customEmails) : getMailRecipients(rec, toPerson);
    // Leaving here saves the queries below, since there is nobody to queue a mail for.
    if (recipients.isEmpty()) {
        qWarning("RequestsRepository::sendRequestMail() - no recipients, email not add");
        return;
    }

    // An empty QUrl is not valid, so the first mail sets the address up and later ones reuse it.
    if (!url.isValid())
        initUrl();
    const QVariantHash person = dbGetPerson(rec.uid);
    const RequestMail wording{action, curAdmin.getName(), getPersonFullName(person), dbGetInter(rec.iid),
                              RequestMail::linkTo(url, urlPrefix, rid)};
    MailRecord mail = wording.compose(recip, rec);
    mail.aid = asAdmin ? curAdmin.aid : 0;
    // The sender is whoever acted: the administrator for a mail to the person, the person for a
    // mail to the administrators.
    mail.from = senderFor(toPerson ? curAdmin.mail : person["email"].toString());
    // This has to follow compose(), because the invitation takes its description from the mail's
    // body. If the template cannot be opened the data is empty, and the mail is queued all the
    // same.
    if (generateICS && action == MailAction::Approved)
        mail.data = makeInvitation(mail, rec, recipients, wording.personName, wording.interName);
    queueRequestMail(db, debugLevel, mail, recipients);
}

QString RequestsRepository::senderFor(const QString &actorsAddress) const
{
    // Without a usable address of their own, the acting party writes from the global one, whatever
    // the setting below says.
    if (!TOVIK::validEmail(actorsAddress))
        return globalEmail;
    return TovikDbSettings(db).variableGet("useGlobalMailForRequests", false).toBool() ? globalEmail : actorsAddress;
}

QStringList RequestsRepository::getMailRecipients(const RequestRecord &rec, bool asAdmin) const
{
    if (debugLevel)
        qDebug("RequestsRepository::getMailRecipients(rid: %u, asAdmin: %s)", rec.rid, asAdmin ? "yes" : "no");
    // Here `asAdmin` says that an administrator is acting, so true gives the person's own address
    // and false the addresses of the administrators.
    return asAdmin ? validAddresses({dbGetPerson(rec.uid).value("email").toString()}) : dbGetAdminMailsByUid(rec.uid);
}

QStringList RequestsRepository::dbGetAdminMailsByUid(uint uid) const
{
    if (debugLevel)
        qDebug("RequestsRepository::dbGetAdminMailsByUid(%u)", uid);
    if (!uid)
        return {};
    const Sql sql(db, "RequestsRepository::dbGetAdminMailsByUid() SQl ERROR:");
    // An administrator is chosen when linked to the person with the `request` mark and a status
    // above 0.
    return validAddresses(sql.column<QString>("SELECT a.mail FROM admins a JOIN admins_people ap ON ap.aid = a.aid "
                                              "WHERE ap.uid = ? AND ap.request AND a.status > 0",
                                              uid));
}

QVariantHash RequestsRepository::dbGetPerson(uint uid) const
{
    if (debugLevel)
        qDebug("RequestsRepository::dbGetPerson(%u)", uid);
    if (!uid)
        return {};
    const Sql sql(db, "RequestsRepository::dbGetPerson() SQl ERROR:");
    // The left join keeps a person who has no group; the group's columns are then null. The
    // backticks are needed because names such as `group` are SQL keywords.
    const QVariant person = sql.row("SELECT p.uid, p.pid, p.title, p.name, p.surname, p.title2, p.`begin`, p.`end`, "
                                    "g.name AS `group`, g.holiday, g.hwFund, p.email "
                                    "FROM people p LEFT JOIN `groups` g ON g.gid = p.gid WHERE p.uid = ?",
                                    uid);
    // A result that holds no row turns into an empty hash, so callers read empty values and need
    // no check of their own.
    return person.toHash();
}

QString RequestsRepository::getPersonFullName(const QVariantHash &person) const
{
    return fullPersonName(person);
}

QString RequestsRepository::dbGetInter(uint iid)
{
    if (debugLevel >= 2)
        qDebug("RequestsRepository::dbGetInter(%u)", iid);
    return Sql(db, "RequestsRepository::dbGetInter() - SQL ERROR:")
        .value("SELECT name FROM inters WHERE iid = ? LIMIT 1", iid)
        .toString();
}

// Builds the address from the `server.` variables, with localhost and port 80 for those that are
// absent. The scheme is plain http in each case.
void RequestsRepository::initUrl()
{
    if (debugLevel)
        qDebug("RequestsRepository::initUrl()");
    QVariantMap server;
    const Sql sql(db, "RequestsRepository::initUrl() - SQL ERROR:");
    for (SqlResult row = sql.exec("SELECT name, value FROM vars WHERE name LIKE 'server.%'"); row.next();)
        server[row.value("name").toString()] = row.value("value");
    url.setHost(server.value("server.host", "localhost").toString());
    url.setPort(int(server.value("server.port", httpPort).toUInt()));
    url.setScheme("http");

    // Each underscore becomes a slash: "zir_a_b" gives the prefix "/zir/a/b". Under another
    // database name the prefix is left as it was.
    if (db.databaseName().startsWith("zir_"))
        urlPrefix = '/' + db.databaseName().replace('_', '/');
}

// A valid address keeps sendRequestMail from calling initUrl; an invalid one makes it do so at the
// next mail.
void RequestsRepository::setUrl(const QUrl &address)
{
    if (debugLevel)
        qDebug("RequestsRepository::setUrl(url: %s)", qUtf8Printable(address.toString()));
    url = address;
}

void RequestsRepository::setGlobalEmail(const QString &address)
{
    if (debugLevel)
        qDebug("RequestsRepository::setGlobalEmail('%s')", qUtf8Printable(address));
    if (TOVIK::validEmail(address)) {
        globalEmail = address;
        return;
    }
    // An invalid address does not leave the previous one in force: the default takes its place.
    globalEmail = defaultEmail;
    qDebug("RequestsRepository::setGlobalEmail('%s') - email is not valid, using default email %s",
           qUtf8Printable(address), qUtf8Printable(defaultEmail));
}
