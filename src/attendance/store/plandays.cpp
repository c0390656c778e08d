/*
 * Reads and writes one person's plan for one day: both methods trace the call, then hand the
 * worker's own database connection and an error label to the plan store.
 */
#include "planstore.h"
#include "webworker.h"

PlanRecord WebWorker::dbLoadPlan(uint personUid, uint day) const
{
    trace(1, "WebWorker::dbLoadPlan(%u, %u)", personUid, day);
    return loadPlanDay(database, "WebWorker::dbLoadPlan() - ERROR: \n", personUid, day);
}

/// False also when the day already held these values.
bool WebWorker::dbAddPlan(uint personUid, uint day, const PlanRecord &plan)
{
    trace(2, "WebWorker::dbAddPlan(uid: %u, day: %u, plan: %s)", personUid, day, qUtf8Printable(plan.toString()));
    return savePlanDay(database, "WebWorker::dbAddPlan() - SQL ERROR:", personUid, day, plan) > 0;
}
