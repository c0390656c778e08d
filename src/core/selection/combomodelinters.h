#pragma once

#include <QSqlQueryModel>

/// The interruption types by id. Read the columns by name: interrupt ("[shortcut] name"), iid, name, aliasWork,
/// request, durat.
class ComboModelInters : public QSqlQueryModel
{
    Q_OBJECT

public:
    /// With `withAllRow`, a row with id 0 and the "all" text stands in front.
    explicit ComboModelInters(bool withAllRow);

    void setDB(const QSqlDatabase &database) { db = database; }
    /// Keeps the types that can be requested.
    void setRequest(bool on) { request = on; }
    /// Keeps the types that cannot be requested, unless setRequest() is on.
    void setNoRequest(bool on) { noRequest = on; }

    void refresh();

private:
    bool withAllRow;
    bool request = false;
    bool noRequest = false;
    QString allText;
    QSqlDatabase db;
};
