#include "combomodelinters.h"
#include "dbhelper.h"
#include "requesttype.h"
#include "shiftlabel.h"
#include "tovik.h"
#include "webworker.h"

#include <QSqlRecord>

namespace {

Markup idAttribute(const QString &id)
{
    return id.isEmpty() ? Markup() : fillHtml(R"(id="%1")", id);
}

} // namespace

Markup WebWorker::htmlSelectInters(uint selectedIid, bool requestTypes, bool disabled, int *segment, const QString &id,
                                   uint personUid) const
{
    DBHelper::database = database;
    ComboModelInters types(false);
    types.setDB(database);
    types.setRequest(requestTypes);
    types.setNoRequest(personUid && DBHelper::getOnlyRequest4Person(personUid));
    types.refresh();
    const auto balances = loadFundStatuses(personUid);
    if (segment)
        *segment = -1;

    Markup options;
    for (int row = 0; row < types.rowCount(); ++row) {
        const QSqlRecord type = types.record(row);
        const uint iid = type.value("iid").toUInt();
        const int request = type.value("request").toInt();
        const int largestSegment = int(RequestType::segment(request));
        if (segment && iid == selectedIid)
            *segment = largestSegment;

        Markup label = Markup::escaped(type.value("interrupt").toString());
        if (balances.contains(iid))
            label += fillHtml(tr(" - zostatok: %1"), balances.value(iid));
        options +=
            fillHtml("      <option value=\"%1\" data-type=\"%2\" data-segment=\"%3\" %4>%5</option>\n", iid,
                     int(RequestType::kind(request)), largestSegment, iid == selectedIid ? "selected" : "", label);
    }
    return fillHtml(R"(<select class="form-control" name="iid" required %1 %2>%3</select>)", disabled ? "disabled" : "",
                    idAttribute(id), options);
}

Markup WebWorker::htmlSelectShifts(uint day, const QString &selected, const QString &id, bool readonly) const
{
    DBHelper::database = database;
    const GroupRecord group = DBHelper::loadGroup(uid, true, TOVIK::monthFromTimestamp(day));

    Markup options;
    for (const ShiftRecord &shift : group.shiftsOfWeekday(TOVIK::dayOfWeek(day))) {
        if (shift.fond)
            options +=
                "      "_html
                + htmlOption(shift.key(), shiftLabel(QString("%1.").arg(shift.shift), PlanRecord::fromShift(shift)),
                             shift.key() == selected);
    }
    return fillHtml(R"(<select class="form-control" name="shift" %1%2%3>%4</select>)", idAttribute(id),
                    attributeIf(readonly, "readonly"), attributeIf(!options.isEmpty(), "required"), options);
}
