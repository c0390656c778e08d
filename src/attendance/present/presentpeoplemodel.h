#pragma once

#include "storedvalue.h"

#include <QSqlDatabase>
#include <QSqlQueryModel>

/// The people who are present, or those who are absent, latest event first. Somebody who forgot to record a departure
/// counts as absent two days after the arrival.
class PresentPeopleModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum Column {
        Name,
        Group,
        Uid,
        Pid,
        FirstName,
        Surname,
        Inter,     ///< the interruption of the event that last changed the person's presence
        EventTime, ///< its time of day; NULL without an event
        Begin,
        End,
        EventDate,
        EventType,
        Gid,
        Branches,
        Active,
        Present,
        RegistryBegin,
        RegistryEnd
    };

    explicit PresentPeopleModel(QObject *parent = nullptr);

    quint8 debugLevel = 0;

    /// Lists the absent people in place of the present ones.
    void setNegative(bool on) { negative = on; }
    void setDB(const QSqlDatabase &database) { db = database; }
    /// Takes each person's group from the monthly assignments.
    void setUseGroupsPlan(bool on) { useGroupsPlan = on; }
    /// Also lists people outside their employment.
    void setShowUnactivePeople(bool on) { showUnactivePeople = on; }
    /// Lists only this administrator's people; 0 and the supervisor's id list everybody.
    void setRestrictedAid(uint aid) { restrictedAid = aid; }

    /// A failure is logged and leaves the model empty.
    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString statement() const;
    QVariant stored(int row, Column column) const { return storedValue(*this, row, column); }
    QString label(int row) const;
    QString eventText(int row) const;
    QVariant eventToolTip(int row) const;

    bool negative = false;
    QSqlDatabase db;
    bool useGroupsPlan = false;
    bool showUnactivePeople = false;
    uint restrictedAid = 0;
    uint today = 0; ///< as of the last refresh
};
