#pragma once

#include <QStringList>

/// The numbers of a comma-separated list such as "12,15", ready for "IN (?)". What is no number is left out.
inline QList<uint> idsFromText(const QString &text)
{
    QList<uint> ids;
    for (const QString &part : text.split(',')) {
        bool isNumber = false;
        const uint id = part.toUInt(&isNumber);
        if (isNumber)
            ids.append(id);
    }
    return ids;
}
