#pragma once

#include <QSqlQueryModel>

// What the selection lists have in common.

/// The first row whose column of that name holds the id, or -1.
int rowWithId(const QSqlQueryModel &list, const QString &column, uint id);

/// Whether the cell is the text of a record, rather than another column, another role or the row that stands in front.
bool isRecordText(const QModelIndex &index, int role, bool hasFirstRow);
