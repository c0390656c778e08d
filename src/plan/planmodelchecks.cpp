// The checks of PlanModel: enough days of rest in a week, and enough time between two shifts.

#include "planmodel.h"
#include "tovik.h"

namespace {

/// Counts the days since the last sufficient rest. A rest that is too short counts into the run.
class WorkRun
{
public:
    explicit WorkRun(int restDays)
        : restDays(restDays)
    {}

    /// Takes the days in their order and gives the run up to this one.
    quint16 add(const DayInfo &day)
    {
        if (day.freeDay) {
            ++freeRun;
            run = freeRun < restDays ? run + 1 : 0;
        } else {
            if (!afterFreeDay)
                freeRun = 0;
            if (freeRun >= restDays || !day.hasPlan)
                run = 0;
            if (day.interShortcut.isEmpty())
                ++run;
        }
        afterFreeDay = day.freeDay;
        return run;
    }

private:
    int restDays;
    quint16 run = 0;
    quint16 freeRun = 0; ///< the latest free days in a row; it lasts for the working day that follows them
    bool afterFreeDay = false;
};

} // namespace

void PlanModel::setPlanCheckRecreation(const quint8 &restDaysPerWeek)
{
    setPlanCheckOption(planCheckRecreation, restDaysPerWeek);
}

void PlanModel::setPlanCheckMinPause(const quint8 &hours)
{
    setPlanCheckOption(planCheckMinPause, hours);
}

void PlanModel::setPlanCheckFlexiTime(const quint8 &on)
{
    setPlanCheckOption(planCheckFlexiTime, on);
}

void PlanModel::setPlanCheckOption(quint8 &option, quint8 value)
{
    if (std::exchange(option, value) != value)
        invalidatePlanCheck();
}

void PlanModel::invalidatePlanCheck()
{
    beginResetModel();
    for (QVector<DayInfo> &days : cells)
        checkRow(days);
    endResetModel();
}

/// The days before the period take part, but are never marked.
void PlanModel::checkRow(QVector<DayInfo> &days) const
{
    const int maxRun = qMax(0, TOVIK::daysPerWeek - planCheckRecreation);
    const int minPause = planCheckMinPause * TOVIK::secondsPerHour;

    // Shared by the days, rather than a copy in each.
    const QString lackOfRest = tr("Nedodržaný odpočinok");
    const QString lackOfPause = tr("Nedodržaná prestávka medzi zmenami");
    WorkRun run(planCheckRecreation);
    qint64 lastEnd = 0;
    for (DayInfo &day : days) {
        day.workRun = run.add(day);
        const qint64 start = qint64(day.date) + (planCheckFlexiTime != 0 ? day.workStart : day.fixedEntry);
        const bool lacksRest = planCheckRecreation != 0 && day.workRun > maxRun && !day.freeDay;
        const bool lacksPause =
            minPause != 0 && day.hasPlan && day.interShortcut.isEmpty() && lastEnd != 0 && start - lastEnd < minPause;

        day.planError = day.date >= dateFrom && (lacksRest || lacksPause);
        day.planErrorText.clear();
        if (day.planError)
            day.planErrorText = lacksRest ? lackOfRest : lackOfPause;
        lastEnd = qint64(day.date) + (planCheckFlexiTime != 0 ? day.workEnd : day.fixedLeave);
    }
}
