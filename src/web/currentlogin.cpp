#include "clock.h"
#include "combomodelpeople.h"
#include "sql.h"
#include "webworker.h"

/// Takes up the login behind a token of the request's tenant and database, with what its earlier requests have left.
void WebWorker::resumeLogin(const QString &token)
{
    const auto entry = tokens.find(token);
    if (!entry || TokenTable::tenantOf(token) != schemaToken || entry->schema != database.databaseName())
        return;

    loginToken = token;
    loginData = entry->login;
    uid = loginData.isAdmin ? 0 : loginData.id;
    restoreState(entry->state);
    trace(1, "UID from token: %u", uid);
}

/// Puts away what the login's next request needs, and leaves none of it to another login.
void WebWorker::suspendLogin()
{
    if (peopleModel)
        peopleFilterBid = peopleModel->filterBid();
    if (!loginToken.isEmpty())
        tokens.saveState(loginToken, {messages, groupId, branchId, peopleFilterBid, cateringDayOffset});
    delete std::exchange(peopleModel, nullptr);
}

void WebWorker::restoreState(const LoginState &state)
{
    messages = state.messages;
    groupId = state.groupId;
    branchId = state.branchId;
    peopleFilterBid = state.peopleFilterBid;
    cateringDayOffset = state.cateringDayOffset;
}

QByteArray WebWorker::endLogin()
{
    tokens.remove(loginToken);
    doLogout();
    return httpRedirect("/tovik/login");
}

void WebWorker::doLogout()
{
    trace(1, "WebWorker::doLogout()");
    const QString expired = "; expires=Thu, Jan 01 1970 00:00:00 UTC;";
    setCookie("token", "", expired);
    setCookie("personUid", "", expired);
    setCookie("monthIdx", -1, expired);
    resetGlobalVariables();
}

/// True while the person is employed.
bool WebWorker::checkEndOfEmployment(qint64 end) const
{
    return end == 0 || end > Clock::seconds();
}

/// The employment as it stands now, not as it stood at the login: it may have ended since, or the person may be gone.
/// Runs before any form is processed. A failed read says so, also among the messages that wait from before, and keeps
/// the login.
DirectAnswer WebWorker::checkCurrentEmployment()
{
    SqlResult person = Sql(database, "WebWorker::checkCurrentEmployment() - SQL ERROR:")
                           .exec("SELECT `end` FROM people WHERE uid = ?", loginData.id);
    if (!person) {
        setMessage(tr("Nepodarilo sa načítať údaje z databázy!"), Message::Error);
        return renderDatabaseFailure();
    }
    if (!person.next() || !checkEndOfEmployment(person.value(0).toLongLong()))
        return leaveEndedEmployment();
    return std::nullopt;
}
