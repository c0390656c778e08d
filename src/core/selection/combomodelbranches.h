#pragma once

#include "logindata.h"

#include <QSqlQueryModel>

/// The branches of a login by name, shown as "[master group] name". Columns: name, bid, mgid, master.
class ComboModelBranches : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit ComboModelBranches(QObject *parent = nullptr);

    void setDB(const QSqlDatabase &database) { db = database; }
    void setFilterLoginData(const LoginData &login) { loginData = login; }
    /// Whether a row with id 0 and the "all" text is listed too.
    void setShowAll(bool show) { showAll = show; }
    void setAllText(const QString &text) { allText = text; }
    /// Keeps the branches of one master group; 0 keeps all.
    void setFilterMgId(const uint &mgId, bool refreshNow = true);

    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// -1 when it is not listed.
    int indexByBranchID(uint bid) const;

private:
    bool showAll = true;
    QString allText;
    QSqlDatabase db;
    uint filterMgId = 0;
    LoginData loginData;
};
