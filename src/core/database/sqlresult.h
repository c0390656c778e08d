#pragma once

#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <string>

/// What a statement gave. It is false when the statement failed, and then has no rows.
///
///     for (SqlResult row = sql.exec("SELECT iid, name FROM inters"); row.next();)
///         names[row.value("iid").toUInt()] = row.value("name").toString();
class SqlResult
{
public:
    SqlResult(const QSqlQuery &query, bool succeeded);

    explicit operator bool() const { return succeeded; }

    /// Moves to the first or next row; false when there is none.
    bool next() { return succeeded && sqlQuery.next(); }

    QVariant value(int column) const { return sqlQuery.value(column); }
    /// Looks each name up once only. A column that the result lacks gives an invalid value.
    QVariant value(const char *column) const;
    /// The current row by column name.
    QVariantMap toMap() const;

    /// -1 after a failure. An update or upsert that changes nothing gives 0.
    int rowsAffected() const { return succeeded ? sqlQuery.numRowsAffected() : -1; }
    bool changedRows() const { return rowsAffected() > 0; }
    /// 0 when no row was inserted.
    uint insertId() const { return succeeded ? sqlQuery.lastInsertId().toUInt() : 0; }

    /// For QSqlQueryModel::setQuery().
    const QSqlQuery &query() const { return sqlQuery; }

private:
    QSqlQuery sqlQuery;
    bool succeeded;
    mutable std::map<std::string, int, std::less<>> columnIndexes;
};
