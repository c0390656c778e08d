/*
 * Builds the web page with the list of leave requests, its filter form, a button for a new request
 * and the colour legend. htmlRequestsPage() takes the filter from the posted form or starts with
 * the new requests of all people, narrows it to what the user may see, and refreshes a
 * RequestsModel. RequestsTable then writes that model out as HTML, with the texts, colours and
 * icons that the model gives. The form posts back to the list's own address, where
 * processRequestsFilter() reads it.
 */
#include "daytable.h"
#include "requestrecord.h"
#include "requestsmodel.h"
#include "sql.h"
#include "webworker.h"

#include <QDebug>

namespace {

constexpr int iconSize = 18;

// The script ties in with ids written elsewhere on the page: the id of a table row is the rid,
// which completes the address in %1. A change of a select submits the form at once, so the button
// is hidden; without scripts it stays and does the submitting.
constexpr char pageStatements[] = R"(  $("table#requests tbody").on("click", "tr", function () {
    console.log("rid " + this.id + " was clicked");
    window.location.href = %1 + this.id;
  });
  $("#personSel, #statusSel").change(function () { $("#requestsfilterform").submit(); });
  $("#rBut").hide();
)";

/// Writes the head and the rows of the list.
class RequestsTable
{
public:
    RequestsTable(const RequestsModel &model, const QString &urlPrefix, bool withPerson)
        : model(model)
        , urlPrefix(urlPrefix)
    {
        // Relies on the order of the Column enum. Rid gets no column of its own, because it goes
        // into the row's id and link.
        for (int column = RequestsModel::Type; column <= RequestsModel::Statement; ++column) {
            if (withPerson || column != RequestsModel::Person)
                columns.append(column);
        }
    }

    Markup htmlHead() const
    {
        Markup head;
        for (const int column : columns)
            head += fillHtml("<td>%1</td>", model.headerData(column, Qt::Horizontal).toString());
        return head;
    }

    Markup htmlRows()
    {
        Markup rows;
        for (int row = 0; row < model.rowCount(); ++row)
            appendRow(rows, row);
        return rows;
    }

private:
    void appendRow(Markup &rows, int row)
    {
        static const Markup cellStart = "<td>"_html;
        static const Markup cellEnd = "</td>"_html;
        const QModelIndex id = model.index(row, RequestsModel::Rid);
        const QString rid = id.data().toString();
        rows += fillHtml(QStringLiteral(R"(<tr id="%1" style="%2">)"), rid, styleOf(id));
        for (const int column : qAsConst(columns)) {
            const QModelIndex cell = model.index(row, column);
            rows += cellStart;
            // The icon comes before the text of the same cell, as markup; the text is escaped,
            // since a reason or a name may hold characters such as "<" or "&".
            if (column == RequestsModel::Inter)
                rows += htmlIcon(cell.data(Qt::DecorationRole).value<QIcon>());
            rows += Markup::escaped(cell.data().toString());
            rows += cellEnd;
        }
        // Leads to the same address as the click on the row in pageStatements, so change both
        // together.
        rows += fillHtml(QStringLiteral(R"(<td class="no-js"><a href="%1/tovik/requests/%2">)"
                                        "<i class=\"fa fa-search\"></i></a></td></tr>\n"),
                         urlPrefix, rid);
    }

    // Any cell of the row will do, because the model colours whole rows. An invalid colour leaves
    // its property out: a new request gets "background-color: #e0ffe0;" alone, an approved one an
    // empty style.
    static QString styleOf(const QModelIndex &cell)
    {
        QString style;
        if (const QVariant color = cell.data(Qt::ForegroundRole); color.isValid())
            style += QStringLiteral("color: %1;").arg(color.value<QColor>().name());
        if (const QVariant color = cell.data(Qt::BackgroundRole); color.isValid())
            style += QStringLiteral("background-color: %1;").arg(color.value<QColor>().name());
        return style;
    }

    /// Encodes each distinct icon once.
    Markup htmlIcon(const QIcon &icon)
    {
        // The model hands out copies of one icon for each iid, and copies share their cacheKey(),
        // so the encoding is done once for each. A null icon leaves an empty entry, and the cell
        // then shows text only.
        Markup &image = images[icon.cacheKey()];
        if (image.isEmpty() && !icon.isNull())
            image = htmlInlineImage(icon.pixmap(iconSize, iconSize).toImage()) + " "_html;
        return image;
    }

    const RequestsModel &model;
    const QString urlPrefix;
    QVector<int> columns;
    QHash<qint64, Markup> images;
};

} // namespace

Markup WebWorker::htmlRequestsPage(const QVariantMap &post)
{
    trace(1, "WebWorker::htmlRequestsPage()");
    setPageData(PagePart::Description, tr("Zoznam žiadaniek"));
    setPageData(PagePart::Head, R"(<script src="/tovik/js/jquery.js"></script>)"_html);
    appendPageDataStr(PagePart::Scripts,
                      readyScript(fillHtml(pageStatements, scriptString(urlPrefix + "/tovik/requests/"))));

    // Stays in force when the form was not posted or processRequestsFilter() returns false, since
    // that leaves the filter untouched.
    QVariantHash filter{{"uid", 0}, {"status", QString(RequestStatus::New)}};
    if (post["formName"] == "requestsFilter" && !processRequestsFilter(post, filter))
        qWarning("WebWorker::htmlRequestsPage() - processRequestsFilter() return FALSE!");

    RequestsModel model;
    model.setDB(database);
    model.setStatus(filter["status"].toString());
    // An employee gets his own uid, whatever the form posted; only an administrator's choice of
    // person counts.
    model.setUid(loginData.isAdmin ? filter["uid"].toUInt() : personMap.value("uid").toUInt());
    model.setRestrictedAid(curAdmin.isSupervisor() ? 0 : curAdmin.aid);
    // To the model, an employee whose record is gone would be everybody.
    const SqlWatch watch;
    if (loginData.isAdmin || model.uid())
        model.refresh();
    // Without this a failed query would look like a list with no requests.
    if (watch.sawFailure())
        return htmlDatabaseFailure();

    const Markup addButton =
        fillHtml(R"(<a class="btn btn-success" href="%1/tovik/requests/add"><i class="fa fa-plus"></i>&nbsp; %2</a>)",
                 urlPrefix, tr("Vytvoriť"));
    // One fill for all, since each would copy the rows again.
    RequestsTable table(model, urlPrefix, loginData.isAdmin);
    return fillHtml(R"(%1<div class="row fadeIn animated">
<div class="col-md-10"><div class="table-container"><table id="requests" class="grid fullWidth clickable">)"
                    R"(<thead><tr>%2</tr></thead><tbody>%3</tbody></table></div></div>
<div class="col-md-2">%4</div></div><div class="row">&nbsp;</div>)"
                    R"(<div class="row"><div class="col-md-12">%5</div></div>)",
                    htmlRequestsFilter(model.uid(), model.status()), table.htmlHead(), table.htmlRows(), addButton,
                    htmlColorLegend(model.colorPallete(), model.colorNames()));
}

Markup WebWorker::htmlRequestsFilter(uint personUid, const QString &status) const
{
    const auto group = [](const char *width, const char *id, const QString &label, const Markup &select) {
        return fillHtml(R"(<div class="%1 col-xs-12"><div class="input-group">)"
                        R"(<span class="input-group-addon" id="%2">%3</span>%4</div></div>)",
                        width, id, label, select);
    };
    Markup groups;
    if (loginData.isAdmin) {
        const Markup people =
            fillHtml(R"(<select class="form-control"  title="%1" name="rUid" id="personSel">%2%3</select>)",
                     tr("Zamestnanec"), htmlOption(0, tr("- všetci -"), personUid == 0), htmlPeopleOptions(personUid));
        groups += group("col-md-5 col-sm-7", "baddon1", tr("Zamestnanec"), people);
    }
    groups += group("col-md-4 col-sm-4", "baddon2", tr("Stav"), htmlRequestStatusSelect(status, false, true));
    // The hidden formName is how htmlRequestsPage() knows that a post comes from this form, and
    // the form's id is what the page script submits. Keep these names the same in all three
    // places.
    return fillHtml(R"(<div class="row filter"><div class="col-md-12 col-xs-12">
<form id="requestsfilterform" name="requestsfilter" action="%1/tovik/requests" method="post"><div class="row">%2
<div class="col-md-3 col-sm-1 col-xs-12"><button type="submit" class="btn btn-sm btn-info" id="rBut" name="apply">%3</button></div>
</div>%4</form></div></div>)",
                    urlPrefix, groups, tr("Potvrdiť"), htmlHiddenField("formName", "requestsFilter"));
}

// One of the two fields is enough, and a missing one widens the filter: rUid 7 without a status
// gives uid 7 and an empty status, so that person's requests of every status. An employee's form
// has no rUid; the resulting 0 does no harm, because htmlRequestsPage() does not use it for him.
bool WebWorker::processRequestsFilter(const QVariantMap &post, QVariantHash &filter) const
{
    if (!post.contains("rUid") && !post.contains("status"))
        return false;
    filter = {{"uid", post["rUid"].toUInt()}, {"status", post["status"].toString()}};
    return true;
}

Markup WebWorker::htmlColorLegend(const QList<QColor> &colors, const QStringList &names) const
{
    if (debugLevel >= 1)
        qDebug() << "WebWorker::htmlColorLegend(" << colors << ")";
    QVector<QPair<QString, QString>> items;
    // The colours set the number of items; a colour without a name gets an empty text.
    for (int i = 0; i < colors.size(); ++i)
        items.append({names.value(i), colors[i].name()});
    return htmlLegend(items);
}
