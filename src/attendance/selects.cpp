#include "clock.h"
#include "combomodelinters.h"
#include "dbhelper.h"
#include "requesttype.h"
#include "tovik.h"
#include "webworker.h"

#include <QSqlRecord>

namespace {

Markup idAttribute(const QString &id)
{
    return id.isEmpty() ? Markup() : fillHtml(R"(id="%1")", id);
}

QString shiftTime(uint seconds)
{
    return TOVIK::tsToTimeString(seconds, TOVIK::Minutes, true);
}

/// "2.  ([06:00] 08:00 - 14:00 [18:00]) fond 08:00"
QString shiftLabel(const ShiftRecord &shift)
{
    QString times = QString("%1 - %2").arg(shiftTime(shift.fixed_entry), shiftTime(shift.fixed_leave));
    if (shift.flexi_entry && shift.flexi_entry < shift.fixed_entry)
        times.prepend(QString("[%1] ").arg(shiftTime(shift.flexi_entry)));
    if (shift.flexi_leave > shift.fixed_leave)
        times.append(QString(" [%1]").arg(shiftTime(shift.flexi_leave)));
    return WebWorker::tr("%1  %2 fond %3")
        .arg(QString("%1.").arg(shift.shift), '(' + times + ')', shiftTime(shift.fond));
}

bool isOfferedToday(const ShiftRecord &shift, const GroupRecord &group)
{
    return (!group.type || shift.dow == Clock::today().dayOfWeek()) && shift.shift <= group.shifts && shift.fond;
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

Markup WebWorker::htmlSelectShifts(const QString &selected, const QString &id, bool readonly) const
{
    DBHelper::database = database;
    const GroupRecord group = DBHelper::loadGroup(uid, true);

    Markup options;
    for (const ShiftRecord &shift : group.shiftMap) {
        if (isOfferedToday(shift, group))
            options += "      "_html + htmlOption(shift.key(), shiftLabel(shift), shift.key() == selected);
    }
    return fillHtml(R"(<select class="form-control" name="shift" %1%2%3>%4</select>)", idAttribute(id),
                    attributeIf(readonly, "readonly"), attributeIf(!options.isEmpty(), "required"), options);
}
