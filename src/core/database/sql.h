#pragma once

#include "sqlresult.h"

#include <QSqlDatabase>
#include <QVector>

#include <type_traits>

/// Runs statements on one connection, binds their values and logs their failures.
///
///     Sql(database, "WebWorker::dbGetInter() - SQL ERROR:").value("SELECT name FROM inters WHERE iid = ?", iid)
///
/// Each "?" takes one value:
///  - a number, bool, enum, text, byte array or QVariant; a null QString is the empty text;
///  - nullptr or a null QVariant for NULL;
///  - a container, which becomes "a, b, c" for "IN (?)"; an empty one matches nothing;
///  - a container of QVariantLists, which becomes "(a, b), (c, d)" for "VALUES ?".
///
/// Do not select a bound text as a column of its own ("SELECT ? AS name"). The driver sizes its buffers before it knows
/// the value, and ends the result at the first row that does not fit.
class Sql
{
public:
    /// A failure is logged as a critical message: the label, the driver's text and the statement without its values.
    Sql(const QSqlDatabase &db, const char *label);

    /// The label of statements whose failure is not worth a log line.
    static constexpr const char *silent = nullptr;

    /// For a result of many thousand numbers: the statement is prepared even when it has nothing to bind, so that they
    /// arrive in binary and need no parsing.
    Sql forLargeResult() const;

    template<typename... Values>
    SqlResult exec(const QString &statement, const Values &...values) const
    {
        return execWith(statement, {toVariant(values)...});
    }

    /// The first column of the first row; invalid without a row and after a failure.
    template<typename... Values>
    QVariant value(const QString &statement, const Values &...values) const
    {
        SqlResult result = exec(statement, values...);
        return result.next() ? result.value(0) : QVariant();
    }

    /// The first row by column name; empty without a row and after a failure.
    template<typename... Values>
    QVariantMap row(const QString &statement, const Values &...values) const
    {
        SqlResult result = exec(statement, values...);
        return result.next() ? result.toMap() : QVariantMap();
    }

    /// The first column of all rows; empty after a failure.
    template<typename T, typename... Values>
    QList<T> column(const QString &statement, const Values &...values) const
    {
        QList<T> list;
        for (SqlResult result = exec(statement, values...); result.next();)
            list.append(qvariant_cast<T>(result.value(0)));
        return list;
    }

    /// exec() for a statement that is put together at run time, with one list item for each "?".
    SqlResult execWith(const QString &statement, const QVariantList &values) const;

    /// Runs a statement whose only "?" takes any number of rows, in slices that fit a statement, all or nothing.
    /// Returns the number of affected rows, or -1.
    int execForRows(const QString &statement, const QVector<QVariantList> &rows) const;

private:
    template<typename T>
    static QVariant toVariant(const T &value)
    {
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<qlonglong>(value);
        } else if constexpr (std::is_same_v<T, QString>) {
            return value.isNull() ? QString("") : value;
        } else if constexpr (std::is_convertible_v<T, QVariant>) {
            return value;
        } else {
            QVariantList list;
            for (const auto &item : value)
                list.append(toVariant(item));
            return list;
        }
    }

    QSqlDatabase db;
    const char *label;
    bool alwaysPrepare = false;
};

/// Notices the statements that fail on this thread while it lives, also those of a loader that answers a failure like
/// an empty result.
class SqlWatch
{
public:
    SqlWatch();
    bool sawFailure() const;

private:
    const quint64 failuresBefore;
};
