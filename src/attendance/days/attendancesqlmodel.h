#pragma once

#include "attendanceday.h"
#include "iattendancesummarymodel.h"

#include <QIcon>
#include <QSqlDatabase>
#include <QSqlQueryModel>

#include <vector>

/// The month table: one person's stored days of a range in date order, with the columns of AttendanceDay. Every text,
/// colour, icon and tooltip of a day is decided here.
class AttendanceSqlModel : public QSqlQueryModel, public IAttendanceSummaryModel
{
    Q_OBJECT

public:
    using Column = AttendanceDay::Column;

    struct Heading
    {
        QString text;
        QString toolTip = {};
    };

    /// The kinds of day that setDaysId() can mark.
    enum Highlight {
        NoHighlight = -1,
        WorkedWorkingDays,
        Nights,
        WorkedSaturdays,
        WorkedSundays,
        Holidays,
        WorkedHolidays,
        Lunches,
        Bonuses
    };

    explicit AttendanceSqlModel(QObject *parent = nullptr);

    int from = 0; ///< the midnight of the first day
    int to = 0;   ///< the midnight after the last day
    uint uid = 0;

    void setDB(const QSqlDatabase &database) { db = database; }
    /// An end that is not after the begin means that the employment has none.
    void setPersonContract(uint begin, uint end);
    /// The period out of registration; a begin of 0 means that there is none, an end of 0 that it is open.
    void setPersonRegistryState(uint begin, uint end, const QString &text);
    /// Marks the days of a Highlight.
    void setDaysId(int id);
    /// Marks the days with the interruption of this shortcut.
    void setHighlightShortcut(const QString &shortcut);
    void setFreeDays(uchar weekdays) { freeDays = weekdays; }
    void setFreeRefDays(uchar weekdays) { freeRefDays = weekdays; }
    void setHolidayInWeekendIntoFund(bool on) { holidayInWeekendIntoFund = on; }
    void setHolidayBonus(bool on) { holidayBonus = on; }

    /// Loads the days; a failure is logged and leaves the model empty.
    void refresh();
    void setHeader();
    static Heading heading(Column column);

    bool checkPersonContract(uint day) const;
    bool checkPersonRegistryStatus(uint day) const;
    /// Whether the person is employed and registered on a day.
    bool checkPersonDates(uint day) const;

    int getRowCount() override { return rowCount(); }
    QVariant getValue(int row, QString fieldName) const override;
    /// The stored values of all rows.
    const std::vector<AttendanceDay> &days() const { return rows; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QIcon wtaManOvertimeIcon(bool manual, int deducted) const;
    QString wtaManOvertimeToolTip(int shown, int deducted) const;

public slots:
    void retranslate() { setHeader(); }

signals:
    void refreshed();

private:
    QVariant display(const AttendanceDay &day, Column column) const;
    QString intersText(const AttendanceDay &day) const;
    QVariant toolTip(const AttendanceDay &day, Column column) const;
    QVariant decoration(const AttendanceDay &day, Column column) const;
    QVariant foreground(const AttendanceDay &day) const;
    QVariant background(const AttendanceDay &day) const;
    bool isMarked(const AttendanceDay &day) const;
    QIcon manualMark() const;

    int daysId = NoHighlight;
    uint today = 0; ///< as of the last refresh
    uint contractBegin = 0;
    uint contractEnd = 0;
    QString readinessShortcut;
    uint registryFrom = 0;
    uint registryTo = 0;
    QString registryText;
    QSqlDatabase db;
    uchar freeDays = AttendanceDay::saturdayAndSunday;
    uchar freeRefDays = AttendanceDay::saturdayAndSunday;
    bool holidayInWeekendIntoFund = false;
    bool holidayBonus = false;
    QString highlightShortcut;
    mutable QIcon manIcon; ///< painted at its first use, as no page shows it
    std::vector<AttendanceDay> rows;
};
