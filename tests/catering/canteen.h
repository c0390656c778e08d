#pragma once

#include "testsite.h"

/// A site with two employees, two suppliers and nothing on the menu yet. Today is Monday, 11 March 2024.
struct Canteen : TestSite
{
    enum { Kitchen = 1, Bistro = 2 }; ///< orders close at 10:00 the day before, and three days before
    enum { Soup = 1, MainDish = 2 };
    enum { Lunch = 1, Dinner = 2 };
    enum { Office = 1, Plant = 2 }; ///< the branches of the employees 7 and 8

    void open(const QString &now = "2024-03-11 09:07:03")
    {
        reset(now);
        addPerson(7);
        addPerson(8);
        db.setVar("cat_shownWeeks", 2);
        db.exec("INSERT INTO branches (bid, name) VALUES (1, 'Office'), (2, 'Plant')");
        db.exec("INSERT INTO brape (uid, bid) VALUES (7, 1), (8, 2)");
        db.exec("INSERT INTO cat_suppliers (supplierID, name, daysto, deadline) "
                "VALUES (1, 'Kitchen', 1, '10:00'), (2, 'Bistro', 3, '10:00')");
        db.exec("INSERT INTO cat_types (typeID, name) VALUES (1, 'Soup'), (2, 'Main dish')");
        db.exec("INSERT INTO cat_segments (segmentID, name, `start`, `stop`, `position`) "
                "VALUES (1, 'Lunch', '09:00', '13:30', 1), (2, 'Dinner', '17:00', '18:00', 2)");
    }

    /// Puts "Food<id>" on the common menu of Wednesday's lunch, unless the columns say otherwise.
    void offer(uint id, int type, const QVariantMap &columns = {}, int supplier = Kitchen)
    {
        db.insert("cat_foods",
                  {{"foodID", id}, {"name", QString("Food%1").arg(id)}, {"typeID", type}, {"supplierID", supplier}});
        QVariantMap item{{"orderableID", id}, {"foodID", id}, {"date", "2024-03-13"}, {"segmentID", Lunch}};
        item.insert(columns);
        db.insert("cat_orderables", item);
    }

    void addOrder(uint id, uint uid, int quantity = 1)
    {
        db.insert("cat_orders", {{"orderableID", id}, {"uid", uid}, {"quantity", quantity}});
    }

    /// Such as "23|7|1" for item, person and pieces.
    QStringList orders() const { return db.rows("SELECT orderableID, uid, quantity FROM cat_orders ORDER BY 1, 2"); }
};

/// Posts the order form and gives the messages of the answer.
inline QStringList order(Visitor user, QVariantMap fields, const QString &action = "save")
{
    fields.insert({{"formName", "orderForm"}, {"action", action}, {"apply", ""}});
    return user.post("/tovik/catering/2", fields).messages();
}

inline const QString saved = "success: Zmeny boli úspešne uložené.";
inline const QString deleted = "success: Objednávka bola zmazaná.";
inline const QString savingFailed = "danger: Pri ukladaní zmien do databázy sa vyskytla chyba.";
