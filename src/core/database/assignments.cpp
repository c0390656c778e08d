/*
 * Collects placeholders and values in one pass, in the order of knownColumns, so that each value
 * meets its placeholder.
 */
#include "assignments.h"

Assignments::Assignments(const QVariantMap &row, const QStringList &knownColumns)
{
    QStringList items;
    for (const QString &column : knownColumns) {
        if (row.contains(column)) {
            items.append(QString("`%1` = ?").arg(column));
            values.append(row.value(column));
        }
    }
    text = items.join(", ");
}
