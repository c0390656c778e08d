/*
 * Loads the logged-in administrator with the people he may handle, and reads the record of the
 * person in view. loadAdministrator() runs after serveUser() has taken the chosen uid from the
 * request, and replaces a uid that is not his to see. Its steps build on each other: the record
 * gives the list of people, and the list decides on the uid. dbGetPerson() then serves employees
 * and administrators alike.
 */
#include "clock.h"
#include "combomodelpeople.h"
#include "personlabel.h"
#include "sql.h"
#include "tovik.h"
#include "webworker.h"

#include <limits>

namespace {

void loadPeopleOf(const QSqlDatabase &db, LoginInfo &admin)
{
    const Sql sql(db, "WebWorker: Cannot load from admin_people, ERROR:");
    // Ids up to supervisorAid get everybody active. The constant 0 leaves requestUids empty for
    // them; checkCurAdminUid() lets a supervisor through before it looks there.
    SqlResult person = admin.aid <= LoginInfo::supervisorAid
                           ? sql.exec("SELECT uid, 0 FROM people WHERE status = 1")
                           : sql.exec("SELECT uid, ap.request FROM admins_people ap JOIN people p USING (uid) "
                                      "WHERE ap.aid = ? AND p.status = 1",
                                      admin.aid);
    QStringList uids;
    while (person.next()) {
        uids.append(person.value(0).toString());
        if (person.value(1).toBool())
            admin.requestUids.insert(person.value(0).toUInt());
    }
    admin.peopleUids = uids.join(',');
}

} // namespace

/// The administrator's record keeps eight bits of his id. Cut to these, a larger id would be somebody else's.
bool WebWorker::isUsableAid(uint aid)
{
    // The limit follows the field's type: 255 still fits, while 256 would be cut to 0 and 257 to
    // 1.
    if (aid <= std::numeric_limits<decltype(LoginInfo::aid)>::max())
        return true;
    qWarning("WebWorker - Administrator %u cannot log in: the id does not fit 8 bits", aid);
    return false;
}

LoginInfo WebWorker::dbGetAdmin(uint aid) const
{
    trace(1, "WebWorker::dbGetAdmin(%u)", aid);
    const QVariantMap row =
        Sql(database, "WebWorker::dbGetAdmin() SQl ERROR:")
            .row("SELECT login, name, mail, perms, status FROM admins WHERE aid = ? AND status > 0", aid);
    // Has to come before the cast below. The empty record may mean no active row, a failed query
    // or an id too large; the caller sorts that out.
    if (row.isEmpty() || !isUsableAid(aid))
        return {};

    LoginInfo admin;
    admin.aid = quint8(aid);
    admin.login = row["login"].toString();
    admin.name = row["name"].toString();
    admin.mail = row["mail"].toString();
    admin.perms = row["perms"].toUInt();
    admin.status = quint8(row["status"].toUInt());
    if (admin.aid != 0 || admin.isSupervisor())
        loadPeopleOf(database, admin);
    trace(2, "WebWorker::dbGetAdmin() - peopleUids: %s", qUtf8Printable(admin.peopleUids));
    return admin;
}

/// Loads the administrator who is logged in and his people, and makes sure that the person in view is one of them.
DirectAnswer WebWorker::loadAdministrator()
{
    // Stands ahead of the queries, so that the check below covers a list of people that was cut
    // short by an error.
    const SqlWatch watch;
    curAdmin = dbGetAdmin(loginData.id);
    if (curAdmin.aid == 0 && !curAdmin.isSupervisor()) {
        // Nothing is served with the empty record: the lists take its id for "unrestricted".
        const QVariant active =
            Sql(database, Sql::silent).value("SELECT COUNT(*) FROM admins WHERE aid = ? AND status > 0", loginData.id);
        // Only a count that was read and is zero ends the login. A failed count, or an active
        // administrator whose record is still empty, such as one with id 300, gets the failure
        // page.
        return active.isValid() && !active.toBool() ? endLogin() : renderDatabaseFailure();
    }
    curAdminPeople = curAdmin.peopleUids.split(',', Qt::SkipEmptyParts);
    loadPeopleModel();
    // Without his people, each of his pages would show somebody else, or nobody.
    if (watch.sawFailure())
        return renderDatabaseFailure();

    // The uid comes from a post or a cookie, so it is checked on each request. The check reads
    // curAdmin and curAdminPeople, which must be filled by now.
    if (!checkCurAdminUid(uid, false))
        uid = 0;
    // With an empty list uid stays 0, and dbGetPerson() returns an empty record without a query.
    if (uid == 0 && peopleModel->rowCount() > 0) {
        uid = peopleModel->uidAt(0);
        trace(1, "UID from model: %u", uid);
    }
    return std::nullopt;
}

// Needs curAdmin and groupsPlanEnabled to be set already; the filters go in before the closing
// refresh().
void WebWorker::loadPeopleModel()
{
    peopleModel = new ComboModelPeople(this, true, false);
    peopleModel->debugLevel = debugLevel;
    peopleModel->setDB(database, false);
    peopleModel->setUseGroupsPlan(groupsPlanEnabled);
    peopleModel->setRestrictedAid(curAdmin.aid);
    peopleModel->setFilterBid(peopleFilterBid, false);
    peopleModel->refresh(false);
}

bool WebWorker::checkCurAdminUid(uint personUid, bool requestRights) const
{
    trace(2, "WebWorker::checkCurAdminUid(%u) - curAdmin.aid: %u (login: %s)", personUid, curAdmin.aid,
          qUtf8Printable(curAdmin.login));
    if (!loginData.isAdmin || curAdmin.login.isEmpty())
        return false;
    if (curAdmin.isSupervisor())
        return true;
    // With rows (7, 0) and (9, 1), both people may be viewed, but only 9 passes with
    // requestRights. Whole ids are compared, so 7 does not match 17.
    return requestRights ? curAdmin.requestUids.contains(personUid)
                         : curAdminPeople.contains(QString::number(personUid));
}

QString WebWorker::getAdminFullName(const LoginInfo &admin) const
{
    return admin.getName();
}

/// Month 0 is the current one. Empty when there is no such person.
QVariantMap WebWorker::dbGetPerson(uint personUid, uint personMonth) const
{
    trace(1, "WebWorker::dbGetPerson(%u)", personUid);
    if (personUid == 0)
        return {};

    const QString select = "SELECT p.uid, p.pid, p.title, p.name, p.surname, p.title2, p.begin, p.end, "
                           "g.name AS `group`, g.holiday, g.hwFund, p.email, g.refFund AS grpRefFund, "
                           "g.refFundValue AS grpRefFundValue, g.refFundAllDay AS grpRefFundAllDay, p.wta "
                           "FROM people p ";
    const Sql sql(database, "WebWorker::dbGetPerson() SQl ERROR:");
    if (!groupsPlanEnabled)
        return sql.row(select + "LEFT JOIN `groups` g ON g.gid = p.gid WHERE p.uid = ?", personUid);
    // The month is tested in the join, not in WHERE, so a person without a group for that month is
    // still found, with empty group columns. Its placeholder comes first, hence the order of the
    // arguments.
    return sql.row(select
                       + "LEFT JOIN groups_month m ON m.uid = p.uid AND m.month = ? "
                         "LEFT JOIN `groups` g ON g.gid = m.gid WHERE p.uid = ?",
                   personMonth != 0 ? personMonth : uint(TOVIK::monthFromDate(Clock::today())), personUid);
}

QString WebWorker::getPersonFullName(const QVariantMap &person) const
{
    return fullPersonName(person);
}
