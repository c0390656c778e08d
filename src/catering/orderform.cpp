#include "catering.h"
#include "httprequest.h"
#include "sql.h"
#include "transaction.h"
#include "webworker.h"

#include <QDate>
#include <QDebug>
#include <QRegularExpression>

#include <limits>

namespace {

/// Far more than a day's menu has. Each item costs several statements, under locks that others wait for.
constexpr int mostItemsInAForm = 1000;

struct PostedItem
{
    uint id;
    uint quantity;
};

/// What is no number counts as 0. A number that is too long is not dropped like that, but left to be refused.
uint postedQuantity(const QString &text)
{
    static const QRegularExpression digits("^[0-9]+$");
    bool fits = false;
    const uint quantity = text.toUInt(&fits);
    return !fits && digits.match(text).hasMatch() ? std::numeric_limits<uint>::max() : quantity;
}

/// The items with at least one piece, in the order of their field names as text.
QVector<PostedItem> postedItems(const QVariantMap &post)
{
    QVector<PostedItem> items;
    for (auto field = post.begin(); field != post.end(); ++field) {
        const PostedItem item{field.key().toUInt(), postedQuantity(field.value().toString())};
        if (item.id != 0 && item.quantity != 0)
            items.append(item);
    }
    return items;
}

QList<uint> idsOf(const QVector<PostedItem> &items)
{
    QList<uint> ids;
    for (const PostedItem &item : items)
        ids.append(item.id);
    return ids;
}

QMultiHash<uint, uint> quantitiesById(const QVector<PostedItem> &items)
{
    QMultiHash<uint, uint> quantities;
    for (const PostedItem &item : items)
        quantities.insert(item.id, item.quantity);
    return quantities;
}

/// Makes everybody else who orders these items wait, and under a type rule every other order of this person. It must
/// come before the transaction's first plain read, which fixes what all its reads see.
bool lockForOrdering(const QSqlDatabase &db, const QVector<PostedItem> &items, uint uid, int mode)
{
    const Sql sql(db, "WebWorker(processOrderForm) - SQL ERROR:");
    if (mode > OrderLimit::None && !sql.exec("SELECT uid FROM people WHERE uid = ? FOR UPDATE", uid))
        return false;
    return bool(
        sql.exec("SELECT orderableID FROM cat_orderables WHERE orderableID IN (?) ORDER BY orderableID FOR UPDATE",
                 quantitiesById(items).uniqueKeys()));
}

/// The first day for which the form asks for several pieces of one food type.
std::optional<QDate> firstDayWithRepeatedType(const QSqlDatabase &db, const QVector<PostedItem> &items)
{
    const QMultiHash<uint, uint> quantities = quantitiesById(items);
    SqlResult row = Sql(db, Sql::silent)
                        .exec("SELECT o.orderableID, o.`date`, f.typeID FROM cat_orderables o "
                              "JOIN cat_foods f ON f.foodID = o.foodID WHERE o.orderableID IN (?) ORDER BY o.`date`",
                              quantities.uniqueKeys());
    QMap<QPair<QDate, uint>, qint64> piecesByDayAndType;
    while (row.next()) {
        const QDate day = row.value("date").toDate();
        qint64 &pieces = piecesByDayAndType[{day, row.value("typeID").toUInt()}];
        for (const uint quantity : quantities.values(row.value("orderableID").toUInt()))
            pieces += quantity;
        if (pieces > 1)
            return day;
    }
    return std::nullopt;
}

QString savingFailed()
{
    return WebWorker::tr("Pri ukladaní zmien do databázy sa vyskytla chyba.");
}

QString deletingFailed()
{
    return WebWorker::tr("Pri mazaní objednávky sa vyskytla chyba.");
}

/// The site's own reasons why an item cannot be ordered, and the database's failure for any other result.
Markup notSaved(int result, const QString &food)
{
    if (result == OrderResult::NotOffered)
        return fillHtml(WebWorker::tr("Jedlo <i>%1</i> nie je v ponuke, nie je možné ho objednať."), food);
    if (result == OrderResult::OtherBranch) {
        return fillHtml(
            WebWorker::tr("Jedlo <i>%1</i> je v ponuke strediska, do ktorého zamestnanec nepatrí, nie je možné ho "
                          "objednať."),
            food);
    }
    return Markup::escaped(savingFailed());
}

} // namespace

/// True when the form asked for a deletion.
bool WebWorker::processOrderForm(const QVariantMap &post)
{
    qDebug() << "WebWorker::processOrderForm()" << withoutSecrets(post);
    const bool deleting = post.value("action").toString() == "delete";
    const QVector<PostedItem> items = postedItems(post);
    if (items.size() > mostItemsInAForm) {
        setMessage(deleting ? deletingFailed() : savingFailed(), Message::Error);
        return deleting;
    }
    // The router puts another person in view when the administrator may no longer work with the one on the page.
    if (uid == 0 || post.value("personUid", uid).toUInt() != uid) {
        setMessage(tr("Pre tohto zamestnanca nie je možné objednávať."), Message::Error);
        return deleting;
    }

    dbLoadOrderLimit();
    Transaction transaction(database);
    const bool locked = transaction && lockForOrdering(database, items, uid, orderLimit);
    if (locked && deleting)
        clearAllOrdersFromForm(post);
    else if (locked)
        saveAllOrdersFromForm(post);
    if (!locked || !transaction.commit())
        setMessage(deleting ? deletingFailed() : savingFailed(), Message::Error);
    return deleting;
}

/// An item that breaks a limit clears the whole form's orders; one that comes too late only ends the saving.
void WebWorker::saveAllOrdersFromForm(const QVariantMap &post)
{
    bool saving = true;
    const auto refuse = [&](const Html &reason, Message::Type type) {
        setMessage(reason, type);
        if (std::exchange(saving, false))
            clearAllOrdersFromForm(post);
    };
    const QVector<PostedItem> items = postedItems(post);
    if (const auto day =
            orderLimit == OrderLimit::OnePerDay ? firstDayWithRepeatedType(database, items) : std::nullopt) {
        return refuse(
            tr("Limit jeden kus na deň: na %1 – nie je možné objednať viac jedál.").arg(day->toString("d. M. yyyy")),
            Message::Warning);
    }

    QList<uint> saved;
    for (int index = 0; index < items.size(); ++index) {
        const auto [id, quantity] = items[index];
        qDebug() << "Order item:" << id << "quantity:" << quantity;
        if (const std::optional<Message> broken = brokenOrderLimit(id, quantity))
            refuse(broken->text, broken->type);
        if (!saving)
            continue;
        const bool storable = quantity <= uint(std::numeric_limits<int>::max());
        const int result = storable ? dbAddUpdateDeleteOrder(int(id), int(quantity)) : OrderResult::Failed;
        if (result == OrderResult::TooLate)
            return reportLateItem(saved, idsOf(items.mid(index)));
        if (result != OrderResult::Done)
            return refuse(notSaved(result, dbGetFoodName(id)), Message::Error);
        saved.append(id);
    }
    if (saving)
        Transaction::afterCommit(database, [this] { setMessage(tr("Zmeny boli úspešne uložené."), Message::Done); });
}

/// The saving ends at the first item that comes too late, and what was saved before it stays. The names are looked up
/// only then.
void WebWorker::reportLateItem(const QList<uint> &saved, const QList<uint> &unsaved)
{
    setMessage(fillHtml(tr("Nie je možné vykonať zmenu pre \"<b>%1</b>\" – čas na objednávky už vypršal."),
                        dbGetSupplierName(unsaved.value(0), {})),
               Message::Error);
    if (saved.isEmpty())
        return;
    const auto foodNames = [this](const QList<uint> &ids) {
        QStringList names;
        for (const uint id : ids)
            names.append(dbGetFoodName(id));
        return names;
    };
    const QStringList savedFoods = foodNames(saved);
    const QStringList unsavedFoods = foodNames(unsaved);
    setMessage(fillHtml(tr("Objednávka bola uložená len čiastočne – uložené: %1; neuložené: %2."),
                        savedFoods.join(", "), unsavedFoods.join(", ")),
               Message::Warning);
}

/// Why the person in view cannot have that many pieces of the item, if there is a reason.
std::optional<Message> WebWorker::brokenOrderLimit(uint orderableId, uint quantity) const
{
    const QString food = dbGetFoodName(orderableId);
    if ((orderLimit > OrderLimit::None && quantity > 1) || !checkComboLimit(orderLimit, uid, orderableId)) {
        // The rules go by these names in every language.
        const char *rule =
            orderLimit == OrderLimit::OnePerSegment ? "limit: jeden kus na typ výdaja" : "limit: jeden kus na deň";
        return Message{Message::Warning, fillHtml(tr("Jedlo \"<i>%1</i>\" nie je možné objednať (%2)!\n\n"
                                                     "Podľa pravidiel nie je možné objednať viac jedál."),
                                                  food, rule)};
    }

    // What remains when the person takes nothing is what the person can have.
    int available = 0;
    uint limit = 0;
    if (!dbCheckOrderableLimit(orderableId, uid, 0, available, limit))
        return Message{Message::Error, fillHtml(tr("Nepodarilo sa skontrolovať limit pre jedlo %1!"), food)};
    if (limit == 0 || qint64(quantity) <= available)
        return std::nullopt;
    if (available <= 0)
        return Message{Message::Warning, fillHtml(tr("Jedlo <i>%1</i> nemôže byť objednané (vyčerpaný limit)!"), food)};
    return Message{Message::Warning, fillHtml(tr("Jedlo <i>%1</i> nemôže byť objednané v požadovanom množstve!\n\n"
                                                 "Objednateľné množstvo: %2"),
                                              food, available)};
}

/// Deletes the orders of the items that the form shows with pieces, and stops at the first that cannot be deleted. An
/// item that the form shows without any is left alone: another tab may have ordered it since.
void WebWorker::clearAllOrdersFromForm(const QVariantMap &post)
{
    for (const PostedItem &item : postedItems(post)) {
        qDebug() << "Deleting order item:" << item.id << "quantity:" << item.quantity;
        const int result = dbAddUpdateDeleteOrder(int(item.id), 0);
        if (result == OrderResult::TooLate) {
            // Looked up only for the message, as the saving does.
            return setMessage(fillHtml(tr("Nie je možné zrušiť objednávku – čas pre \"<b>%1</b>\" už vypršal."),
                                       dbGetSupplierName(item.id, tr("dodávateľa"))),
                              Message::Error);
        }
        if (result != OrderResult::Done)
            return setMessage(deletingFailed(), Message::Error);
    }
    Transaction::afterCommit(database, [this] { setMessage(tr("Objednávka bola zmazaná."), Message::Done); });
}
