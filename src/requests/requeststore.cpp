#include "fundcheck.h"
#include "requestfund.h"
#include "requestsrepository.h"
#include "sql.h"
#include "webworker.h"

void WebWorker::initRequestRepository(RequestsRepository *repository) const
{
    repository->debugLevel = debugLevel;
    repository->setDB(database);
    if (requestUrl.isValid())
        repository->setUrl(requestUrl);
    repository->setGlobalEmail(globalEmail);
    repository->curAdmin = curAdmin;
}

std::unique_ptr<RequestsRepository> WebWorker::createRequestRepository() const
{
    auto repository = std::make_unique<RequestsRepository>();
    initRequestRepository(repository.get());
    return repository;
}

QVariantHash WebWorker::dbGetRequest(uint rid) const
{
    return createRequestRepository()->getRequest(rid).toVariantHash();
}

int WebWorker::dbSaveRequest(const QVariantHash &request, short &fundCheck)
{
    trace(1, "WebWorker::dbSaveRequest()");
    const auto repository = createRequestRepository();
    const auto rec = RequestRecord::fromVariantHash(request);
    // Needs no transaction of its own: a request draws on no fund until its approval, which checks it again.
    fundCheck = checkRequestFund(*repository, rec, "dbSaveRequest");
    if (fundCheck != RequestFund::Passed)
        return RequestFund::saveRefused;
    return rec.rid ? repository->updateRequest(rec, loginData.isAdmin) : repository->addRequest(rec, loginData.isAdmin);
}

short WebWorker::checkRequestFund(RequestsRepository &repository, const RequestRecord &rec, const char *caller) const
{
    if (!isFundProtected(database, rec.iid))
        return RequestFund::Passed;
    QVariantList items;
    if (!repository.makeAttenDataFromRequest(rec, false, &items))
        return RequestFund::NoAbsences;

    QVector<FundAbsence> absences;
    for (const QVariant &item : qAsConst(items))
        absences.append(FundAbsence::fromMap(item.toMap()));
    const FundCheck check = checkNegativeFund(database, rec.iid, absences, rec.to, debugLevel);
    for (const auto &[person, balance] : check.balances)
        trace(2, "WebWorker::%s() fund status for %u: %i", caller, person, balance);
    return check.passed() ? RequestFund::Passed : RequestFund::Negative;
}

/// A plainer form of the repository's operation: it knows no global sender and no invitation, and tells the user.
void WebWorker::sendRequestMail(MailRecipient recip, uint rid, MailAction action, const QVariantHash &request)
{
    const auto rec = RequestRecord::fromVariantHash(request);
    const QVariantMap person = dbGetPerson(rec.uid, 0);
    const QString personEmail = person["email"].toString();
    const bool toPerson = recip == MailRecipient::Person;
    const QStringList recipients =
        toPerson ? (validEmail(personEmail) ? QStringList{personEmail} : QStringList()) : dbGetAdminMailsByUid(rec.uid);

    const RequestMail wording{action, curAdmin.getName(), getPersonFullName(person), dbGetInter(rec.iid),
                              RequestMail::linkTo(requestUrl, urlPrefix, rid)};
    MailRecord mail = wording.compose(recip, rec);
    const QString sender = toPerson ? curAdmin.mail : personEmail;
    mail.from = validEmail(sender) ? sender : defaultEmail;
    mail.aid = curAdmin.aid;
    if (const QStringList queued = queueRequestMail(database, debugLevel, mail, recipients); !queued.isEmpty())
        setMessage(tr("Oznámenie bolo odoslané na: %1").arg(queued.join(", ")), Message::Info);
}

/// Unlike the repository's, of all the person's administrators.
QStringList WebWorker::dbGetAdminMailsByUid(uint personUid) const
{
    QStringList addresses =
        Sql(database, "WebWorker::dbGetAdminMailsByUid() SQl ERROR:")
            .column<QString>("SELECT mail FROM admins JOIN admins_people USING (aid) WHERE uid = ?", personUid);
    addresses.erase(std::remove_if(addresses.begin(), addresses.end(), std::not_fn(validEmail)), addresses.end());
    return addresses;
}
