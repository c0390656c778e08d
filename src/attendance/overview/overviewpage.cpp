/*
 * Builds the attendance overview page and, on request, prints the card from the same loaded data.
 * htmlOverviewPage() loads one MonthOverview, stops at a database failure, reads the settings and
 * then joins the month form, the person, the month table and the side boxes into one grid. The
 * body is the return value, while the head and the description go out through setPageData().
 * Reading the settings also changes members of the worker, so its place before the printing
 * matters. The remaining functions render the tools, the script and the colour legend.
 */
#include "daystyle.h"
#include "daytable.h"
#include "monthoverview.h"
#include "overviewboxes.h"
#include "sql.h"
#include "tovikdbsettings.h"
#include "webworker.h"

#include <QColor>

namespace {

Markup bottomRow(const QString &urlPrefix, const Markup &legend)
{
    // The PDF link opens in a new tab, so the overview stays where it is. The legend goes between
    // the two links as finished markup.
    return fillHtml(R"(<div class="row"><div class="col-md-12" id="overview-tools">
<div class="row"><div class="col-md-12 text-right">
<a href="%1/tovik/attendance/pdf" target="_blank" title="%2"><i class="fa fa-file-pdf-o fa-2x"></i></a>
</div></div>
%3<div class="row"><div class="col-md-12 text-right">
<a href="%1/tovik/attendance" class="btn btn-default" title="%4"><i class="fa fa-refresh fa-2x"></i></a>
</div></div>
</div></div>
)",
                    urlPrefix, WebWorker::tr("Stiahnúť ako PDF.."), legend, WebWorker::tr("Obnoviť"));
}

Markup overviewScript(const QString &urlPrefix)
{
    // Choosing a person or a month submits the form at once, so the submit button is hidden. The
    // script does the hiding, so a browser without scripts keeps the button.
    return readyScript(rowClickStatement("month-overview", urlPrefix + "/tovik/attendance/detail/")
                       + R"(  $("#personSel, #monthSel").change(function () { $("#monthform").submit(); });
  $("#monthBut").hide();
)"_html);
}

} // namespace

Markup WebWorker::htmlOverviewPage(bool pdf)
{
    trace(1, "WebWorker::htmlOverviewPage()");
    const QString monthText = months.value(curMonthIdx);
    const QDate firstDay = chosenMonth();
    if (debugLevel >= 2)
        trace(2, "WebWorker::htmlOverviewPage() Date: %s", qUtf8Printable(firstDay.toString(Qt::ISODate)));

    // Has to exist before the overview, whose constructor runs the queries. Those loaders report
    // nothing to this function and leave empty data behind, so without the watch a failure would
    // look like a month without records.
    const SqlWatch watch;
    const MonthOverview overview(database, uid, personMap, firstDay, month);
    if (!monthsRead || watch.sawFailure())
        return htmlDatabaseFailure();
    // Has to come before printAttenCard(), which would otherwise work with the settings that an
    // earlier call left in the worker.
    const OverviewOptions options = loadOverviewOptions();
    // The card is an extra: the page is built and returned in the same way afterwards.
    if (pdf)
        printAttenCard(overview);

    setPageData(PagePart::Head, R"(<script src="/tovik/js/jquery.js"></script>)"_html);
    setPageData(PagePart::Description,
                fillHtml(R"(%1 &nbsp;&nbsp;&nbsp;<span class="bold">%2</span>&nbsp;&nbsp;&nbsp; %3)", monthText,
                         getPersonFullName(personMap), personalNumber(personMap)));

    // The two columns of each row add up to the twelve of the Bootstrap grid: 6 and 6 for the form
    // and the person, 8 and 4 for the table and the boxes.
    return fillHtml(
        R"(<div class="row filter">
<div class="col-md-6">%1</div>
<div class="col-md-6">%2</div>
</div>
<div class="row fadeIn animated">
<div class="col-md-8">%3</div>
<div class="col-md-4">%4</div>
</div>
%5%6)",
        htmlMonthForm(overview.days.from, overview.days.to), htmlPersonTable(),
        htmlMonthTable(overview.days, urlPrefix),
        htmlOverviewBoxes(overview, options, personMap.value("group").toString(), personMap.value("wta").toInt()),
        bottomRow(urlPrefix, htmlAttendanceColorLegend()), overviewScript(urlPrefix));
}

/// Also sets the worker's copies of the settings, which the card reads.
OverviewOptions WebWorker::loadOverviewOptions()
{
    // One call fetches all four settings. A name missing from the answer reads as false, and so do
    // the texts "0" and "false".
    const QVariantMap vars =
        settings->variableGetMultiple(QStringList{"advancedOvertime", "wta", "acardViewWta", "GUI.showReadiness"});
    advancedOvertime = vars.value("advancedOvertime").toBool();
    wtaEnabled = vars.value("wta").toBool();
    // Has no counterpart in OverviewOptions, because the boxes do not depend on it.
    acardViewWta = vars.value("acardViewWta").toBool();

    OverviewOptions options;
    // The value is 0 when the group has its reference fund switched off, and also when no group is
    // found; in both cases the reference box is left out.
    options.referenceFund = dbGetGroupData(uid).value("refFund").toUInt() != 0;
    options.advancedOvertime = advancedOvertime;
    options.workingTimeAccount = wtaEnabled;
    options.standby = vars.value("GUI.showReadiness").toBool();
    return options;
}

Markup WebWorker::htmlPersonTable() const
{
    return fillHtml(R"(<table id="person-info" class="fullWidth">
<tr class="title"><td colspan="3" class="bold">%1</td><td class="alRight">%2</td></tr>
</table>
)",
                    getPersonFullName(personMap), personalNumber(personMap));
}

Markup WebWorker::htmlAttendanceColorLegend() const
{
    trace(1, "WebWorker::htmlColorLegend()");
    // The entries appear in this order. Each colour comes from the DayColor constants, so the
    // legend follows a change made there.
    return htmlLegend({
        {tr("Neukončený deň"), DayColor::unfinished},
        {tr("Odporúčaná kontrola"), DayColor::checkRecommended},
        {tr("Skontrolované"), DayColor::checked},
        {tr("Voľno"), DayColor::dayOff},
        {tr("Sviatok"), DayColor::holiday},
        {tr("Manuálna úprava"), DayColor::manual},
        {tr("Neprepočítaný deň"), DayColor::uncalculated},
        {tr("Označený deň"), DayColor::marked},
    });
}

Markup WebWorker::htmlLegend(const QVector<QPair<QString, QString>> &entries) const
{
    Markup items;
    // The icon gets no text of its own, so it is just a patch of colour in front of the label.
    for (const auto &[text, color] : entries)
        items += fillHtml(R"(<div class="item">%1 %2</div>)", getColorIcon(color, {}), text);
    return fillHtml(R"(<div class="legend">%1</div>)", items);
}

// A name such as "red" or a code such as "#ff0000" passes. Anything that Qt does not accept as a
// colour is replaced by nothing, and the browser then ignores the declaration and shows no
// background.
Markup WebWorker::getColorIcon(const QString &color, const QString &text) const
{
    // Escaping would not keep a stored colour from adding declarations of its own.
    return fillHtml(R"(<span class="colorIcon" style="background-color: %1">%2</span> )",
                    QColor::isValidColor(color) ? color : QString(), text);
}
