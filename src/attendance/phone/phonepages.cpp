/*
 * Renders the pages on which a person records an arrival or a departure from a phone or browser.
 * The path runs from htmlInterruptsList(), which offers the interruption types, over
 * htmlWriteEntrance(), which shows the camera, the clock and the form, to htmlDisplayEntrance(),
 * which shows the stored record and links back to the start. The form is filled and sent by
 * write_entrance.js, so the element ids and field names here are a contract with that script. The
 * server's time is passed to the browser's clock in the form that serverTimeText() gives.
 */
#include "clock.h"
#include "installation.h"
#include "sql.h"
#include "webworker.h"

#include <QDebug>
#include <QFile>
#include <QLocale>

namespace {

// The label and the address are filled in as text, while the classes choose the look of the
// Bootstrap button.
Markup buttonRow(const QString &url, const char *classes, const QString &label)
{
    return fillHtml(R"(<div class="row text-center form-group"><a href="%1" class="btn %2">%3</a></div>)", url, classes,
                    label);
}

/// The arguments of the browser's Date constructor, which counts months from 0.
QString serverTimeText()
{
    // The clock is read once, so all parts belong to the same instant even around midnight. 5
    // March 2024, 14:07:09.250 gives "2024,2,5,14,7,9,250".
    const QDateTime now = Clock::now();
    return QString("%1,%2,%3,%4")
        .arg(now.date().year())
        .arg(now.date().month() - 1)
        .arg(now.toString("d,h,m,s"))
        .arg(now.time().msec());
}

/// The camera picture. On a phone, the name, the clock and the buttons lie over it.
Markup captureArea(const QString &name, const QString &time, const QString &type)
{
    // The ids end in 1 here, while the copies for wide screens end in 2, because both sets stand
    // in one document and an id must be unique. The buttons start disabled and the video hidden,
    // so nothing can be sent until the script enables them. Browsers commonly refuse to autoplay a
    // video that is not muted, and iPhones need playsinline to keep it within the page.
    return fillHtml(R"(<div class="alert alert-danger alert-dismissible video-alert hidden" role="alert">
  <button type="button" class="close" data-dismiss="alert" aria-label="Close"><span aria-hidden="true">&times;</span></button>
  <strong>%4</strong>
</div>
<div id="capture" style="position: relative">
  <div class="video-container">
    <video class="videostream img-fluid camera-image hidden" autoplay muted playsinline></video>
  </div>
  <div class="video-overlay">
    <h2 class="title-style-3 text-bold fluid-visible">%1</h2>
    <h3 class="title-style-3 text-bold fluid-visible"><span id="clock1" class="clock">%2</span> %3</h3>
    <div class="row fluid-visible  fa-5x"><i class="geo-progress fa fa-spinner fa-spin"></i></div>
  </div>
  <div class="video-overlay-bl fluid-visible">
    <button id="write-entry1" type="button" class="btn btn-success btn-lg btn-overlay write-entry" disabled>%5</button>
  </div>
  <div class="video-overlay-br fluid-visible">
    <button id="write-leave1" type="button" class="btn btn-danger btn-lg btn-overlay write-leave" disabled>%6</button>
  </div>
  <img id="capture-img" class="img-fluid camera-image hidden video-container" alt="">
</div>
)",
                    name, time, type, WebWorker::tr("Chyba inicializácie kamery:"), WebWorker::tr("Zapísať príchod"),
                    WebWorker::tr("Zapísať odchod"));
}

/// The script fills its fields and submits it. Its own buttons show on wide screens only.
Markup writeForm(const QString &action, uint uid, uint iid)
{
    // These fields have the same name and id, so a loop can write them. The type field has an id
    // that differs from its name and is therefore written out below.
    Markup scriptFields;
    for (const char *name : {"location_error", "error_text", "img_data", "latitude", "longitude"})
        scriptFields += fillHtml("  <input type=\"hidden\" name=\"%1\" id=\"%1\">\n", name);
    // Both buttons are of type "button", so a click alone does not submit the form; the script has
    // to set the type and send it. The uid and iid are filled in here and need no script.
    return fillHtml(
        R"(<div class="row form-group"><form name="write_entrance" id="form_write_entrance" method="post" action="%1">
%2  <input type="hidden" name="type" id="entrance_type">
  <input type="hidden" name="uid" value="%3">
  <input type="hidden" name="iid" value="%4">
  <div class="row fluid-invisible  fa-5x"><i class="geo-progress fa fa-spinner fa-spin"></i></div>
  <div class="col-xs-6">
    <button id="write-entry2" type="button" class="btn btn-success btn-lg btn-entrance write-entry fluid-invisible" disabled>%5</button>
  </div>
  <div class="col-xs-6">
    <button id="write-leave2" type="button" class="btn btn-danger btn-lg btn-entrance btn-right-side write-leave fluid-invisible" disabled>%6</button>
  </div>
</form></div>
)",
        action, scriptFields, uid, iid, WebWorker::tr("Zapísať príchod"), WebWorker::tr("Zapísať odchod"));
}

Markup photoParagraph(const QByteArray &photo)
{
    // Without a photo the paragraph is left out, since an image with an empty source would show as
    // broken.
    if (photo.isEmpty())
        return {};
    return fillHtml("<p class=\"text-center\"><img class=\"camera-image\" src=\"%1\" alt=\"\"></p>\n",
                    QString::fromLatin1(WebWorker::photo2ImgData(photo)));
}

Markup positionRow(double latitude, double longitude)
{
    // A 0 stands for no position, which is also what a NULL or missing value converts to.
    if (latitude == 0 || longitude == 0)
        return {};
    // Writes as many digits as are needed to read the same number back, and no exponent. The
    // default of six significant digits would turn 12.345678 into 12.3457 and move the point on
    // the map.
    const auto text = [](double degrees) { return QString::number(degrees, 'f', QLocale::FloatingPointShortest); };
    return fillHtml(
        R"(<div class="row form-group"><p>%1: <a href="%2?q=%3,%4" title="%5" target="_blank">%3, %4</a></p></div>)"
        "\n",
        WebWorker::tr("Zemepisná poloha"), Installation::current().mapUrl, text(latitude), text(longitude),
        WebWorker::tr("Geolokácia - zemepisné súradnice (kliknutím sa zobrazí poloha na Google mape)"));
}

} // namespace

/// A button for each interruption type that the web terminal offers.
Markup WebWorker::htmlInterruptsList()
{
    trace(1, "WebWorker::htmlInterruptsList()");
    // The join limits the list to the types assigned to this terminal. Ordering by iid after the
    // weight keeps types of equal weight in a fixed order.
    SqlResult type = Sql(database, "WebWorker::htmlInterruptsList() - SQL ERROR:")
                         .exec("SELECT i.iid, i.name FROM inters i JOIN inters_term t ON t.iid = i.iid "
                               "WHERE t.tid = ? ORDER BY i.weight, i.iid",
                               terminalId);
    Markup buttons;
    while (type.next()) {
        // The type's iid is the last part of the address, so the next request knows which type was
        // chosen.
        buttons += buttonRow(urlPrefix + "/tovik/attendance/write/" + type.value("iid").toString(),
                             "btn-primary btn-lg btn-home", type.value("name").toString());
    }
    // An empty list would leave the user with a blank page, so a message tells them whom to turn
    // to.
    if (buttons.isEmpty()) {
        setMessage(tr("Terminál Tovik Web nemá priradené žiadne prerušenia - informujte o tomto probléme vášho správcu "
                      "dochádzky"),
                   Message::Warning);
    }
    return fillHtml("<div class=\"row fadeIn animated\">%1</div>\n", buttons);
}

Markup WebWorker::htmlWriteEntrance(uint iid)
{
    trace(1, "WebWorker::htmlEntrance()");
    // The clock script stands in the page itself because the server's time is written into it for
    // each request, whereas the other script is the same each time and can be a file. It is
    // wrapped as Markup so that its quotes and comparison signs are not escaped.
    appendPageDataStr(PagePart::Scripts, fillHtml("<script>%1</script>", Markup(getClockJS())));
    addScriptFile("write_entrance.js");
    return htmlWriteEntranceForm(iid);
}

/// The script of a clock that starts at the server's time.
QString WebWorker::getClockJS() const
{
    trace(2, "WebWorker::getClockJS()");
    // The path starts with a colon, so the script comes from the resources compiled into the
    // program, not from the disk.
    QFile file(":/files/clock.min.js");
    // A missing file and an unreadable one are logged with different words. Both fall through to
    // the empty result, and the page then shows the time it was built with.
    if (!file.exists())
        qWarning() << "WEB: File" << file.fileName() << "does NOT exists!";
    else if (!file.open(QIODevice::ReadOnly))
        qWarning() << "WEB: Cannot open file" << file.fileName() << "for read!";
    else
        return QString::fromUtf8(file.readAll()).replace("[#begin-date-js#]", serverTimeText());
    return {};
}

Markup WebWorker::htmlWriteEntranceForm(uint iid) const
{
    trace(1, "WebWorker::htmlWriteEntranceForm(%u)", iid);
    const QString name = getPersonFullName(personMap);
    // Read once and used for both copies of the clock, so that the phone and the wide layout start
    // from the same text.
    const QString time = Clock::now().toString("hh:mm:ss");
    const QString type = dbGetInter(iid);
    // The cancel button leads back to this address, and the form is posted to the "/check" address
    // below it.
    const QString listUrl = urlPrefix + "/tovik/attendance/write";
    // The name, the clock and the type appear here a second time for wide screens; captureArea()
    // holds the copies for phones. The hidden last paragraph gives the start time to scripts as
    // plain text.
    return fillHtml(R"(<div class="row text-center fadeIn animated">
<div class="col col-xs-12 col-sm-1 col-lg-2"></div>
<div class="col col-xs-12 col-sm-10 col-lg-8">
<h2 class="title-style-3 text-bold fluid-invisible">%1</h2>
%2<div id="clock2" class="clock title-style-3 text-bold fluid-invisible">%3</div>
<h3 class="title-style-1 text-bold fluid-invisible">%4</h3>
%5%6
</div>
<div class="col col-xs-12 col-sm-1 col-lg-2"></div>
</div>
<p id="begin-date-js" class="hidden">%7</p>
)",
                    name, captureArea(name, time, type), time, type, writeForm(listUrl + "/check", uid, iid),
                    buttonRow(listUrl, "btn-default btn-lg", tr("Zrušiť")), serverTimeText());
}

/// Shows what was written, and offers to take it back.
Markup WebWorker::htmlDisplayEntrance(uint id)
{
    trace(1, "WebWorker::htmlDisplayEntrance(%u)", id);
    const QVariantMap entrance = dbGetEntrance(id);
    // An id that yields no record ends with an error message and an empty body, so the code below
    // can rely on a loaded entrance.
    if (entrance.isEmpty()) {
        setMessage(tr("Neplatný prístup!"), Message::Error);
        return {};
    }

    // The stored value counts seconds since 1970 in UTC. The result is in the server's local time,
    // and its format below follows the server's locale, not the browser's.
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(entrance["date"].toUInt());
    const QString direction = directionWord(entrance["type"].toUInt());
    const QString deleteUrl = urlPrefix + "/tovik/attendance/write/del/" + QString::number(id);
    // The photo and the position add nothing when they are missing, and a type without a direction
    // word is shown as "?".
    return fillHtml(R"(<div class="row text-center fadeIn animated"><h2 class="title-style-3 text-bold">%1</h2>
%2%3<div id="clock" class="clock title-style-3 text-bold">%4</div>
<h3 class="title-style-1 text-bold">%5 - %6</h3>
%7%8</div>
)",
                    getPersonFullName(personMap), photoParagraph(entrance["photo"].toByteArray()),
                    positionRow(entrance["latitude"].toDouble(), entrance["longitude"].toDouble()),
                    QLocale::system().toString(moment, QLocale::ShortFormat), entrance["name"].toString(),
                    direction.isEmpty() ? "?" : direction, htmlNextEntranceButton(),
                    buttonRow(deleteUrl, "btn-danger btn-lg", tr("Zmazať")));
}

// Leads to the same list of types as the cancel button of the form.
Markup WebWorker::htmlNextEntranceButton() const
{
    return buttonRow(urlPrefix + "/tovik/attendance/write", "btn-info btn-lg btn-home", tr("Ďalší zápis"));
}
