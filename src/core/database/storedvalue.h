#pragma once

#include <QSqlQuery>
#include <QSqlQueryModel>

/// A value as the model's statement gave it, in half the time that QSqlQueryModel::data() takes. It is invalid when
/// there is no such row.
inline QVariant storedValue(const QSqlQueryModel &model, int row, int column)
{
    QSqlQuery query = model.query();
    return row >= 0 && (query.at() == row || query.seek(row)) ? query.value(column) : QVariant();
}
