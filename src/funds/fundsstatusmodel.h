#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>

class QColor;

/// The fund balances of a person at the end of a month, a row for each fund that has one; a fund that starts each year
/// anew shows 0 for a balance stored before the month's year. The owner sets the fields and the connection, then calls
/// refresh().
class FundsStatusModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum Column { Inter, Value, Unit, Id, Iid, Fid, Info, NoNegative };

    explicit FundsStatusModel(QObject *parent = nullptr);

    void setDB(const QSqlDatabase &database) { db = database; }
    /// A failure is logged and leaves the model empty.
    virtual void refresh();

    /// Shows a balance in its fund's unit, and a protected fund that is below zero in red.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    /// A row's balance with its unit, such as "12.5 (dni)". It is empty, and the pointers are left alone, for a fund
    /// whose balance is not shown in forms.
    QString getStatusText(QColor *color = nullptr, int row = 0, uint *rowIid = nullptr) const;
    /// The first row's balance in the fund's stored unit; 0 without rows.
    int getStatusValue() const;
    /// Whether the first row's fund must not go negative; false without rows.
    bool getNoNegative() const;

    uint uid = 0;           ///< 0 for the people of restrictedUids
    uint month = 0;         ///< year * 100 + month
    quint16 iid = 0;        ///< only the fund of this interruption type; 0 for all
    QString restrictedUids; ///< comma-separated

private:
    QVariant stored(int row, Column column) const;
    QVariant displayedValue(int row) const;
    QVariant displayedUnit(int row) const;
    bool isOverdrawn(int row) const;

    QSqlDatabase db;
};
