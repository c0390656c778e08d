#pragma once

#include "html.h"

class PlanModel;

/// The grid as the table "plan". A row's id is the person's uid and a day cell's id its midnight, which is how plan.js
/// tells what is selected. It is written in place, as UTF-8, because it can be megabytes long.
void appendPlanTable(QByteArray &bytes, const PlanModel &model, bool showGroup);
