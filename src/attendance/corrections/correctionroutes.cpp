#include "attendays.h"
#include "httprequest.h"
#include "sql.h"
#include "tovik.h"
#include "transaction.h"
#include "webworker.h"

namespace {

/// The places in "tovik/attendance/detail/<day>/<action>/<kind>/<id>".
enum PathPart { Action = 4, Kind, Id };

struct FormPage
{
    const char *action;
    const char *kind;
    const char *title;
    Markup (*build)(WebWorker &worker, uint id, const QVariantMap &post);
};

constexpr auto entranceForm = [](WebWorker &worker, uint id, const QVariantMap &post) {
    return worker.htmlEntranceForm(id, post);
};
constexpr auto deleteEntranceForm = [](WebWorker &worker, uint id, const QVariantMap &) {
    return worker.htmlDeleteEntranceForm(id);
};
constexpr auto interForm = [](WebWorker &worker, uint id, const QVariantMap &post) {
    return worker.htmlInterForm(id, post, false);
};
constexpr auto allDayForm = [](WebWorker &worker, uint id, const QVariantMap &post) {
    return worker.htmlInterForm(id, post, true);
};
constexpr auto deleteInterForm = [](WebWorker &worker, uint id, const QVariantMap &) {
    return worker.htmlDeleteInterForm(id);
};
constexpr auto noteForm = [](WebWorker &worker, uint, const QVariantMap &post) {
    return worker.htmlEmployeeNoteForm(post);
};

const FormPage formPages[] = {
    {"add", "ent", QT_TRANSLATE_NOOP("WebWorker", "Pridať prístup"), entranceForm},
    {"edit", "ent", QT_TRANSLATE_NOOP("WebWorker", "Upraviť prístup"), entranceForm},
    {"del", "ent", QT_TRANSLATE_NOOP("WebWorker", "Zmazať prístup"), deleteEntranceForm},
    {"add", "ad", QT_TRANSLATE_NOOP("WebWorker", "Pridať prerušenie"), interForm},
    {"add", "adf", QT_TRANSLATE_NOOP("WebWorker", "Pridať celodenné prerušenie"), allDayForm},
    {"edit", "ad", QT_TRANSLATE_NOOP("WebWorker", "Upraviť prerušenie"), interForm},
    {"del", "ad", QT_TRANSLATE_NOOP("WebWorker", "zmazať prerušenie"), deleteInterForm},
    {"add", "note", QT_TRANSLATE_NOOP("WebWorker", "Pridať poznámku"), noteForm},
};

} // namespace

/// Builds the form page that a path below a day's detail names. False when it names none.
bool WebWorker::routeDayForm(const HttpRequest &request)
{
    const QString action = request.part(Action);
    const QString kind = request.part(Kind);
    if (!QStringList{"add", "edit", "del"}.contains(action) || !QStringList{"ent", "ad", "adf", "note"}.contains(kind))
        return false;

    setPageData(PagePart::Description, tr("Stránka je vo výstavbe!"));
    setPageData(PagePart::Body, R"(<i class="fa fa-meh-o fa-5x"></i>)"_html);
    const bool adding = action == "add";
    if (!(adding && kind == "note") && !mayEditAttendance()) {
        setPageData(PagePart::Body, htmlAccessDenied());
        return true;
    }

    for (const FormPage &page : formPages) {
        if (action == page.action && kind == page.kind) {
            setPageData(PagePart::Title, tr(page.title));
            setPageData(PagePart::Body, page.build(*this, adding ? 0 : request.part(Id).toUInt(), request.postData));
            return true;
        }
    }
    unimplementedEntity();
    return true;
}

void WebWorker::describeDayForm(const QString &subject)
{
    setPageData(PagePart::Description, fillHtml("%1 &nbsp;&nbsp;&nbsp; %2", getPersonFullName(personMap), subject));
}

/// Whether a form was filled in for the person in view, who may have changed since. If not, the refusal is queued.
bool WebWorker::checkPostedPerson(const QVariantMap &post, const QString &refusal)
{
    const bool matches = !personMap.isEmpty() && post["uid"].toUInt() == uid;
    if (!matches)
        setMessage(refusal, Message::Error);
    return matches;
}

/// Ends a form: marks the person's days from the changed moment on, if there is one, and tells the user the outcome.
/// The marks share the change's transaction, or a lost connection could leave a change that is never calculated.
bool WebWorker::finishDayForm(Transaction &transaction, std::optional<uint> changed, const QString &success,
                              const QString &failure)
{
    if (changed)
        dbSetAttenToUncalculated(uid, TOVIK::midnightFromTs(*changed));
    if (!changed || !transaction.commit()) {
        setMessage(failure, Message::Error);
        return false;
    }
    setMessage(success, Message::Info);
    return true;
}

/// Whether the person in view can still be given or lose a record at that moment.
bool WebWorker::dbIsDayOpen(uint moment) const
{
    return !isDayLocked(database, "WebWorker::dbIsDayOpen() - SQL ERROR:", uid, moment);
}

bool WebWorker::dbIsInter(uint iid) const
{
    return Sql(database, "WebWorker::dbIsInter() - SQL ERROR:")
        .value("SELECT COUNT(*) FROM inters WHERE iid = ?", iid)
        .toBool();
}
