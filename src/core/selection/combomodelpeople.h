#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>

/// The active people that a person select offers. Column 0 shows "[0042] Nagy Eva ", coloured by the state of the
/// employment; record() gives the other columns by name. Filters last until they are changed.
class ComboModelPeople : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit ComboModelPeople(QObject *parent = nullptr, bool measurePidLength = false, bool loadGroupsPlan = false);

    quint16 debugLevel = 0;
    QString orderBy = "surname, name, pid"; ///< SQL: never a text from outside
    /// When `to` is after `from`, only people with attendance in [from, to) are listed.
    uint from = 0;
    uint to = 0;

    /// With `anything`, a row for "all" with uid 0 comes first.
    void refresh(bool anything = false);
    /// -1 when the person is not listed.
    int rowIndexByUid(uint uid) const;
    uint uidAt(int row) const;
    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

    void setDB(const QSqlDatabase &db, bool loadGroupsPlan = false);
    void loadUseGroupsPlan();
    /// Take a person's group from the month of `from`.
    void setUseGroupsPlan(bool use);
    bool useGroupsPlan() const { return groupsPlan; }
    /// Add the column `onlyRequest` of the person's branch.
    void setLoadOnlyRequest(bool load) { withOnlyRequest = load; }
    bool loadOnlyRequest() const { return withOnlyRequest; }

    /// Only this administrator's people, unless he is the supervisor.
    void setRestrictedAid(uint aid);
    /// Of those, only the people whose requests he decides.
    void setRestrictRequestAdmin(bool restrict) { restrictRequestAdmin = restrict; }
    void setFilterGid(uint groupId) { gid = groupId; }
    /// A change of the branch refreshes the list on demand, with the "all" row.
    void setFilterBid(uint branchId, bool refreshNow = false);
    uint filterBid() const { return bid; }
    void setPeopleLimit(uint limit) { peopleLimit = limit; }
    void setPidLengthMax(qint8 length) { pidLength = length; }

private:
    QString managedPeople() const;
    QString personRows() const;
    void measurePids();
    QVariant cell(int row, int column) const;
    QString displayName(int row) const;

    uint gid = 0;
    uint peopleLimit = 0;
    uint now = 0; ///< the time of the last refresh
    uint restrictedAid = 0;
    uint bid = 0;
    qint8 pidLength = 4;
    bool measurePidLength;
    QSqlDatabase db;
    bool groupsPlan = false;
    bool withOnlyRequest = false;
    bool restrictRequestAdmin = false;
};
