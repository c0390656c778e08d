#include "presentpeoplemodel.h"
#include "sql.h"
#include "webworker.h"

namespace {

constexpr char countErrorLabel[] = "WebWorker::dbGetPresentCount() - ERROR: \n";

} // namespace

Markup WebWorker::htmlPresentPage()
{
    const SqlWatch watch;
    uint employees = 0;
    dbGetPresentCount(employees);

    PresentPeopleModel model;
    model.debugLevel = debugLevel;
    model.setDB(database);
    model.setRestrictedAid(curAdmin.aid);
    model.refresh();
    const int presentCount = model.rowCount();
    const Markup present = presentModelToHtml(&model, tr("Prítomní zamestnanci (%1)").arg(presentCount), tr("Príchod"));

    model.setNegative(true);
    model.refresh();
    const Markup absent =
        presentModelToHtml(&model, tr("Neprítomní zamestnanci (%1)").arg(model.rowCount()), tr("Odchod"));
    if (watch.sawFailure())
        return htmlDatabaseFailure();

    // The total is the whole company's, whoever the administrator is.
    setPageData(PagePart::Description, tr("Prítomní zamestnanci %1 / %2").arg(presentCount).arg(employees));
    return fillHtml(R"(<div class="row fadeIn animated">
<div class="col-md-6 col-sm-12">
%1<p>&nbsp;</p>%2</div>
</div>
)",
                    present, absent);
}

Markup WebWorker::presentModelToHtml(const PresentPeopleModel *model, const QString &caption,
                                     const QString &eventTitle) const
{
    Markup rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows += fillHtml("<tr><td class=\"thead alRight\">%1</td><td>%2</td><td>%3</td></tr>\n", row + 1,
                         model->index(row, PresentPeopleModel::Name).data().toString(),
                         model->index(row, PresentPeopleModel::EventTime).data().toString());
    }
    return fillHtml(R"(<table id="present-info" class="fullWidth grid">
<caption>%1</caption>
<thead><tr><th></th><th>%2</th><th>%3</th></tr></thead>
<tbody>
%4</tbody>
</table>
)",
                    caption, tr("Zamestnanec"), eventTitle, rows);
}

/// Counts all active employees; after a failure the argument stays as it was.
bool WebWorker::dbGetPresentCount(uint &people) const
{
    SqlResult count = Sql(database, countErrorLabel)
                          .exec("SELECT COUNT(*) FROM people p WHERE p.status = 1 AND p.begin <= UNIX_TIMESTAMP() "
                                "AND (p.end IS NULL OR p.end = 0 OR p.end >= UNIX_TIMESTAMP())");
    if (!count.next())
        return false;
    people = count.value(0).toUInt();
    return true;
}

/// Also counts those who are marked present, however long ago they arrived.
bool WebWorker::dbGetPresentCount(uint &present, uint &people) const
{
    SqlResult counts =
        Sql(database, countErrorLabel)
            .exec("SELECT SUM(p.present > 0), COUNT(*) FROM people p WHERE p.status = 1 "
                  "AND p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end = 0 OR p.end > UNIX_TIMESTAMP())");
    if (!counts.next())
        return false;
    present = counts.value(0).toUInt();
    people = counts.value(1).toUInt();
    return true;
}
