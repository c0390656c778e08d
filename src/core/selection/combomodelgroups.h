#pragma once

#include <QSqlQueryModel>

/// The work-time groups by master group and name. Columns: name, gid, parent, master. An unfiltered list in which some
/// group has a master group is shown as "[master group] name".
class ComboModelGroups : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit ComboModelGroups(QObject *parent = nullptr);

    void setDB(const QSqlDatabase &database) { db = database; }
    /// Whether a row with id 0 and the "all" text stands in front.
    void setShowAll(bool show) { showAll = show; }
    void setAllText(const QString &text) { allText = text; }
    /// Keeps the groups of one master group; 0 keeps all.
    void setFilterMgId(const uint &mgId, bool refreshNow = true);

    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// -1 when it is not listed.
    int indexByGroupID(uint gid) const;

private:
    QVariant stored(int row, const QString &column) const;

    bool hasMasterGroups = false;
    bool showAll = true;
    QString allText;
    QSqlDatabase db;
    uint filterMgId = 0;
};
