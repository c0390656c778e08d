#pragma once

#include "response.h"

#include <QRegularExpression>

/// What a reader sees in the tables with an id: a text such as "Obed|00:30" for each row below the headings.
inline QStringList tableRows(const Response &page, const QString &id)
{
    QStringList rows;
    for (const QString &table : page.captures("<table id=\"" + id + "\"(.*?)</table>")) {
        for (const QString &row : table.split("</tr>")) {
            QStringList cells;
            for (auto cell = QRegularExpression("<td(?![^>]*no-js)[^>]*>(.*?)</td>").globalMatch(row); cell.hasNext();)
                cells += visibleText(cell.next().captured(1));
            if (!cells.isEmpty())
                rows += cells.join('|');
        }
    }
    return rows;
}
