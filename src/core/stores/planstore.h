#pragma once

#include "planrecord.h"

#include <QSqlDatabase>
#include <QVector>

// Reading and writing table `plan`. A failed statement is logged under the caller's label.

/// The person's undeleted plan of the day; the empty record without one and after a failure.
PlanRecord loadPlanDay(const QSqlDatabase &db, const char *label, uint uid, uint day);

/// Writes each record for its own `uid` and `day`, over a row that is there, deleted or not; all or nothing. Returns
/// the affected rows (1 for a new one, 2 for a changed one, 0 for one that held these values), or -1.
int savePlanDays(const QSqlDatabase &db, const char *label, const QVector<PlanRecord> &plans);

/// The same for one record, whose own `uid` and `day` are ignored.
int savePlanDay(const QSqlDatabase &db, const char *label, uint uid, uint day, PlanRecord plan);
