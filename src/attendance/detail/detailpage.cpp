/*
 * Builds the detail page of one day: its row of times, its entrances and interruptions, and the
 * sums per type of interruption. The requested moment is first reduced to the day's midnight, from
 * which the span of the queries and the page's own addresses follow. The day's lock and the user's
 * rights then settle one flag in DayView, which the boxes consult before they offer links or
 * buttons. Everything is loaded before any markup is built, so that a failed query ends in an
 * error page.
 */
#include "attendancesqlmodel.h"
#include "dayrecords.h"
#include "daytable.h"
#include "hoursandminutes.h"
#include "sql.h"
#include "tovik.h"
#include "webworker.h"

#include <QLocale>

namespace {

/// The day that the boxes show, and what the user may do with it.
struct DayView
{
    qint64 midnight;
    QString url; ///< of the page itself; the forms lie below it
    // True when the day's lock is open and the user may edit attendance.
    bool editable;
    const char *tableClass;
};

// Gives no cell at all when the day is not editable, so the row ends with its data. The kind
// becomes part of the address: "ent" for an entrance, "ad" for an interruption.
Markup editCell(const DayView &view, const char *kind, uint id)
{
    if (!view.editable)
        return {};
    return fillHtml(R"(<td class="no-js"><a href="%1/edit/%2/%3"><i class="fa fa-pencil"></i></a></td>)", view.url,
                    kind, id);
}

Markup addButton(const DayView &view, const char *kind, const QString &text)
{
    if (!view.editable)
        return {};
    return fillHtml(R"(<a href="%1/add/%2" class="btn btn-success"><i class="fa fa-plus"></i>&nbsp; %3</a>)", view.url,
                    kind, text);
}

Markup table(const char *id, const char *classes, const Markup &headCells, const Markup &rows)
{
    return fillHtml("<table id=\"%1\" class=\"%2\">\n<thead><tr>%3</tr></thead>\n<tbody>\n%4</tbody>\n</table>\n", id,
                    classes, headCells, rows);
}

Markup box(const QString &heading, const Markup &content)
{
    return fillHtml(
        "<div class=\"col-md-4 col-xs-12 col-form day-box\">\n<h2 class=\"title-style-2\">%1</h2>\n%2</div>\n", heading,
        content);
}

Markup entrancesBox(const DayView &view, const QList<DayEntrance> &entrances)
{
    Markup rows;
    for (const DayEntrance &entrance : entrances) {
        // An entrance 30600 seconds after midnight shows as 08:30. The row's id is the record's,
        // which the click script appends to the edit address.
        rows += fillHtml("<tr id=\"%1\"><td>%2</td><td class=\"alCenter\">%3</td><td>%4</td>%5</tr>\n", entrance.id,
                         entrance.label, hoursAndMinutes(entrance.time - view.midnight), entrance.source,
                         editCell(view, "ent", entrance.id));
    }
    const Markup head = fillHtml(R"(<th>%1</th><th class="alCenter">%2</th><th>%3</th>)", WebWorker::tr("Prístup"),
                                 WebWorker::tr("Čas"), WebWorker::tr("Vložil"));
    return box(WebWorker::tr("Prístupy z terminálov"), table("entrances-info", view.tableClass, head, rows)
                                                           + addButton(view, "ent", WebWorker::tr("Pridať prístup")));
}

Markup intersBox(const WebWorker &worker, const DayView &view, const QList<DayInter> &inters)
{
    Markup rows;
    for (const DayInter &inter : inters) {
        // Both ends are counted from the day's midnight: a begin of 28800 with a duration of 1800
        // ends at 30600.
        const qint64 begin = inter.from - view.midnight;
        rows += fillHtml(R"(<tr id="%1"><td>%2%3</td><td class="alCenter">%4</td><td class="alCenter">%5</td>)"
                         "<td class=\"alRight\">%6</td>%7</tr>\n",
                         inter.id, worker.getColorIcon(inter.color, inter.mark), inter.name,
                         TOVIK::tsToTimeStringLimit(begin), TOVIK::tsToTimeStringLimit(begin + inter.duration),
                         hoursAndMinutes(inter.duration), editCell(view, "ad", inter.id));
    }
    const Markup head =
        fillHtml(R"(<th>%1</th><th class="alCenter">%2</th><th class="alCenter">%3</th><th class="alRight">%4</th>)",
                 WebWorker::tr("Prerušenie"), WebWorker::tr("Od"), WebWorker::tr("Do"), WebWorker::tr("Trvanie"));
    return box(WebWorker::tr("Vypočítané prerušenia"), table("inters-info", view.tableClass, head, rows)
                                                           + addButton(view, "ad", WebWorker::tr("Pridať prerušenie")));
}

Markup sumsBox(const DayView &view, const QList<DayInter> &inters)
{
    // The map sorts the rows by the type's number. A new entry starts with a duration of 0, so two
    // interruptions of one type with 1800 and 2700 seconds give 4500, shown as 01:15.
    QMap<uint, std::pair<QString, qint64>> sums; // by type
    for (const DayInter &inter : inters) {
        auto &[name, duration] = sums[inter.iid];
        name = inter.name;
        duration += inter.duration;
    }

    Markup rows;
    for (const auto &[name, duration] : qAsConst(sums))
        rows += fillHtml("<tr><td>%1</td><td class=\"alRight\">%2</td></tr>\n", name, hoursAndMinutes(duration));
    const Markup head = fillHtml(R"(<th>%1</th><th class="alRight">%2</th>)", WebWorker::tr("Prerušenie"),
                                 WebWorker::tr("Celkový čas"));
    // The whole-day interruption is offered while the day has no interruptions, and addButton()
    // still drops it when the day is not editable.
    const Markup button = sums.isEmpty() ? addButton(view, "adf", WebWorker::tr("Celodenné prerušenie")) : Markup();
    return box(WebWorker::tr("Sumárne za deň"), table("daysum-info", "fullWidth grid", head, rows) + button);
}

Markup navigationRow(const QString &urlPrefix, qint64 midnight, const QString &personName)
{
    // The neighbours come from the calendar functions because a day is not always 86400 seconds
    // long: added to the midnight of a 25-hour day, that number would land at 23:00 of the same
    // day.
    return fillHtml(R"(<div class="row day-navigation">
<div class="col-md-4 col-xs-12"><a href="%1" class="btn btn-info">&larr; %2</a></div>
<div class="col-md-4 col-xs-12 text-center"><span class="title bold">%3</span></div>
<div class="col-md-4 col-xs-12"><a href="%4" class="btn btn-info pull-right">%5 &rarr;</a></div>
</div>)",
                    dayDetailUrl(urlPrefix, TOVIK::prevMidnight(midnight)), WebWorker::tr("Predchádzajúci deň"),
                    personName, dayDetailUrl(urlPrefix, TOVIK::nextMidnight(midnight)),
                    WebWorker::tr("Nasledujúci deň"));
}

Markup noteRow(const DayView &view, const QString &note)
{
    // Without a note an empty column keeps the layout, and the link speaks of adding instead of
    // editing; its address is the same in both cases.
    const Markup text = note.isEmpty() ? R"(<div class="col-md-8 col-xs-12"></div>)"_html
                                       : fillHtml(R"(<div class="col-md-8 col-xs-12 text-right"><h4>%1: %2</h4></div>)",
                                                  WebWorker::tr("Poznámka"), note);
    return fillHtml(R"(<div class="row" id="day-note">
<div class="col-md-4 col-xs-12"><a href="%1/add/note" class="btn btn-primary btn-lg">%2</a><p>&nbsp;</p></div>
%3
</div>
)",
                    view.url, note.isEmpty() ? WebWorker::tr("Pridať poznámku") : WebWorker::tr("Upraviť poznámku"),
                    text);
}

Markup bottomRow(const QString &urlPrefix, const DayView &view)
{
    // The refresh link uses the address built from midnight, even if the page was opened with
    // another moment of the day.
    return fillHtml(R"(<div class="row" id="day-tools">
<div class="col-md-6 col-xs-12"><a href="%1/tovik/attendance/read" class="btn btn-primary btn-lg">&larr; %2</a></div>
<div class="col-md-6 col-xs-12 text-right">
<a href="%3" class="btn btn-default" title="%4"><i class="fa fa-refresh fa-2x"></i></a>
</div>
</div>
)",
                    urlPrefix, WebWorker::tr("Mesačný prehľad dochádzky"), view.url, WebWorker::tr("Obnoviť"));
}

} // namespace

/// Any moment of a day stands for the whole day, so that no address shows a day's records without its lock.
Markup WebWorker::htmlDetailPage(uint day)
{
    trace(1, "WebWorker::htmlDetailPage(%u)", day);
    const QDate date = TOVIK::dateFromTs(day);
    const qint64 midnight = TOVIK::midnightFromDate(date);
    const qint64 next = TOVIK::nextMidnight(midnight);
    setPageData(PagePart::Description, QLocale::system().toString(date, "ddd d. MMMM yyyy"));

    // Set up before the three loads and asked after them, because their empty results alone cannot
    // tell a failure from a day without records.
    const SqlWatch watch;
    AttendanceSqlModel model;
    loadDays(model, database, uid, personMap, midnight, next);
    const QList<DayInter> inters = loadDayInters(database, uid, midnight, next);
    const QList<DayEntrance> entrances = loadDayEntrances(database, uid, midnight, next);
    if (watch.sawFailure())
        return htmlDatabaseFailure(); // an open day, with nothing on it, would be offered for editing
    // A day without a row counts as open. The test for an empty list must come first, as front()
    // needs an element.
    const bool open = model.days().empty() || model.days().front()[AttendanceDay::Lock] == DayLock::Open;
    const DayView view{midnight, dayDetailUrl(urlPrefix, midnight), open && mayEditAttendance(),
                       loginData.isAdmin ? "fullWidth grid clickable" : "fullWidth grid"};
    if (view.editable) {
        // The table ids and addresses must match those in entrancesBox(), intersBox() and
        // editCell(): the row click takes the place of the pencil links that readyScript() hides.
        appendPageDataStr(PagePart::Scripts, readyScript(rowClickStatement("entrances-info", view.url + "/edit/ent/")
                                                         + rowClickStatement("inters-info", view.url + "/edit/ad/")));
    }

    const Markup boxes = entrancesBox(view, entrances) + intersBox(*this, view, inters) + sumsBox(view, inters);
    // The note is for a user who cannot edit the day although it is open. Its text is fetched
    // below only if the row is shown.
    const bool offersNote = open && !view.editable && dbIsEmployeeNote();

    return fillHtml(R"(<div class="filter" id="day-navigation">%1</div>
<div class="row fadeIn animated"><div class="col-md-12">%2</div></div>
<div class="row fadeIn animated"></div>
<div class="row fadeIn animated">
%3</div>
<p>&nbsp;</p>
%4%5)",
                    navigationRow(urlPrefix, midnight, getPersonFullName(personMap)), htmlDayTable(model), boxes,
                    offersNote ? noteRow(view, dbGetEmployeeNote(uint(midnight), uid)) : Markup(),
                    bottomRow(urlPrefix, view));
}
