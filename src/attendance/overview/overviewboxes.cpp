/*
 * Renders the column beside the month table as a series of small HTML tables. htmlOverviewBoxes()
 * decides which boxes appear and in what order, and a function for each box or pair of boxes picks
 * its values from the MonthOverview. Those functions share a few table builders: plainBox() for
 * bare lines, gridBox() for a table with a head, and linesBox() and figuresBox() on top of
 * gridBox(). Nothing is loaded here, and the overview is only read.
 */
#include "overviewboxes.h"

#include "monthoverview.h"
#include "tovik.h"
#include "webworker.h"

namespace {

using Lines = QList<MonthOverview::Line>;

/// A value that stands below its heading, which a title may explain.
struct Figure
{
    // Text of the column's head cell.
    QString heading;
    // Tooltip of the head cell; when it is empty, the title attribute is left out altogether.
    QString title;
    QString value;
};

// Gives table rows of two cells without a table around them, so that plainBox() and gridBox() can
// both take them. An empty list gives empty markup, and the table then has no body rows.
Markup rows(const Lines &lines)
{
    Markup html;
    for (const auto &[label, value] : lines)
        html += fillHtml("<tr><td>%1</td><td class=\"alRight\">%2</td></tr>\n", label, value);
    return html;
}

Markup plainBox(const char *id, const Lines &lines)
{
    return fillHtml("<table id=\"%1\" class=\"fullWidth\">\n%2</table>\n", id, rows(lines));
}

// The caller has to pass as many head cells as its rows have columns, or use a colspan to make up
// the difference.
Markup gridBox(const char *id, const Markup &headCells, const Markup &bodyRows)
{
    return fillHtml(
        "<table id=\"%1\" class=\"fullWidth grid\">\n<thead><tr>%2</tr></thead>\n<tbody>\n%3</tbody>\n</table>\n", id,
        headCells, bodyRows);
}

Markup linesBox(const char *id, const QString &labelHeading, const QString &valueHeading, const Lines &lines)
{
    return gridBox(id, fillHtml(R"(<th>%1</th><th class="alRight">%2</th>)", labelHeading, valueHeading), rows(lines));
}

// Turns the list on its side: each figure is a column, with its heading in the head and its value
// in the single body row. Both strings grow in the same pass, which keeps a value below its own
// heading.
Markup figuresBox(const char *id, const QList<Figure> &figures)
{
    Markup headings;
    Markup values;
    for (const Figure &figure : figures) {
        // The last column is recognised by its address, which works because the loop holds
        // references. With copies no figure would match and the right alignment would be lost. An
        // empty list does not reach last().
        const Markup alignment = &figure == &figures.last() ? R"( class="alRight")"_html : Markup();
        const Markup title = figure.title.isEmpty() ? Markup() : fillHtml(R"( title="%1")", figure.title);
        headings += fillHtml("<th%1%2>%3</th>", alignment, title, figure.heading);
        values += fillHtml("<td%1>%2</td>", alignment, figure.value);
    }
    return gridBox(id, headings, fillHtml("<tr>%1</tr>\n", values));
}

Markup groupBox(const QString &group)
{
    return fillHtml(R"(<table id="group-info" class="fullWidth bold">
<tr><td>%1</td><td colspan="3" class="alRight">%2</td></tr>
</table>
)",
                    WebWorker::tr("Skupina:"), group);
}

Markup workFundBoxes(const MonthOverview &overview)
{
    // The second table has a single line that uses both cells for a full text: the working days as
    // its label and the holidays as its value.
    return plainBox("sum-info", {{WebWorker::tr("Týždenný pracovný fond:"), overview.time("weekFund")},
                                 {WebWorker::tr("Mesačný pracovný fond:"), overview.time("monthFund")},
                                 {WebWorker::tr("Stravných lístkov:"), QString::number(overview.sum("vouchers"))}})
           + plainBox("days-info", {{WebWorker::tr("Pracovných dní: %1").arg(overview.workingDaysText()),
                                     WebWorker::tr("Sviatkov: %1").arg(overview.sum("holidaysCount"))}});
}

Markup referenceBox(const MonthOverview &overview)
{
    // The planned saldo is the month's fund less the reference fund, so it is negative when the
    // month's fund is the smaller one.
    return plainBox("ref-info", {{WebWorker::tr("Referenčný týždenný pracovný fond:"), overview.time("refWeekFund")},
                                 {WebWorker::tr("Referenčný mesačný pracovný fond:"), overview.time("refMonthFund")},
                                 {WebWorker::tr("Plánované saldo:"), hoursAndMinutes(overview.plannedSaldo())}});
}

// Shows three figures, or five with advanced overtime.
Markup saldoBox(const MonthOverview &overview, bool advancedOvertime)
{
    QList<Figure> figures{
        {WebWorker::tr("Prenesené"), WebWorker::tr("Prenesené saldo z minulého mesiaca"),
         hoursAndMinutes(overview.carriedSaldo())},
        {WebWorker::tr("Aktuálne"), WebWorker::tr("Saldo ku včerajšiemu dňu / na konci mesiaca"),
         overview.time("curSaldo")},
    };
    // These two go in before the total is appended, so that the total stays the last column, which
    // figuresBox() aligns to the right.
    if (advancedOvertime) {
        figures.append({WebWorker::tr("Preplatené"), {}, overview.time("saldo_p")});
        figures.append({WebWorker::tr("Zrušené"), {}, overview.time("saldo_c")});
    }
    figures.append({WebWorker::tr("Celkové"),
                    WebWorker::tr("Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)"),
                    overview.time("saldo")});
    return figuresBox("saldo-info", figures);
}

// The balance is passed in because it is not among the month's sums; the page takes it from the
// person's own data. The figures below it belong to the month shown, so the two can differ for an
// earlier month.
Markup accountBoxes(const MonthOverview &overview, int balance)
{
    // The carry-over is not stored but derived: an account of 7200 at the end of the month with a
    // difference of 1800 gives 5400 brought forward.
    const QList<Figure> figures{
        {WebWorker::tr("Prenos"), WebWorker::tr("Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)"),
         hoursAndMinutes(overview.sum("wtaTotal") - overview.sum("wta"))},
        {WebWorker::tr("Plnenie"), WebWorker::tr("Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)"),
         overview.time("wta_p")},
        {WebWorker::tr("Čerpanie"),
         WebWorker::tr("Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)"),
         overview.time("wta_m")},
        {WebWorker::tr("Rozdiel"),
         WebWorker::tr("Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac"),
         overview.time("wta")},
        {WebWorker::tr("Stav v mesiaci"), WebWorker::tr("Stav KPČ účtu na konci aktuálneho mesiaca"),
         TOVIK::tsToTimeString(overview.sum("wtaTotal"))},
    };
    return plainBox("wta-curr-info", {{WebWorker::tr("Konto pracovného času (KPČ)"),
                                       WebWorker::tr("Aktuálny stav: %1").arg(hoursAndMinutes(balance))}})
           + figuresBox("wta-info", figures);
}

Markup workBoxes(const MonthOverview &overview)
{
    // The single heading spans both columns, since the rows below it have a label and a value
    // cell.
    return plainBox("work-sum-info", {{WebWorker::tr("Odpracovaný čas celkom"), overview.time("work")}})
           + gridBox("work-info", fillHtml(R"(<th colspan="2">%1</th>)", WebWorker::tr("Celkom")),
                     rows(overview.workLines()));
}

Markup interBoxes(const MonthOverview &overview)
{
    // Corrections can be negative, and so can the total.
    const int total = int(overview.inters.totalSum);
    return plainBox("int-sum-info", {{WebWorker::tr("Sumár času prerušení:"), hoursAndMinutes(total)}})
           + linesBox("inters-info", WebWorker::tr("Prerušenie"), WebWorker::tr("Celkový čas"), overview.interLines());
}

// Reads the display texts of the model, so the formatting of a value is left to FundsStatusModel.
Markup balancesBox(const FundsStatusModel &funds)
{
    Markup balances;
    for (int row = 0; row < funds.rowCount(); ++row) {
        // Captures the row by reference, which is fine as the function is used only within the
        // same turn of the loop.
        const auto text = [&](int column) { return funds.index(row, column).data().toString(); };
        balances +=
            fillHtml("<tr><td>%1</td><td>%2</td><td class=\"alRight\">%3</td></tr>\n", text(FundsStatusModel::Inter),
                     text(FundsStatusModel::Value), text(FundsStatusModel::Unit));
    }
    return gridBox("funds-info",
                   fillHtml(R"(<th>%1</th><th>%2</th><th class="alRight">%3</th>)", WebWorker::tr("Fond"),
                            WebWorker::tr("Hodnota"), WebWorker::tr("Jednotka")),
                   balances);
}

} // namespace

Markup htmlOverviewBoxes(const MonthOverview &overview, const OverviewOptions &options, const QString &group,
                         int accountBalance)
{
    // The group and fund boxes are shown whatever the options say, and the rule below them
    // separates them from the saldo and the rest.
    Markup html = groupBox(group) + workFundBoxes(overview) + "<hr />\n"_html;
    if (options.referenceFund)
        html += referenceBox(overview);
    // This option does not switch a box on or off; it adds columns to one that is shown in either
    // case.
    html += saldoBox(overview, options.advancedOvertime);
    if (options.workingTimeAccount)
        html += accountBoxes(overview, accountBalance);
    html += workBoxes(overview) + interBoxes(overview);
    if (options.standby)
        html +=
            linesBox("readiness-info", WebWorker::tr("Pohotovosť"), WebWorker::tr("Hodnota"), overview.standbyLines());
    // No option governs this box: it depends on the data, so a person without fund rows does not
    // get an empty table.
    if (overview.funds.rowCount() > 0)
        html += balancesBox(overview.funds);
    return html;
}
