#pragma once

#include "storedvalue.h"

#include <QSqlDatabase>
#include <QSqlQueryModel>

/// The time that a person spent in each type of interruption, over the records that start in a range.
class InterSumModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum Column { Name, Duration, Iid, CountsIntoSaldo, Shortcut };

    /// Without allIids the two built-in types, 1 and 2, are left out.
    explicit InterSumModel(bool allIids, QObject *parent = nullptr);

    int from = 0;
    int to = 0; ///< exclusive
    uint uid = 0;
    uint totalSum = 0; ///< of all rows, as of the last refresh

    void setDB(const QSqlDatabase &database) { db = database; }
    void setHidePseudoInters(bool hide) { hidePseudoInters = hide; }

    /// Loads the rows in the order of their types; a failure is logged and leaves no rows and sums of 0.
    void refresh();

    /// The sum of the rows whose type counts into the saldo.
    uint getOveralSaldoSum() const { return saldoSum; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QVariant stored(int row, Column column) const { return storedValue(*this, row, column); }

    uint saldoSum = 0;
    bool allIids;
    bool hidePseudoInters = false;
    QSqlDatabase db;
};
