#pragma once

#include "html.h"

class PlanModel;

/// The grid as the table "plan". A row's id is the person's uid and a day cell's id its midnight, which is how plan.js
/// tells what is selected. It is written in place, as UTF-8, because it can be megabytes long; and the model's day
/// cells go as their rows are written, so that a large grid's cells and its page are not held at once.
void appendPlanTable(QByteArray &bytes, PlanModel &model, bool showGroup);
