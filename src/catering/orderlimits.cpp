/*
 * Checks an order against the catering limits without writing to the database. The combo check
 * looks up the item's day, segment and food type, then counts the person's orders that match them.
 * The piece check sets the wanted quantity against what other people have ordered.
 */
#include "catering.h"
#include "sql.h"
#include "webworker.h"

#include <QDebug>

#include <limits>

namespace {

/// What the one-piece rule compares items by.
struct ItemKind
{
    QVariant day;
    QVariant segmentId;
    QVariant typeId;
};

std::optional<ItemKind> loadItemKind(const QSqlDatabase &db, uint orderableId)
{
    SqlResult item =
        Sql(db, "[checkComboLimit] Chyba pri nacitani orderableID:")
            .exec("SELECT `date`, segmentID, foodID FROM cat_orderables WHERE orderableID = ?", orderableId);
    if (!item.next()) {
        // Warns only when the query ran but found no row.
        if (item)
            qWarning() << "[checkComboLimit] Nenajdeny orderableID:" << orderableId;
        return std::nullopt;
    }
    const uint foodId = item.value("foodID").toUInt();
    SqlResult food = Sql(db, "[checkComboLimit] Chyba pri nacitani typeID:")
                         .exec("SELECT typeID FROM cat_foods WHERE foodID = ?", foodId);
    if (!food.next()) {
        if (food)
            qWarning() << "[checkComboLimit] Nenajdeny typeID pre foodID:" << foodId;
        return std::nullopt;
    }
    return ItemKind{item.value("date"), item.value("segmentID"), food.value(0)};
}

} // namespace

void WebWorker::dbLoadOrderLimit()
{
    orderLimit = Sql(database, "WebWorker(dbLoadOrderLimit) - SQL ERROR:")
                     .value("SELECT value FROM vars WHERE name = 'cat_orderLimit' LIMIT 1")
                     .toInt();
}

/// An item passes when the person has no order of its type yet, or has this very item once. So does one that cannot be
/// looked up.
bool WebWorker::checkComboLimit(int mode, uint personUid, uint orderableId) const
{
    if (mode != OrderLimit::OnePerSegment && mode != OrderLimit::OnePerDay)
        return true;
    const auto kind = loadItemKind(database, orderableId);
    if (!kind)
        return true;

    const Sql sql(database, "[checkComboLimit] SQL error:");
    // The operator <=> matches NULL with NULL, so foods without a type count as one type. With
    // OnePerDay the bound condition is true and the segment no longer matters.
    const QVariant ofThatType =
        sql.value("SELECT COUNT(*) FROM cat_orders r JOIN cat_orderables o ON o.orderableID = r.orderableID "
                  "JOIN cat_foods f ON f.foodID = o.foodID "
                  "WHERE r.uid = ? AND o.`date` = ? AND f.typeID <=> ? AND (? OR o.segmentID <=> ?)",
                  personUid, kind->day, kind->typeId, mode == OrderLimit::OnePerDay, kind->segmentId);
    // The count includes an order of this very item, hence the second query: one piece of it
    // passes, two do not.
    return ofThatType.toInt() == 0
           || sql.value("SELECT quantity FROM cat_orders WHERE uid = ? AND orderableID = ?", personUid, orderableId)
                      .toInt()
                  == 1;
}

/// Gives the item's limit, 0 for none, and the pieces that would remain if the person had that quantity.
bool WebWorker::dbCheckOrderableLimit(uint orderableId, uint personUid, uint quantity, int &remaining,
                                      uint &limit) const
{
    constexpr int remainingAfterFailure = -100;
    // Without an outer FROM even an unknown item yields a row, so no row means failure. The
    // person's own order is left out because quantity replaces it.
    SqlResult figures =
        Sql(database, "WebWorker(checkOrderableLimit) - SQL ERROR:")
            .exec("SELECT (SELECT `limit` FROM cat_orderables WHERE orderableID = ?), "
                  "(SELECT SUM(quantity) FROM cat_orders WHERE orderableID = ? AND uid <> ? AND quantity > 0)",
                  orderableId, orderableId, personUid);
    if (!figures.next()) {
        remaining = remainingAfterFailure;
        return false;
    }
    limit = qMax(0, figures.value(0).toInt());
    // A limit of 10, 7 pieces of others and a quantity of 4 give -1. With limit 0 the result is
    // never positive, so it means something only beside limit.
    const qint64 left = qint64(limit) - quantity - figures.value(1).toLongLong();
    remaining = int(qMax<qint64>(left, std::numeric_limits<int>::min()));
    return true;
}
