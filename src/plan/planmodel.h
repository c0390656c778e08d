#pragma once

#include "colorinfo.h"
#include "dayinfo.h"
#include "plansums.h"
#include "storedvalue.h"

#include <QDate>
#include <QPixmap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQueryModel>

/// The work plan of a month. A row is a person in one of their branches. The person's columns are followed by one for
/// each information fund and one for each shown day.
///
/// Settings take effect at the next refresh(), which runs the same few statements however many people there are.
class PlanModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum PlanModelColumns {
        PM_COL_PID,
        PM_COL_PERSON,
        PM_COL_BRANCH,
        PM_COL_GRP,
        PM_COL_SECTIONS, ///< those in which the person may work
        PM_COL_GID,
        PM_COL_DAYS, ///< the working days
        PM_COL_TYPE, ///< the kind of employment
        PM_COL_RFUND,
        PM_COL_FOND,
        PM_COL_PLAN,
        PM_COL_DIFF,
        PM_COL_UID,
        PM_COL_BEGIN,
        PM_COL_END,
        PM_COL_LOCKS,
        PM_COL_DID,
        PM_COL_SEC_IDS,
        PM_COL_SEC_NAMES,
        PM_COL_HOLIDAY,
        PM_COL_HAWD,
        PM_COL_RS_BEGIN,
        PM_COL_RS_END,
        PM_COL_RS_TEXT,
        PM_COL_OFF_DAYS, ///< the weekdays on which the person cannot be planned
        PM_COL_NO_DIFF_DAYS,
        PM_COL_NUM_HOLIDAYS,
        PM_COL_ONLY_REQUEST
    };
    static constexpr int firstFundCol = PM_COL_ONLY_REQUEST + 1;

    enum DaysViewMode { DVMode_COMPACT, DVMode_INTERVAL, DVMode_CHART };
    Q_ENUM(DaysViewMode)

    /// The midnight of a day cell.
    static constexpr int DateRole = Qt::UserRole + 1;

    explicit PlanModel(QObject *parent = nullptr);

    /// The period, without its end. The first refresh takes its month from them; from then on they follow the month.
    uint dateFrom = 0;
    uint dateTo = 0;

    void setDB(const QSqlDatabase &database) { db = database; }
    void setMonth(const uint &yearAndMonth) { month = yearAndMonth; }
    void setShowDaysBefore(const quint8 &days) { showDaysBefore = days; }
    void setShowDaysAfter(const quint8 &days) { showDaysAfter = days; }
    /// The filters; 0 keeps everybody.
    void setGroupID(uint gid) { groupID = gid; }
    void setBranchId(const uint &bid) { branchId = bid; }
    void setFilterDepart(const uint &did) { filterDepart = did; }
    /// Keeps this administrator's people; 0 and the supervisor's id keep everybody.
    void setRestrictedAid(const uint &aid) { restrictedAid = aid; }
    /// Takes each person's group from the monthly assignments.
    void setUseGroupsPlan(bool on) { useGroupsPlan = on; }
    /// Marks the days that open or approved requests cover.
    void setRequestsEnabled(bool on) { requestsEnabled = on; }
    /// Shows this group's rows in bold, at once.
    void setPlanGid(const uint &gid);

    /// A load that fails is logged and leaves its share of the grid empty.
    void refresh();

    uint getMonth() const { return month; }
    QMap<QString, ColorInfo> getColors() const { return colors; }
    int getFirstDayCol() const { return firstDayCol; }
    int getFundCols() const { return fundShortcuts.size(); }
    /// The planned time of all people together, for each shown day.
    QVector<uint> getDaySummary() const { return daySummary; }
    /// Lets go of a row's day cells, which then read as empty: the page writes a large grid row by row, and gives back
    /// the memory of what it has written.
    void releaseCells(int row);

    // planmodelcells.cpp
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// The empty record for anything but a day cell.
    DayInfo getDayInfo(const QModelIndex &index) const;
    QVariant getPersonType(quint8 type, int role) const;
    /// "[001007] Nagy Eva"; empty for somebody who is not in the grid.
    QString getPersonText(uint uid) const;
    static QString getFundUnit(quint8 unit);

    // planmodelicons.cpp
    /// The mark is the letter of a request.
    static QPixmap createSectionColorIcon(const QColor &color, bool frame, const QSize &size, bool mark);
    static QPixmap createSectionColorIcon(const QString &colorName, bool frame, const QSize &size);
    /// One stripe for each of the comma-separated names; null without any.
    static QPixmap createSectionColorsIcon(const QString &colorNames, bool frame, const QSize &stripe);

    // planmodelchecks.cpp. A changed option checks the cells anew, at once; 0 switches it off.
    void setPlanCheckRecreation(const quint8 &restDaysPerWeek);
    void setPlanCheckMinPause(const quint8 &hours);
    /// Measures the pause between the flexible parts of two shifts.
    void setPlanCheckFlexiTime(const quint8 &on);
    void invalidatePlanCheck();

public slots:
    // planmodelcolumns.cpp
    void retranslate() { setHeader(); }
    void setViewMode(PlanModel::DaysViewMode viewMode);

private:
    /// The midnights of the shown days, and after them the midnight at which the last one ends.
    using DayBounds = QList<uint>;

    // planmodel.cpp
    void settlePeriod();
    QString loadFunds();
    void loadFundStatuses();

    // planmodelcolumns.cpp
    void loadHolidays(uint from, uint to);
    QList<uint> calculateDays(const QDate &firstDay, qint64 count);
    void setHeader();

    // planmodelrows.cpp
    QString groupJoin() const;
    QString peopleConditions() const;
    QString periodCondition(bool byMonth) const;
    void loadRows(bool byMonth, const QString &fundItems);
    void loadSections();

    // planmodeldays.cpp
    QHash<uint, QSet<uint>> loadRequestDays(const DayBounds &bounds) const;
    QString daysStatement(bool byMonth) const;
    void loadCells(bool byMonth, const DayBounds &bounds);

    // planmodelcells.cpp
    QVariant stored(int row, int column) const { return storedValue(*this, row, column); }
    QVariant queried(const QModelIndex &index, int role) const;
    QString text(int row, PlanModelColumns column) const;
    qint64 number(int row, PlanModelColumns column) const;
    QVariant personData(const QModelIndex &index, int role) const;
    QVariant sectionsData(int row, int role) const;
    QVariant sumData(const QModelIndex &index, int role) const;
    QVariant fundData(const QModelIndex &index, int role) const;
    qint64 daysForPlanning(int row) const;
    qint64 referenceFund(int row) const;
    QString groupToolTip(int row) const;
    QString dayToolTip(int row, const QString &dayText) const;

    // planmodeldaycells.cpp
    QVariant dayData(int row, int day, int role, const QVariant &base) const;
    QString dayText(const DayInfo &day) const;
    QColor dayBackground(const DayInfo &day, bool evenRow, const QVariant &base) const;
    QColor dayForeground(const DayInfo &day, const QVariant &base) const;

    // planmodelicons.cpp
    QPixmap dayIcon(const DayInfo &day) const;
    QPixmap sectionsIcon(const QString &colorNames) const;

    // planmodelchecks.cpp
    void setPlanCheckOption(quint8 &option, quint8 value);
    void checkRow(QVector<DayInfo> &days) const;

    // Settings
    QSqlDatabase db;
    uint month = 0; ///< yyyyMM
    quint8 showDaysBefore = 0;
    quint8 showDaysAfter = 0;
    uint groupID = 0;
    uint branchId = 0;
    uint filterDepart = 0;
    uint restrictedAid = 0;
    uint planGid = 0;
    bool useGroupsPlan = false;
    bool requestsEnabled = false;
    quint8 planCheckRecreation = 0;
    quint8 planCheckMinPause = 0;
    quint8 planCheckFlexiTime = 0;
    DaysViewMode viewMode = DVMode_COMPACT;

    // The day columns
    uint today = 0; ///< as of the last refresh
    QDate firstShownDay;
    QDate endShownDay; ///< the day after the last one
    int firstDayCol = firstFundCol;
    QStringList dayColumns; ///< their items in the row query
    QStringList dayHeaders;
    QStringList dayToolTips;
    QHash<uint, QString> holidayNames; ///< by midnight
    quint8 workdaysCount = 0;          ///< these three count within the period
    quint8 holidaysCount = 0;
    quint8 weekdayHolidaysCount = 0;

    // The fund columns
    QStringList fundShortcuts;
    QStringList fundToolTips;
    QHash<uint, quint8> fundUnits;
    QHash<uint, bool> fundNoNegative;
    QHash<uint, QHash<uint, int>> fundStatuses; ///< the balances at the end of the year, by person and fund

    // The rows
    QMultiHash<uint, int> uidRows;
    QList<uint> sectionUids; ///< the people with sections; the next three have a comma-separated entry for each
    QStringList sectionColors;
    QStringList sectionNames;
    QStringList sectionIds;
    QHash<int, int> rowSections; ///< the position of a row's person in those lists
    QVector<PlanSums> rowSums;   ///< the row query leaves their columns empty
    QVector<QVector<DayInfo>> cells;
    QVector<uint> daySummary;
    bool refreshing = false;

    // The look. Each distinct icon is drawn once, so that equal icons also have equal cache keys.
    QMap<QString, ColorInfo> colors;
    QPixmap finalizedIcon;
    mutable QHash<QPair<QRgb, bool>, QPixmap> dayIcons;
    mutable QHash<QString, QPixmap> sectionsIcons;
};
