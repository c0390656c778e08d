/*
 * Builds the pages on which an interruption is added, edited or deleted; the posts are handled by
 * the process methods. Both pages load a stored record by its id, describe the page with its title
 * and refuse with 403 when the record's person is outside the current admin's reach. DayForm then
 * wraps the rows, under the names that the handling of the post reads back.
 */
#include "dayform.h"
#include "webworker.h"

namespace {

constexpr DayForm::Names editorNames{"interForm", "interForm", "adrId", "ad"};
constexpr DayForm::Names deletionNames{"deleteInterForm", "deleteInterForm", "adrId", "ad"};

Markup timeRangeRow(const QVariantMap &fields)
{
    const auto input = [&fields](const char *name) {
        // A new form opens with 00:00 in both inputs, while values of an earlier post of the form
        // are kept.
        return DayForm::timeInput(name, fields.value(name, "00:00").toString());
    };
    return DayForm::row(WebWorker::tr("Čas (od - do)"),
                        fillHtml(R"(<div class="time-range">%1%2</div>)", input("time1"), input("time2")));
}

} // namespace

/// A new record has a time range or, with `allDay`, a shift. Of a stored one, only the type can be changed.
Markup WebWorker::htmlInterForm(uint adrId, const QVariantMap &post, bool allDay)
{
    const DayForm form(urlPrefix, requestPath, uid);
    const QVariantMap record = adrId ? dbGetADR(adrId) : QVariantMap();
    describeDayForm(record.isEmpty() ? form.date() : getADRTitle(record));
    // The check goes by the person stored in the record, as the id may belong to somebody other
    // than the person in view.
    if (!record.isEmpty() && !checkCurAdminUid(record["uid"].toUInt(), false))
        return htmlRefusal(403, tr("Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!"));
    if (adrId && record.isEmpty())
        setMessage(tr("Načítanie prerušenia zlyhalo!"), Message::Info);

    // The posted values win only when this very form was posted; otherwise the record fills the
    // rows.
    const QVariantMap fields = post["formName"] == editorNames.formName ? post : record;
    Markup rows =
        DayForm::row(tr("Prerušenie"), htmlSelectInters(fields["iid"].toUInt(), false, false, nullptr, {}, uid));
    if (!record.isEmpty())
        rows += DayForm::hidden("from", record["from"].toUInt()) + DayForm::hidden("durat", record["durat"].toUInt());
    else if (!adrId && allDay)
        rows += DayForm::row(tr("Zmena"), htmlSelectShifts(fields["shift"].toString(), {}, false));
    else if (!adrId)
        rows += timeRangeRow(fields);
    // Sent as a number because postedSpan() compares the posted text with "1".
    rows += DayForm::hidden("allDay", int(allDay));

    const QString addTitle = allDay ? tr("Pridať celodenné prerušenie") : tr("Pridať prerušenie");
    return form.editor(editorNames, adrId, adrId ? tr("Upraviť prerušenie") : addTitle, rows);
}

Markup WebWorker::htmlDeleteInterForm(uint adrId)
{
    if (!adrId)
        return htmlRefusal(404, tr("Neplatné ID prerušenia!"));
    const QVariantMap record = dbGetADR(adrId);
    const QString title = getADRTitle(record);
    describeDayForm(title);
    // A record that is not found passes here; its post then deletes nothing, as storedSpan() gives
    // no span for an empty record.
    if (!record.isEmpty() && !checkCurAdminUid(record["uid"].toUInt(), false))
        return htmlRefusal(403, tr("Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!"));

    return DayForm(urlPrefix, requestPath, uid)
        .deletion(deletionNames, adrId, tr("Zmazať prerušenie?"),
                  fillHtml(tr("Naozaj si prajete odstrániť prerušenie '%1' ?"), title));
}
