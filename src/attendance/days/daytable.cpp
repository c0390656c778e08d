/*
 * Renders attendance days as HTML tables from an AttendanceSqlModel that loadDays() has filled.
 * The month and the day variant both build one row per day and put them under a head made from the
 * same column list. A row carries its day's midnight as id, which rowClickStatement() can append
 * to an address when the row is clicked. readyScript() wraps such statements and needs jQuery on
 * the page.
 */
#include "daytable.h"

#include "attendancesqlmodel.h"
#include "daystyle.h"

namespace {

using Column = AttendanceDay::Column;

constexpr char left[] = "alLeft";
constexpr char center[] = "alCenter";

struct TableColumn
{
    Column column;
    const char *headClass = nullptr;
    const char *cellClass = nullptr;
};

constexpr TableColumn dateColumn{Column::Dom, left, left};
constexpr TableColumn intersColumn{Column::Inters, left, left};
// Head and rows both loop over this list, so its order is the column order, and a column added
// here appears in both.
constexpr TableColumn timeColumns[] = {
    {Column::Entry},
    {Column::Leave},
    {Column::Total},
    {Column::Work},
    {Column::Shift, center, center},
    {Column::Night},
    {Column::Vouchers, center, center},
    {Column::Lunch},
    {Column::Diff},
    {Column::Saldo, center},
};

Markup classAttribute(const char *name)
{
    // The leading blank lets the result stand right behind a tag name; without a class the tag
    // stays bare.
    return name ? fillHtml(R"( class="%1")", name) : Markup();
}

Markup headCell(const TableColumn &column)
{
    const auto [text, toolTip] = AttendanceSqlModel::heading(column.column);
    const Markup title = toolTip.isEmpty() ? Markup() : fillHtml(R"( title="%1")", toolTip);
    return fillHtml("<th%1%2>%3</th>", classAttribute(column.headClass), title, text);
}

Markup cell(const AttendanceSqlModel &model, int row, const TableColumn &column)
{
    return fillHtml(QStringLiteral("<td%1>%2</td>"), classAttribute(column.cellClass),
                    model.index(row, column.column).data().toString());
}

Markup lockIcon(int lock)
{
    // Encoding the icon anew for each day of a closed month would take longer than all the rest of the page.
    static const QMap<int, Markup> icons = [] {
        QMap<int, Markup> encoded;
        for (auto image = dayLockImages().begin(); image != dayLockImages().end(); ++image)
            encoded.insert(image.key(), htmlInlineImage(image.value()) + " "_html);
        return encoded;
    }();
    // A lock without a picture gives empty markup, so the date then stands alone in its cell.
    return icons.value(lock);
}

QString rowStyle(const QModelIndex &date)
{
    // A colour the model leaves unset adds nothing. A background of #CEF alone gives
    // "background-color: #cceeff;", since QColor writes the long form.
    QString style;
    if (const QVariant color = date.data(Qt::ForegroundRole); color.isValid())
        style += "color: " + color.value<QColor>().name() + ';';
    if (const QVariant color = date.data(Qt::BackgroundRole); color.isValid())
        style += "background-color: " + color.value<QColor>().name() + ';';
    return style;
}

Markup dayRow(const AttendanceSqlModel &model, int row, const Markup &lastCells)
{
    const AttendanceDay &day = model.days()[row];
    const QModelIndex date = model.index(row, Column::Dom);
    const Markup bold = date.data(Qt::FontRole).isValid() ? R"( style="font-weight: bold")"_html : Markup();

    Markup html =
        fillHtml(R"(<tr id="%1" style="%2"><td class="alLeft" title="%3"%4>%5%6</td>)", day.midnight(), rowStyle(date),
                 date.data(Qt::ToolTipRole).toString(), bold, lockIcon(day[Column::Lock]), date.data().toString());
    for (const TableColumn &column : timeColumns)
        html += cell(model, row, column);
    html += lastCells;
    html += "</tr>\n"_html;
    return html;
}

Markup table(const char *id, const char *classes, const Markup &lastHeadCells, const Markup &rows)
{
    Markup head = headCell(dateColumn);
    for (const TableColumn &column : timeColumns)
        head += headCell(column);
    return fillHtml(R"(<div class="table-container"><table id="%1" class="%2">
<thead><tr>%3%4</tr></thead>
<tbody>
%5</tbody>
</table></div>
)",
                    id, classes, head, lastHeadCells, rows);
}

} // namespace

void loadDays(AttendanceSqlModel &model, const QSqlDatabase &db, uint uid, const QVariantMap &person, qint64 from,
              qint64 to)
{
    // The span, person, contract and database are set before refresh(), which loads by them. A
    // person map without "begin" or "end" gives 0 for it.
    model.from = int(from);
    model.to = int(to);
    model.uid = uid;
    model.setPersonContract(person.value("begin").toUInt(), person.value("end").toUInt());
    model.setDB(db);
    model.refresh();
}

QString dayDetailUrl(const QString &urlPrefix, qint64 day)
{
    return urlPrefix + "/tovik/attendance/detail/" + QString::number(day);
}

Markup htmlMonthTable(const AttendanceSqlModel &model, const QString &urlPrefix)
{
    Markup rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The class no-js marks the link for hiding by readyScript(); a browser without scripts
        // keeps it as the way to the detail page.
        const Markup link = fillHtml(R"(<td class="no-js"><a href="%1"><i class="fa fa-search"></i></a></td>)",
                                     dayDetailUrl(urlPrefix, model.days()[row].midnight()));
        rows += dayRow(model, row, cell(model, row, intersColumn) + link);
    }
    return table("month-overview", "grid fullWidth clickable", headCell(intersColumn), rows);
}

Markup htmlDayTable(const AttendanceSqlModel &model)
{
    Markup rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows += dayRow(model, row, {});
    return table("month-overview-detail", "grid fullWidth", {}, rows);
}

Markup rowClickStatement(const char *tableId, const QString &url)
{
    // The row's id is appended as it stands, so the address must end right where the id begins:
    // with "/edit/ent/" at its end, row 57 leads to "/edit/ent/57". The template puts no quotes
    // around the address, so scriptString() has to supply them.
    return fillHtml(R"(  $("table#%1 tbody tr").click(function () {
    console.log("day " + this.id + " was clicked");
    window.location.href = %2 + this.id;
  });
)",
                    tableId, scriptString(url));
}

Markup readyScript(const Markup &statements)
{
    // The hiding happens in this script alone, so a page that leaves it out shows the no-js cells
    // even where scripts run.
    return fillHtml(R"(<script type="text/javascript">
$(document).ready(function () {
%1  $(".no-js").hide();
});
</script>
)",
                    statements);
}
