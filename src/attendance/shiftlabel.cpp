#include "shiftlabel.h"

#include "tovik.h"
#include "webworker.h"

namespace {

QString shiftTime(uint seconds)
{
    return TOVIK::tsToTimeString(seconds, TOVIK::Minutes, true);
}

} // namespace

QString shiftLabel(const QString &name, const PlanRecord &shift)
{
    QString times = QString("%1 - %2").arg(shiftTime(shift.fixed_entry), shiftTime(shift.fixed_leave));
    if (shift.flexi_entry && shift.flexi_entry < shift.fixed_entry)
        times.prepend(QString("[%1] ").arg(shiftTime(shift.flexi_entry)));
    if (shift.flexi_leave > shift.fixed_leave)
        times.append(QString(" [%1]").arg(shiftTime(shift.flexi_leave)));
    return WebWorker::tr("%1  %2 fond %3").arg(name, '(' + times + ')', shiftTime(shift.fond));
}
