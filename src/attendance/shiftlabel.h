#pragma once

#include "planrecord.h"

/// A shift as the selects offer it: "2.  ([06:00] 08:00 - 14:00 [18:00]) fond 08:00" for the name "2.".
QString shiftLabel(const QString &name, const PlanRecord &shift);
