#include "clock.h"
#include "dayform.h"
#include "httprequest.h"
#include "webworker.h"

namespace {

/// "tovik/attendance/write" comes first.
constexpr int firstOwnPart = 3;
constexpr double maxLatitude = 90;
constexpr double maxLongitude = 180;

/// 0 stands for none. What is not a number fails the comparison.
bool isCoordinate(double degrees, double limit)
{
    return degrees != 0 && qAbs(degrees) <= limit;
}

} // namespace

/// The pages below "attendance/write".
DirectAnswer WebWorker::routePhone(const HttpRequest &request)
{
    const auto show = [this](const Markup &body, const QString &description = {}) {
        setPageData(PagePart::Body, body);
        if (!description.isEmpty())
            setPageData(PagePart::Description, description);
        return std::nullopt;
    };

    setPageData(PagePart::Title, tr("Zápis dochádzky"));
    if (!terminalId && !dbLoadTerminalID())
        return show(htmlRefusal(500, tr("Nepodarilo sa zistiť ID terminálu!")));
    if (!dbCheckPerson(uid)) {
        setMessage(tr("Zamestnanec %1 nemá povolený zápis dochádzky cez Tovik Web!").arg(getPersonFullName(personMap)),
                   Message::Warning);
        return show(htmlErrorPage(403));
    }

    const QStringList path = request.pathParts.mid(firstOwnPart);
    if (path.isEmpty())
        return show(htmlInterruptsList(), tr("Vyberte prerušenie"));
    if (path.size() == 2 && path[0] == "check")
        return show(htmlDisplayEntrance(path[1].toUInt()), tr("Kontrola zapísaného prístupu"));
    if (path.size() == 2 && path[0] == "del")
        return show(deletePhoneEntrance(path[1].toUInt()), tr("Zmazanie prístupu"));
    if (path.size() > 1)
        return show(htmlRefusal(404, tr("Neplatná požiadavka!")));

    const QString writeDescription = tr("Zapíšte prístup");
    const bool writing = path[0] == "check";
    const uint iid = (writing ? request.field("iid") : path[0]).toUInt();
    if (!iid || !dbCheckInter(iid))
        return show(htmlRefusal(403, tr("Neplatné prerušenie!")), writeDescription);
    if (writing) {
        const auto direction = postedDirection(request.field("type"));
        if (!direction)
            return show(htmlRefusal(403, tr("Neplatný typ prístupu!")), writeDescription);
        if (const uint id = writePhoneEntrance(iid, *direction, request))
            return httpRedirect(QString("/tovik/attendance/write/check/%1").arg(id));
    }
    return show(htmlWriteEntrance(iid), writeDescription);
}

/// Employees record for themselves; an administrator records for somebody else, which is an edit.
bool WebWorker::mayRecordByPhone() const
{
    return !loginData.isAdmin || mayEditAttendance();
}

/// The id of the new entrance, or 0 with a message.
uint WebWorker::writePhoneEntrance(uint iid, quint8 type, const HttpRequest &request)
{
    // The page was made for one person; another tab may have put somebody else in view since.
    if (!checkPostedPerson(request.postData, tr("Zápis prístupu zlyhal - neplatné ID zamestnanca!")))
        return 0;
    uint id = 0;
    if (mayRecordByPhone() && dbIsDayOpen(uint(Clock::seconds()))) {
        id = dbAddEntrance(iid, type, request.field("latitude").toDouble(), request.field("longitude").toDouble(),
                           request.field("img_data").toUtf8());
    }
    if (!id)
        setMessage(tr("Prístup sa nepodarilo zapísať!"), Message::Error);
    return id;
}

/// Takes back only what the web terminal has written.
Markup WebWorker::deletePhoneEntrance(uint id)
{
    if (mayRecordByPhone() && dbGetDeletableEntrance(id).value("tid").toUInt() == terminalId && dbDelEntrance(id))
        setMessage(tr("Prístup bol zmazaný"), Message::Info);
    else
        setMessage(tr("Prístup sa nepodarilo zmazať!"), Message::Error);
    return htmlNextEntranceButton();
}

/// Records the person in view on the web terminal now; a position or photo that is of no use is left out. 0 on failure.
uint WebWorker::dbAddEntrance(uint iid, quint8 type, double latitude, double longitude, const QByteArray &imgData)
{
    trace(2, "WebWorker::dbAddEntrance(iid: %u, type: %u)", iid, type);
    const qint64 now = Clock::seconds();
    QVariantMap entrance{{"uid", uid},     {"iid", iid},        {"type", type}, {"date", now},
                         {"created", now}, {"tid", terminalId}, {"del", 0},     {"description", "Tovik Web"}};
    if (isCoordinate(latitude, maxLatitude))
        entrance["latitude"] = latitude;
    if (isCoordinate(longitude, maxLongitude))
        entrance["longitude"] = longitude;
    if (const QByteArray photo = storablePhoto(imgData); !photo.isEmpty())
        entrance["photo"] = photo;

    if (!dbSaveEntrance(entrance))
        qWarning("WebWorker::dbAddEntrance() FAILED!");
    return entrance.value("id").toUInt();
}

/// No page posts this form: the phone page posts to "write/check".
bool WebWorker::processWriteEntranceForm(const QVariantMap &)
{
    return false;
}
