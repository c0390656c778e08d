/*
 * Lets a user approve, reject or cancel a request: it renders the decision form and carries out
 * what that form posts. htmlRequestStatementForm() puts the record's stamp into a hidden field,
 * and processRequestStatementForm() later compares it with the row that it has locked. That method
 * checks the letter, the permission, the status and the stamp in turn before it hands the open
 * transaction to decideRequest(), which tests the fund, closes the request and commits. Form and
 * processing take the letter's meaning from the same table in decisionOf(), so an outcome missing
 * there is neither offered nor accepted.
 */
#include "attendays.h"
#include "fundcheck.h"
#include "requestfund.h"
#include "requestmarkup.h"
#include "requestsrepository.h"
#include "sql.h"
#include "transaction.h"
#include "webworker.h"

namespace {

/// The host's module that switches on the invitations, and the choice of who gets them.
constexpr char calendarModule[] = "ICal";

// The wording and look of one outcome. The words are already translated and fit into sentences
// such as "Žiadanku sa nepodarilo %1" and "Žiadanka bola %1", so their grammatical form matters.
struct Decision
{
    QChar letter;
    QString title;
    const char *buttonClass;
    QString failureWord;
    QString successWord;
};

// Empty for a text that is not exactly one of the three letters, which includes an empty one. The
// table is built on each call and not kept as a static, so its texts are translated at the time of
// the call.
std::optional<Decision> decisionOf(const QString &letter)
{
    const Decision decisions[] = {
        {RequestStatus::Approved, WebWorker::tr("Potvrdiť", "žiadanku"), "success", WebWorker::tr("potvrdiť"),
         WebWorker::tr("potvrdená")},
        {RequestStatus::Rejected, WebWorker::tr("Zamietnuť"), "warning", WebWorker::tr("zamietnuť"),
         WebWorker::tr("zamietnutá")},
        {RequestStatus::Cancelled, WebWorker::tr("Stornovať"), "primary", WebWorker::tr("stornovať"),
         WebWorker::tr("stornovaná")},
    };
    for (const Decision &decision : decisions) {
        if (letter == decision.letter)
            return decision;
    }
    return std::nullopt;
}

// The fund's finding continues the first sentence, while `reason` goes on a line of its own. For
// an approval refused with RequestFund::Negative the result is "Žiadanku sa nepodarilo potvrdiť -
// stav fondu nemôže byť záporný!".
Markup failureMessage(const Decision &decision, const QString &reason, short fundCheck = RequestFund::Passed)
{
    QString text = WebWorker::tr("Žiadanku sa nepodarilo %1").arg(decision.failureWord);
    if (fundCheck == RequestFund::Negative)
        text += " - " + WebWorker::tr("stav fondu nemôže byť záporný");
    else if (fundCheck == RequestFund::NoAbsences)
        text += " - " + WebWorker::tr("overenie záporného stavu fondu zlyhalo");
    return reason.isEmpty() ? fillHtml("%1!", text) : fillHtml("%1!<br/>\n%2", text, reason);
}

} // namespace

Markup WebWorker::htmlRequestStatementForm(uint rid, const QString &letter)
{
    trace(1, "WebWorker::htmlRequestStatementForm(%u, %s)", rid, qUtf8Printable(letter));
    const auto repository = createRequestRepository();
    // Has to exist before the query runs: a record without a rid can mean a missing row or a
    // failed query, and the watch tells the two apart.
    const SqlWatch watch;
    const RequestRecord rec = repository->getRequest(rid);
    if (!rec.rid && watch.sawFailure())
        return htmlDatabaseFailure();
    const std::optional<Decision> decision = decisionOf(letter);
    if (!decision || !rec.rid)
        return htmlRequestNotFound(tr("Požadovaná stránka nebola nájdená"));
    const QString id = QString::number(rid);
    setPageData(PagePart::Description, tr("%1 žiadanku #%2").arg(decision->title, requestNumber(id)));
    // Needs the loaded record, since the right depends on the person whose request it is as well
    // as on the decision.
    if (!mayDecideRequest(rec.uid, decision->letter))
        return htmlRefusal(403, tr("Na zobrazenie stránky nemáte dostatočné oprávnenia"));

    const QString detailUrl = urlPrefix + "/tovik/requests/" + id;
    // The stamp in "shown" records which state of the request the user saw. If the request changes
    // while the form is open, the posted stamp no longer matches and the decision is turned down.
    Markup fields = htmlHiddenField("formName", "requestStatForm") + htmlHiddenField("url", detailUrl)
                    + htmlHiddenField("rid", rid) + htmlHiddenField("status", letter)
                    + htmlHiddenField("shown", rec.stamp());
    if (loginData.isAdmin)
        fields += htmlHiddenField("aid", curAdmin.aid);
    // The browser insists on a statement for a rejection or a cancellation, but lets an approval
    // go without one.
    const Markup required = attributeIf(decision->letter != RequestStatus::Approved, "required");
    fields += htmlRequestRow(tr("Vyjadrenie"), htmlRequestTextarea("statement", {}, required));
    // decideRequest() asks for the same two conditions, module and admin, when it passes the
    // posted addresses on.
    if (loginData.isAdmin && enabledModules.contains(calendarModule)) {
        const QString addresses = repository->getMailRecipients(rec, true).join(", ");
        fields += htmlRequestRow(tr("E-mailové adresy"), htmlRequestTextarea("emails", addresses));
    }
    fields +=
        htmlRequestButtons(detailUrl, tr("Späť"), QString("btn-%1 btn-lg").arg(decision->buttonClass), decision->title);
    return fillHtml(R"(<div class="col-md-6 col-sm-8 col-xs-12 col-form">%1)"
                    R"(<form name="requestStat" action="%2/%3" method="post">%4</form></div>)",
                    htmlFormHeading(tr("%1 žiadanku").arg(decision->title)), urlPrefix, requestPath, fields);
}

// Returns false when the request or the letter is unknown or the user lacks the right, and true
// for the other outcomes handled here, even if the decision failed. The message is set in either
// case.
bool WebWorker::processRequestStatementForm(const QVariantMap &post)
{
    const uint rid = post["rid"].toUInt();
    const QString letter = post["status"].toString();
    trace(1, "processRequestStatementForm()");
    trace(1, "DATA: rid=%u, aid=%u, status=%s, statement='%s'", rid, post["aid"].toUInt(), qUtf8Printable(letter),
          qUtf8Printable(post["statement"].toString()));
    const auto repository = createRequestRepository();
    const std::optional<Decision> decision = decisionOf(letter);

    // Whoever decides the same request at the same moment waits here, and then sees the result.
    Transaction transaction(database);
    const std::optional<RequestRecord> rec = repository->lockRequest(rid);
    // An unknown letter ends here, so `decision` can be dereferenced from now on. An empty `rec`
    // means that the lock failed, while a record with rid 0 means that there is no such request.
    if (!decision || (rec && !rec->rid)) {
        setMessage(tr("Požadovaná stránka nebola nájdená"), Message::Error);
        return false;
    }
    if (!rec) {
        setMessage(failureMessage(*decision, RequestsRepository::tr("Zlyhal zápis do databázy")), Message::Error);
        return true;
    }
    // Repeats the form's check on the locked record, because a post can arrive without the form
    // having been shown.
    if (!mayDecideRequest(rec->uid, decision->letter)) {
        setMessage(tr("Na zobrazenie stránky nemáte dostatočné oprávnenia"), Message::Error);
        return false;
    }
    // Only a new request is approved or rejected: a rejection would leave the absences of an approval in place.
    if (decision->letter == RequestStatus::Cancelled ? !rec->isDecidable() : rec->status != RequestStatus::New) {
        setMessage(tr("Žiadanku sa nepodarilo %1 (už je uzavretá)!").arg(decision->failureWord), Message::Warning);
        return true;
    }
    // Comes after the status test, so that a request closed in the meantime is reported as closed
    // and not merely as changed.
    if (post["shown"].toString() != rec->stamp()) {
        setMessage(tr("Žiadanku sa nepodarilo %1 - medzitým bola zmenená!").arg(decision->failureWord),
                   Message::Warning);
        return true;
    }
    return decideRequest(*repository, *rec, post, transaction);
}

/// Writes a decision that the user may make, ends the transaction and tells him the outcome. False when there is no
/// reason to give for a failure.
bool WebWorker::decideRequest(RequestsRepository &repository, const RequestRecord &rec, const QVariantMap &post,
                              Transaction &transaction)
{
    // The caller has already turned away a letter that decisionOf() does not know, so there is a
    // value to dereference.
    const Decision decision = *decisionOf(post["status"].toString());
    if (refuseBrackets({"statement"}))
        return false;
    // Held before anything is written, as every writer of absences takes people first.
    if (!holdPeople(database, {rec.uid})) {
        setMessage(failureMessage(decision, RequestsRepository::tr("Zlyhal zápis do databázy")), Message::Error);
        return true;
    }
    // Only an approval is tested against the fund; a rejection or a cancellation goes straight on.
    // The test runs before closeRequest(), so a refusal leaves the request as it was.
    if (decision.letter == RequestStatus::Approved && rec.status == RequestStatus::New) {
        const short fundCheck = checkRequestFund(repository, rec, "processRequestStatementForm");
        if (fundCheck != RequestFund::Passed) {
            setMessage(failureMessage(decision, {}, fundCheck), Message::Error);
            return true;
        }
    }

    const bool invitations = enabledModules.contains(calendarModule);
    // Must precede closeRequest(), which is the call that this setting is meant for.
    repository.setGenerateICS(invitations);
    QString reason;
    const bool closed =
        repository.closeRequest(rec.rid, curAdmin.aid, decision.letter, post["statement"].toString(), loginData.isAdmin,
                                invitations && loginData.isAdmin, post["emails"].toString(), &reason);
    // Also after a failure: closeRequest() has then spoilt the transaction, unless its decision is to stay.
    const bool committed = transaction.commit();
    if (closed && committed) {
        setMessage(tr("Žiadanka bola %1").arg(decision.successWord), Message::Info);
        return true;
    }
    // The decision went through but the commit did not, so closeRequest() has left no reason and
    // the database error is named instead.
    if (closed)
        reason = RequestsRepository::tr("Zlyhal zápis do databázy");
    setMessage(failureMessage(decision, reason), Message::Error);
    return !reason.isEmpty();
}
