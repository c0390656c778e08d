#pragma once

#include "sqlresult.h"

#include <variant>

/// A column and the field of a record that takes its value.
template<typename Record>
struct RecordColumn
{
    const char *name;
    std::variant<bool Record::*, quint8 Record::*, quint16 Record::*, uint Record::*, int Record::*, QString Record::*>
        field;
};

/// The current row as a record. A number is cut to the width of its field; a column that the row lacks counts as 0.
template<typename Record, size_t count>
Record readRecord(const SqlResult &row, const RecordColumn<Record> (&columns)[count])
{
    Record record;
    for (const RecordColumn<Record> &column : columns) {
        const QVariant value = row.value(column.name);
        const auto assign = [&](auto field) {
            using Type = std::remove_reference_t<decltype(record.*field)>;
            if constexpr (std::is_same_v<Type, QString>)
                record.*field = value.toString();
            else
                record.*field = static_cast<Type>(value.toLongLong());
        };
        std::visit(assign, column.field);
    }
    return record;
}
