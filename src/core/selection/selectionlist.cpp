#include "selectionlist.h"

#include <QSqlRecord>

int rowWithId(const QSqlQueryModel &list, const QString &column, uint id)
{
    const int idColumn = list.record().indexOf(column);
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.data(list.index(row, idColumn)).toUInt() == id)
            return row;
    }
    return -1;
}

bool isRecordText(const QModelIndex &index, int role, bool hasFirstRow)
{
    return role == Qt::DisplayRole && index.column() == 0 && !(hasFirstRow && index.row() == 0);
}
