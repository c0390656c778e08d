/*
 * Lists interruption types, optionally limited by whether they can be requested, with an "all" row
 * on demand. The setters take effect at the next refresh().
 */
#include "combomodelinters.h"

#include "sql.h"

ComboModelInters::ComboModelInters(bool withAllRow)
    : withAllRow(withAllRow)
    , allText(tr("- všetky -"))
{}

void ComboModelInters::refresh()
{
    QString types = "SELECT CONCAT('[', shortcut, '] ', name) AS interrupt, iid, name, aliasWork, %1request, durat "
                    "FROM inters ";
    if (request)
        types += "WHERE request > 0 ";
    else if (noRequest)
        types += "WHERE request = 0 ";

    const Sql sql(db, "ComboModelInters::refresh():");
    // The "all" row has 0 as unionOrder and so comes first. The extra column moves `request` from
    // index 4 to 5, and the literals follow that order.
    const SqlResult result =
        withAllRow ? sql.exec(
            types.arg("1 AS unionOrder, ") + "UNION SELECT ?, 0, '', 0, 0, 0, 0 ORDER BY unionOrder, iid", allText)
                   : sql.exec(types.arg("") + "ORDER BY iid");
    setQuery(result.query());
}
