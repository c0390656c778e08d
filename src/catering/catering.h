#pragma once

/// The modes of the setting "cat_orderLimit". Every positive mode also limits each item to one piece.
namespace OrderLimit {

enum Mode {
    None = 0,
    OnePerSegment = 1, ///< one piece of a food type in each serving segment of a day
    OnePerDay = 2,     ///< one piece of a food type a day
};

} // namespace OrderLimit

/// What WebWorker::dbAddUpdateDeleteOrder() answers.
namespace OrderResult {

enum Value {
    Done = 1,
    Failed = -1, ///< a database error, or an order that cannot exist
    TooLate = -2,
    NotOffered = -3,  ///< the site's own check: not on the menu of a day that the page shows
    OtherBranch = -4, ///< the site's own check: on the menu of a branch that the person does not belong to
};

} // namespace OrderResult

/// The places in a record of WebWorker::dbGetDayMenu().
namespace MenuField {

enum Index {
    OrderableId,
    TypeName,
    FoodName,
    Quantity,
    SegmentTitle,
    Description,
    Price,
    SupplierName,
    OrderId,
    Picture,
    Deadline,
    DaysAhead,
    Allergens,
    SupplierShortcut,
    Informative,
    Count,
};

} // namespace MenuField
