#include "catering.h"
#include "clock.h"
#include "sql.h"
#include "webworker.h"

namespace {

QString orderStamp(const LoginData &login)
{
    return (login.isAdmin ? "TOVIK:WEB-aid: " : "TOVIK:WEB-uid: ") + QString::number(login.id)
           + Clock::now().toString(", d.M.yyyy, H:m:s");
}

/// The table need not have a unique key to turn an insertion into an update.
bool saveOrder(const Sql &sql, int orderableId, uint uid, int quantity, const QString &stamp)
{
    SqlResult existing = sql.exec("SELECT 1 FROM cat_orders WHERE orderableID = ? AND uid = ?", orderableId, uid);
    if (!existing)
        return false;
    if (existing.next()) {
        return bool(sql.exec("UPDATE cat_orders SET quantity = ?, ordered = ? WHERE orderableID = ? AND uid = ?",
                             quantity, stamp, orderableId, uid));
    }
    return bool(
        sql.exec("INSERT INTO cat_orders (orderableID, uid, quantity, ordered, delivered) VALUES (?, ?, ?, ?, NULL)",
                 orderableId, uid, quantity, stamp));
}

} // namespace

/// Sets the pieces that the person in view has ordered; 0 deletes the order, also of an item that is no longer offered.
/// An item is offered as the page offers it: on a day up to the last that the page shows, in a branch of the person.
int WebWorker::dbAddUpdateDeleteOrder(int orderableId, int quantity)
{
    const Sql sql(database, "WebWorker::dbAddUpdateDeleteOrder() - SQL ERROR:");
    const QVariantMap item =
        sql.row("SELECT o.`date`, s.daysto, s.deadline, s.supplierID, o.locked > 0 AS offered, o.bid IS NULL OR o.bid "
                "IN (SELECT b.bid FROM brape bp JOIN branches b ON b.bid = bp.bid WHERE bp.uid = ?) AS ownBranch "
                "FROM cat_orderables o JOIN cat_foods f ON f.foodID = o.foodID "
                "JOIN cat_suppliers s ON s.supplierID = f.supplierID WHERE o.orderableID = ? LIMIT 1",
                uid, orderableId);
    if (item.isEmpty() || quantity < 0 || (quantity > 0 && uid == 0))
        return OrderResult::Failed;
    const bool shown = item["date"].toDate() <= Clock::today().addDays(lastCateringDayOffset());
    if (quantity > 0 && (!item["offered"].toBool() || !shown))
        return OrderResult::NotOffered;
    if (quantity > 0 && !item["ownBranch"].toBool())
        return OrderResult::OtherBranch;
    if (!loginData.isAdmin
        && !canOrderFood(item["supplierID"].toInt(), item["date"].toDate(), item["daysto"].toInt(),
                         item["deadline"].toTime())) {
        return OrderResult::TooLate;
    }

    const bool written =
        quantity > 0 ? saveOrder(sql, orderableId, uid, quantity, orderStamp(loginData))
                     : bool(sql.exec("DELETE FROM cat_orders WHERE orderableID = ? AND uid = ?", orderableId, uid));
    return written ? OrderResult::Done : OrderResult::Failed;
}

QString WebWorker::dbGetFoodName(uint orderableId) const
{
    return Sql(database, "WebWorker(getFoodName) - SQL ERROR:")
        .value("SELECT f.name FROM cat_orderables o JOIN cat_foods f ON f.foodID = o.foodID WHERE o.orderableID = ?",
               orderableId)
        .toString();
}

QString WebWorker::dbGetSupplierName(uint orderableId, const QString &fallback) const
{
    SqlResult supplier =
        Sql(database, Sql::silent)
            .exec("SELECT s.name FROM cat_orderables o JOIN cat_foods f ON f.foodID = o.foodID "
                  "JOIN cat_suppliers s ON s.supplierID = f.supplierID WHERE o.orderableID = ? LIMIT 1",
                  orderableId);
    return supplier.next() ? supplier.value(0).toString() : fallback;
}
