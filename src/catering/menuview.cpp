/*
 * Turns menu records into the HTML of the order form's cards and of the item dialogs.
 * htmlBranchCard() wraps the tables of htmlSegments(), which groups neighbouring records under one
 * serving segment and gets each line from htmlItemRow(). Nothing here reads the database or keeps
 * state; the records must arrive sorted by segment, as dbGetDayMenu() delivers them.
 */
#include "menuview.h"

#include "catering.h"
#include "webworker.h"

#include <QLocale>

namespace {

/// A type's name can hold blanks and so make several classes; the script reads it whole from data-type.
Markup htmlItemRow(const MenuRecord &record)
{
    // The orderable's id is also the field's name, and the form's handler reads the item from it:
    // a field "17" with the value 2 asks for two pieces of item 17. The field is readonly and not
    // disabled because browsers leave disabled fields out of a post.
    return fillHtml(R"html(<tr><td>%1 %2</td><td class="food-name">%3</td><td>
<button type="button" class="btn btn-default orderStep" onclick="decrease(%4, this.closest('table'))">-</button>
<input type="number" name="%4" id="%4" class="orderInput %2" data-type="%2" aria-label="%3" style="width: 3em" value="%5" min="0" readonly>
<button type="button" class="btn btn-default orderStep" onclick="increase(%4, this.closest('table'))">+</button>
</td></tr>
)html",
                    htmlInfoButton(itemModalId(record)), record[MenuField::TypeName].toString(),
                    record[MenuField::FoodName].toString(), record[MenuField::OrderableId].toInt(),
                    record[MenuField::Quantity].toInt());
}

Markup htmlSegment(const QString &title, const Markup &rows)
{
    return fillHtml(R"(<div class="title-style-3">%1</div>
<table class="tableSegment table table-striped table-bordered">
<thead><tr><th>%2</th><th>%3</th><th>%4</th></tr></thead>
<tbody>
%5</tbody></table>
)",
                    title, WebWorker::tr("Typ"), WebWorker::tr("Názov"), WebWorker::tr("Počet"), rows);
}

Markup htmlSegments(const QVector<MenuRecord> &records)
{
    if (records.isEmpty()) {
        return fillHtml(R"(<p style="font-size: 16px; color: #559">%1</p>)",
                        WebWorker::tr("Žiadne jedlá pre toto stredisko."));
    }

    const auto titleAt = [&](int index) { return records[index][MenuField::SegmentTitle].toString(); };
    Markup segments;
    Markup rows;
    // A table closes when the next title differs or the records end. Titles A, A, B give a table
    // of two rows after the second record and one of a single row after the third. The size is
    // compared first, so titleAt() is not called past the end, and the exchange leaves rows empty
    // for the next segment.
    for (int i = 0; i < records.size(); ++i) {
        rows += htmlItemRow(records[i]);
        if (i + 1 == records.size() || titleAt(i + 1) != titleAt(i))
            segments += htmlSegment(titleAt(i), std::exchange(rows, {}));
    }
    return segments;
}

} // namespace

Markup htmlBranchCard(const BranchMenu &menu)
{
    // The bid keeps the ids of the cards apart, with 0 for the common menu. The data-parent must
    // match the id of the accordion that htmlOrderForm() writes around the cards.
    return fillHtml(R"(<div class="card">
<div class="card-header clearfix" id="heading_%1">
<button type="button" class="btn btn-link colapsed disabled" data-toggle="collapse" data-target="#collapse_%1" aria-expanded="false" aria-controls="collapse_%1"><i class="fa fa-chevron-left pull-right"></i>%2: %3</button>
</div>
<div id="collapse_%1" class="collapse" aria-labelledby="heading_%1" data-parent="#accordionCateringCenter" aria-expanded="false">
<div class="card-body">
%4</div></div></div>
)",
                    menu.bid, WebWorker::tr("Stredisko"), menu.name, htmlSegments(menu.records));
}

Markup htmlInfoButton(const QString &modalId)
{
    return fillHtml(R"(<button type="button" class="info-button" data-toggle="modal" data-target="#%1">i</button>)",
                    modalId);
}

// The row's button and the dialog both take their id from here, "modal_17" for item 17, so that
// the one opens the other.
QString itemModalId(const MenuRecord &record)
{
    return "modal_" + record[MenuField::OrderableId].toString();
}

Markup htmlItemDetails(const MenuRecord &record)
{
    // The price comes from the query as text and is parsed here; a price of NULL is shown as zero.
    const std::pair<QString, QString> lines[] = {
        {WebWorker::tr("Typ:"), record[MenuField::TypeName].toString()},
        {WebWorker::tr("Popis:"), record[MenuField::Description].toString()},
        {WebWorker::tr("Alergény:"), record[MenuField::Allergens].toString()},
        {WebWorker::tr("Cena:"), QLocale().toCurrencyString(record[MenuField::Price].toDouble())},
    };
    Markup details;
    for (const auto &[label, text] : lines)
        details += fillHtml("<p><b>%1</b> %2</p>\n", label, text);
    // The picture's bytes travel inside the page as base64, about a third larger than stored, and
    // need no request of their own.
    if (const QByteArray picture = record[MenuField::Picture].toByteArray(); !picture.isEmpty())
        details +=
            fillHtml(R"(<img style="width:100%" src="data:image/jpeg;base64,%1" />)", QString(picture.toBase64()));
    return details;
}
