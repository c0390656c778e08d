#pragma once

#include "html.h"

struct MonthOverview;

/// Which of the optional boxes and columns stand beside the month table.
struct OverviewOptions
{
    bool referenceFund = false;
    bool advancedOvertime = false;
    bool workingTimeAccount = false;
    bool standby = false;
};

/// The column beside the month table: the group and the month's sums. The account's balance is in seconds.
Markup htmlOverviewBoxes(const MonthOverview &overview, const OverviewOptions &options, const QString &group,
                         int accountBalance);
