#pragma once

#include <QString>

/// How lists name a person: "[0042] Nagy Eva ".
struct PersonLabel
{
    uint pid = 0; ///< the personal number; 0 is left out
    QString surname;
    QString firstName;
    QString otherName; ///< stands in when there is neither name

    QString text(int pidLength) const
    {
        QString name;
        for (const QString &part : {surname, firstName}) {
            if (!part.isEmpty())
                name += part + ' ';
        }
        if (name.isEmpty())
            name = otherName;
        return pid == 0 ? name : QString("[%1] %2").arg(QString::number(pid).rightJustified(pidLength, '0'), name);
    }
};
