/*
 * Writes the plan grid as an HTML table at the end of a byte buffer, row by row. A short-lived
 * TableWriter fixes the list of columns once, then builds each cell from the model's data roles.
 * Colours and icons repeat across the grid, so their markup is cached for the length of one table.
 * The model is changed on the way: once a row is written its cells are released, so nothing that
 * still needs them may run between the two.
 */
#include "plantable.h"

#include "freedmemory.h"
#include "planmodel.h"
#include "utf8text.h"

#include <QBrush>
#include <QRegularExpression>

namespace {

/// Bytes of the markup, with a share of the icons.
constexpr int usualCellLength = 160;
/// The rows whose cells are given back at once: those of a month take about a megabyte.
constexpr int rowsPerReturn = 256;

// The first columns stand in the order of the page. From firstFundCol on, the model's own order
// holds. The list is made once per table, so the model must not gain or lose columns while it is
// written.
QVector<int> shownColumns(const PlanModel &model, bool showGroup)
{
    QVector<int> columns{PlanModel::PM_COL_PERSON,   PlanModel::PM_COL_BRANCH, PlanModel::PM_COL_GRP,
                         PlanModel::PM_COL_SECTIONS, PlanModel::PM_COL_TYPE,   PlanModel::PM_COL_FOND,
                         PlanModel::PM_COL_PLAN,     PlanModel::PM_COL_DIFF};
    if (!showGroup)
        columns.removeOne(PlanModel::PM_COL_GRP);
    for (int column = PlanModel::firstFundCol; column < model.columnCount(); ++column)
        columns.append(column);
    return columns;
}

/// The group's tooltip is rich text, whose tags a title attribute would show as they are.
QString titleOf(const QModelIndex &cell)
{
    static const QRegularExpression bold("</?b>");
    QString toolTip = cell.data(Qt::ToolTipRole).toString();
    if (cell.column() == PlanModel::PM_COL_GRP)
        toolTip.replace(QLatin1String("<br />"), QLatin1String("\n")).remove(bold);
    return toolTip;
}

QString classesOf(const QModelIndex &cell)
{
    // The flags are tested as bits, so a cell with AlignRight and a vertical alignment still
    // counts as right-aligned. The class starts with a space because it is joined to others.
    const uint alignment = cell.data(Qt::TextAlignmentRole).toUInt();
    if (alignment & Qt::AlignRight)
        return QStringLiteral(" alRight");
    return alignment & Qt::AlignHCenter ? QStringLiteral(" alCenter") : QString();
}

/// A large grid has many thousand cells, but few colours and icons: the markup of each is made once.
class TableWriter
{
public:
    TableWriter(PlanModel &model, bool showGroup)
        : model(model)
        , columns(shownColumns(model, showGroup))
    {}

    /// Each piece is encoded as it is made, so that the grid is never whole in UTF-16.
    void appendTo(QByteArray &bytes)
    {
        // One estimate up front spares repeated growth: 30 rows and 40 columns reserve 31 * 40 *
        // 160 = 198400 bytes. A longer table still fits, as the array grows by itself.
        bytes.reserve(bytes.size() + (model.rowCount() + 1) * columns.size() * usualCellLength);
        const auto add = [&bytes](const Markup &piece) { Utf8::append(bytes, piece.toString()); };
        add("\n<table id=\"plan\" class=\"grid clickable-cols\"><thead><tr>\n"_html);
        for (const int column : columns)
            add(headerCell(column));
        add("</tr></thead><tbody class=\"small-text\">\n"_html);
        for (int row = 0; row < model.rowCount(); ++row) {
            add(rowStart(row));
            for (const int column : columns)
                add(isDay(column) ? dayCell(model.index(row, column)) : personCell(model.index(row, column)));
            add("</tr>\n"_html);
            // Must follow the loop over the columns, which still reads the row's cells. Memory is
            // handed back after the release, for the first time at row 255.
            model.releaseCells(row);
            if ((row + 1) % rowsPerReturn == 0)
                returnFreedMemory();
        }
        add("</tbody></table>\n"_html);
    }

private:
    bool isDay(int column) const { return column >= model.getFirstDayCol(); }

    Markup headerCell(int column) const
    {
        // Escaping comes before the newlines become tags; the other way round the tags would be
        // shown as text.
        QString title = Markup::escaped(model.headerData(column, Qt::Horizontal).toString()).toString();
        QString classes = column == PlanModel::PM_COL_PERSON ? "" : "alCenter";
        if (isDay(column))
            classes += " small-text dayCol";
        return fillHtml("<td title=\"%1\" class=\"%3\">%2</td>\n",
                        model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                        Markup(title.replace('\n', "</br>")), classes);
    }

    Markup rowStart(int row) const
    {
        const QModelIndex person = model.index(row, PlanModel::PM_COL_PERSON);
        return fillHtml("<tr id=\"%1\" style=\"\" title=\"%2 (%4)\" class=\"%3\">\n",
                        model.index(row, PlanModel::PM_COL_UID).data().toUInt(), person.data().toString(),
                        row % 2 == 0 ? "even" : "odd", titleOf(person));
    }

    Markup personCell(const QModelIndex &cell)
    {
        // An icon is looked for only when the cell has a tooltip; without one, just the text is
        // written.
        const QString title = titleOf(cell);
        if (title.isEmpty()) {
            return fillHtml(QStringLiteral("  <td style=\"%1\" class=\"%3\">%2</td>\n"), style(cell),
                            cell.data().toString(), classesOf(cell));
        }
        return fillHtml(QStringLiteral("  <td style=\"%1\" class=\"%3\" title=\"%4\">%2</td>\n"), style(cell),
                        content(cell), classesOf(cell), title);
    }

    Markup dayCell(const QModelIndex &cell)
    {
        return fillHtml(QStringLiteral("  <td id=\"%1\" style=\"%2\" class=\"%3 selectable\">%4</td>\n"),
                        cell.data(PlanModel::DateRole).toString(), style(cell), classesOf(cell), content(cell));
    }

    // The reference points into the cache, so use it before another cell's style is asked for. The
    // content call beside it fills the other cache and leaves this one alone.
    const Markup &style(const QModelIndex &cell)
    {
        // A brush stands for its colour, as the model paints a fund's balance red with one.
        const auto rgba = [](const QVariant &color) -> QRgb {
            if (color.userType() == QMetaType::QBrush) {
                const auto brush = color.value<QBrush>();
                return brush.style() == Qt::NoBrush ? 0 : brush.color().rgba();
            }
            return color.userType() == QMetaType::QColor ? color.value<QColor>().rgba() : 0;
        };
        // 0 stands for no colour. Opaque black is 0xff000000 and so is still written as a colour.
        const QRgb foreground = rgba(cell.data(Qt::ForegroundRole));
        const QRgb background = rgba(cell.data(Qt::BackgroundRole));
        Markup &markup = styles[{foreground, background}];
        // Empty means either not built yet or a pair without colours; the latter passes both
        // conditions again and stays empty.
        if (markup.isEmpty()) {
            if (foreground != 0)
                markup += fillHtml("color: %1;", QColor(foreground).name());
            if (background != 0)
                markup += fillHtml("background-color: %1;", QColor(background).name());
        }
        return markup;
    }

    Markup content(const QModelIndex &cell)
    {
        Markup text = Markup::escaped(cell.data().toString());
        const QVariant decoration = cell.data(Qt::DecorationRole);
        if (!decoration.isValid())
            return text;

        const auto pixmap = decoration.value<QPixmap>();
        // Copies of one pixmap share their cache key, so an image is encoded once per table and
        // not once per cell. A null pixmap leaves the entry empty, and the text stands alone.
        Markup &icon = icons[pixmap.cacheKey()];
        if (icon.isEmpty() && !pixmap.isNull())
            icon = htmlInlineImage(pixmap.toImage()) + " "_html;
        return icon + text;
    }

    PlanModel &model;
    const QVector<int> columns;
    // The key is the foreground, then the background.
    QHash<QPair<QRgb, QRgb>, Markup> styles;
    QHash<qint64, Markup> icons;
};

} // namespace

void appendPlanTable(QByteArray &bytes, PlanModel &model, bool showGroup)
{
    TableWriter(model, showGroup).appendTo(bytes);
}
