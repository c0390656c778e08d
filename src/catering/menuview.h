#pragma once

#include "html.h"

#include <QVariant>
#include <QVector>

/// One offered item; MenuField names its places.
using MenuRecord = QVector<QVariant>;

/// What one branch offers on a day.
struct BranchMenu
{
    uint bid = 0; ///< 0 for the common menu
    QString name;
    QVector<MenuRecord> records;
};

/// The accordion's card of a branch: a table for each serving segment, with a quantity field for each item.
Markup htmlBranchCard(const BranchMenu &menu);

/// The round button that opens a dialog.
Markup htmlInfoButton(const QString &modalId);

/// The id and the body of the dialog that describes an item.
QString itemModalId(const MenuRecord &record);
Markup htmlItemDetails(const MenuRecord &record);
