/*
 * Finds the branches whose menus a person sees on a day, and reads what one of them offers
 * together with that person's orders. Branch id 0 stands for the common menu, which the table
 * stores with a bid of NULL: dbGetUserBranches() hands out the 0 and dbGetDayMenu() turns it back
 * into NULL. Items count only while their locked column is above 0. A failed query is logged and
 * yields no rows, so a caller that must tell this from an empty day has to watch for it
 * separately.
 */
#include "catering.h"
#include "sql.h"
#include "webworker.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>

namespace {

// The columns follow MenuField. A branch of NULL is the common menu.
constexpr char menuStatement[] = R"(
SELECT o.orderableID, t.name, f.name, GREATEST(IFNULL(r.quantity, 0), 0),
    IF(g.segmentID IS NULL, '', CONCAT(IFNULL(g.name, ''), ' (', IFNULL(TIME_FORMAT(g.`start`, '%k:%i'), ''), ' - ',
        IFNULL(TIME_FORMAT(g.`stop`, '%k:%i'), ''), ')')),
    f.description, CAST(o.price AS CHAR), s.name, r.orderID, f.picture, TIME_FORMAT(s.deadline, '%k:%i'), s.daysto,
    (SELECT GROUP_CONCAT(a.title ORDER BY a.alergenID SEPARATOR ', ') FROM cat_foodalergen fa
        JOIN cat_alergens a ON a.alergenID = fa.alergenID WHERE fa.foodID = o.foodID),
    s.shortcut, CAST(t.informative AS CHAR)
FROM cat_orderables o
LEFT JOIN cat_foods f ON f.foodID = o.foodID
LEFT JOIN cat_suppliers s ON s.supplierID = f.supplierID
LEFT JOIN cat_types t ON t.typeID = f.typeID
LEFT JOIN cat_segments g ON g.segmentID = o.segmentID
LEFT JOIN cat_orders r
    ON r.orderID = (SELECT MIN(own.orderID) FROM cat_orders own WHERE own.orderableID = o.orderableID AND own.uid = ?)
WHERE o.locked > 0 AND o.`date` = ? AND o.bid <=> ?
ORDER BY g.`position`, g.segmentID, o.`position`, o.orderableID)";

} // namespace

/// The person's branches by id and name, and then the common menu as branch 0 when the day has one.
QVector<QPair<uint, QString>> WebWorker::dbGetUserBranches(uint personUid, const QDate &day) const
{
    const Sql sql(database, Sql::silent);
    SqlResult branch = sql.exec(
        "SELECT DISTINCT b.bid, b.name FROM brape bp JOIN branches b ON b.bid = bp.bid WHERE bp.uid = ?", personUid);
    if (!branch)
        qWarning() << "dbGetUserBranches error:" << branch.query().lastError().text();
    QVector<QPair<uint, QString>> branches;
    while (branch.next())
        branches.append({branch.value(0).toUInt(), branch.value(1).toString()});

    // The common menu is tied to the day and not to the person, so it is looked up apart from the
    // memberships and also found for somebody without a branch.
    SqlResult common = sql.exec("SELECT 1 FROM cat_orderables WHERE bid IS NULL AND `date` = ? AND locked > 0 LIMIT 1",
                                day.toString(Qt::ISODate));
    if (!common)
        qWarning() << "dbGetUserBranches (NULL bid check) error:" << common.query().lastError().text();
    if (common.next())
        branches.append({0, "Spoločné menu (bez strediska)"}); // a name like the branches', in every language
    return branches;
}

/// What a branch offers on a day, with the person's orders. MenuField names the places in a record.
QVector<QVector<QVariant>> WebWorker::dbGetDayMenu(const QDate &day, uint bid, uint personUid) const
{
    if (debugLevel > 0)
        qDebug() << "WebWorker::dbGetDayMenu(" << day << bid << personUid << ")";
    // The values follow the placeholders in the statement: the person for the subquery, then the
    // day, then the branch. The operator <=> lets a NULL branch match NULL, where = would match no
    // row. The subquery picks the lowest orderID, so an item stays one row even if the person has
    // several orders for it.
    SqlResult row = Sql(database, "WebWorker::dbGetDayMenu() SQl ERROR:")
                        .exec(menuStatement, personUid, day.toString(Qt::ISODate), bid == 0 ? QVariant() : bid);
    QVector<QVector<QVariant>> menu;
    while (row.next()) {
        QVector<QVariant> record;
        // Copies by position, so a new column needs its place in MenuField at the same index,
        // before Count.
        for (int field = 0; field < MenuField::Count; ++field)
            record.append(row.value(field));
        qDebug() << "CENA JE ---> " << record[MenuField::Price].toString();
        menu.append(record);
    }
    qDebug() << "Number of orderable items for:" << day.toString("dd.MM.yyyy") << " is " << menu.size();
    return menu;
}
