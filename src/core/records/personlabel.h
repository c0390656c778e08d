#pragma once

#include <QStringBuilder>
#include <QStringList>

/// How lists name a person: "[0042] Nagy Eva ".
struct PersonLabel
{
    uint pid = 0; ///< the personal number; 0 is left out
    QString surname;
    QString firstName;
    QString otherName; ///< stands in when there is neither name

    QString text(int pidLength) const
    {
        const auto blankAfter = [](const QString &part) { return QLatin1String(part.isEmpty() ? "" : " "); };
        const QString name = surname % blankAfter(surname) % firstName % blankAfter(firstName);
        const QString &shown = name.isEmpty() ? otherName : name;
        return pid == 0 ? shown : '[' % QString::number(pid).rightJustified(pidLength, '0') % "] " % shown;
    }
};

/// How pages and mails name a person, from the columns of a row of `people`. An empty title leaves its blank.
template<typename Row>
QString fullPersonName(const Row &person)
{
    QStringList parts;
    for (const char *key : {"title", "name", "surname", "title2"}) {
        if (person.contains(key))
            parts.append(person[key].toString());
    }
    return parts.join(' ');
}
