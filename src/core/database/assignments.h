#pragma once

#include <QStringList>
#include <QVariant>

/// The SET list of an UPDATE, made of a map from column to value. Only a known column gets into the statement; every
/// other key is passed over.
struct Assignments
{
    Assignments(const QVariantMap &row, const QStringList &knownColumns);

    QString text; ///< "`a` = ?, `b` = ?"
    QVariantList values;
};
