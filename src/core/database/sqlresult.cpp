/*
 * Reads the current row of a result by column name, either one value through a remembered name
 * index or the whole row as a map.
 */
#include "sqlresult.h"

#include <QSqlRecord>

SqlResult::SqlResult(const QSqlQuery &query, bool succeeded)
    : sqlQuery(query)
    , succeeded(succeeded)
{}

QVariant SqlResult::value(const char *column) const
{
    if (columnIndexes.empty()) {
        const QSqlRecord record = sqlQuery.record();
        for (int i = 0; i < record.count(); ++i)
            columnIndexes.emplace(record.fieldName(i).toStdString(), i);
    }
    auto known = columnIndexes.find(std::string_view(column));
    // The index -1 of an unknown column is remembered as well, so it is not searched again for
    // each row.
    if (known == columnIndexes.end()) // the table may spell it in another letter case
        known = columnIndexes.emplace(column, sqlQuery.record().indexOf(column)).first;
    return known->second < 0 ? QVariant() : sqlQuery.value(known->second);
}

QVariantMap SqlResult::toMap() const
{
    const QSqlRecord record = sqlQuery.record();
    QVariantMap row;
    // Of several columns with one name the last stays in the map, whereas value() takes the first.
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.value(i));
    return row;
}
