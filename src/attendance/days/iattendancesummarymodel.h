#pragma once

#include <QVariant>

/// Rows of attendance days whose fields are read by name; AttendanceDay::fieldName() lists the names.
class IAttendanceSummaryModel
{
public:
    virtual int getRowCount() = 0;
    /// Invalid for a row or a field that does not exist.
    virtual QVariant getValue(int row, QString fieldName) const = 0;

protected:
    ~IAttendanceSummaryModel() = default;
};
