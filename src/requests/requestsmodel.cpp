/*
 * Lists the leave requests that match a filter and turns their stored ids, letters and timestamps
 * into texts, colours and icons. The setters just collect the filter and the order; refresh()
 * builds the statement from them, runs it and names the columns, so a new model has no rows until
 * then. Afterwards data() answers from the row on demand, through stored() and a helper for the
 * role. Texts and icons that rows share are made once and kept in hashes, which refresh() empties.
 */
#include "requestsmodel.h"

#include "logininfo.h"
#include "requestrecord.h"
#include "sql.h"
#include "storedvalue.h"
#include "tovik.h"

#include <QDateTime>
#include <QStringBuilder>

namespace {

constexpr quint8 iconSize = 16;
constexpr float iconFontScale = 0.5F;

const QColor newColor("#e0ffe0");
const QColor plainColor("white");
const QColor rejectedColor("#D16B04");
const QColor cancelledColor("#888");

// Calls `make` just when the key has no value yet. The result refers into the hash, so copy it
// before the cache changes again.
template<typename Key, typename Value, typename Make>
const Value &cached(QHash<Key, Value> &cache, const Key &key, Make make)
{
    const auto found = cache.constFind(key);
    return found != cache.constEnd() ? *found : *cache.insert(key, make(key));
}

// These two are written out, because Qt reads a date format anew for each value.

/// "7. 3. 2024"
QString dayText(const QDate &date)
{
    const QLatin1String dot(". ");
    return QString::number(date.day()) % dot % QString::number(date.month()) % dot % QString::number(date.year());
}

/// "7. 3. 2024  09:05"
QString momentText(uint seconds)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds);
    // Both are clock times of one day, so the difference is right even on a day when the clocks
    // change: 09:05 gives 9 * 3600 + 5 * 60 = 32700 seconds.
    return dayText(moment.date()) % QLatin1String("  ")
           % TOVIK::tsToTimeString(QTime(0, 0).secsTo(moment.time()), TOVIK::Minutes);
}

} // namespace

RequestsModel::RequestsModel(QObject *parent)
    : QSqlQueryModel(parent)
{}

void RequestsModel::setDateInterval(uint from, uint to)
{
    filter.from = from;
    filter.to = to;
}

QString RequestsModel::Filter::whereClause(QVariantList &values) const
{
    QStringList conditions;
    // Adds a condition together with its values, because placeholders are filled by position: the
    // n-th value must belong to the n-th question mark.
    const auto require = [&](const char *condition, const QVariantList &itsValues) {
        conditions.append(condition);
        values += itsValues;
    };
    if (status.size() > 2)
        require("r.status IN (?)", {QVariant(status.split(',', Qt::SkipEmptyParts))});
    else if (status.size() == 1 && status != "-")
        require("r.status = ?", {status});
    if (uid)
        require("r.uid = ?", {uid});
    if (aid)
        require("r.aid = ?", {aid});
    if (restrictedAid > LoginInfo::supervisorAid)
        require("r.uid IN (SELECT uid FROM admins_people WHERE aid = ? AND request)", {restrictedAid});
    if (from && from <= to) {
        // For 6 March alone, a request from 4 to 8 March is listed, since it begins no later and
        // ends no earlier than that day. For 5 to 7 March the same request is left out, because it
        // starts on the 4th.
        if (const uint day = TOVIK::midnightFromTs(from); day == TOVIK::midnightFromTs(to))
            require("midnightFromTs(r.`from`) <= ? AND midnightFromTs(r.`to`) >= ?", {day, day});
        else
            require("r.`from` BETWEEN ? AND ?", {from, to});
    }
    return conditions.isEmpty() ? QString() : " WHERE " + conditions.join(" AND ");
}

void RequestsModel::refresh()
{
    QVariantList values;
    // The columns stand in the order of the Column enum, so change both together. The left joins
    // keep a request whose person, administrator or interruption has no record.
    const QString select =
        "SELECT r.rid, r.type, CONCAT_WS(' ', CONCAT('[', p.pid, ']'), p.surname, p.name) AS person, i.name AS inter, "
        "r.`from`, r.`to`, r.status, r.created, r.reason, COALESCE(NULLIF(a.name, ''), a.login) AS admin, r.doneTime, "
        "r.statement, r.iid, i.shortcut, i.color FROM requests r LEFT JOIN people p ON p.uid = r.uid "
        "LEFT JOIN admins a ON a.aid = r.aid LEFT JOIN inters i ON i.iid = r.iid"
        + filter.whereClause(values) + " ORDER BY " + orderBy;
    // Emptied before setQuery(), whose model reset can make a view read the new rows at once; a
    // kept icon could show an old colour or shortcut.
    icons.clear();
    typeTexts.clear();
    statusTexts.clear();
    dayTexts.clear();
    setQuery(Sql(db, "RequestsModel - SQL ERROR: ").execWith(select, values).query());

    const QStringList headers{tr("ID"),       tr("Typ"),     tr("Zamestnanec"), tr("Prerušenie"),
                              tr("Od"),       tr("Do"),      tr("Stav"),        tr("Vytvorené"),
                              tr("Poznámka"), tr("Uzavrel"), tr("Uzavreté"),    tr("Vyjadrenie")};
    // A query that failed or never ran has no columns to carry the headers.
    if (columnCount() == 0)
        insertColumns(0, headers.size());
    for (int column = 0; column < headers.size(); ++column)
        setHeaderData(column, Qt::Horizontal, headers[column]);
}

QVariant RequestsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return displayed(index.row(), index.column());
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole)
        return rowColor(index.row(), role);
    if (role == Qt::DecorationRole && index.column() == Inter)
        return icon(index.row());
    return QSqlQueryModel::data(index, role);
}

QVariant RequestsModel::stored(int row, int column) const
{
    return storedValue(*this, row, column);
}

QVariant RequestsModel::displayed(int row, int column) const
{
    QVariant value = stored(row, column);
    switch (column) {
    case Type:
        return cached(typeTexts, value.toInt(), getTypeString);
    case From:
    case To:
        if (RequestType::segment(stored(row, Type).toInt()) == Segment::WholeDays)
            return cached(dayTexts, value.toUInt(), [](uint day) { return dayText(TOVIK::dateFromTs(day)); });
        return TOVIK::tsToDateTimeString(value.toUInt());
    case Status:
        return cached(statusTexts, value.toString(), getStatusString);
    case Created:
    case DoneTime:
        // NULL would read as 0 and show a moment around the start of 1970.
        return value.isNull() ? QString("") : momentText(value.toUInt());
    case Reason:
    case Statement:
        return elideText(value.toString());
    default:
        return value;
    }
}

// An invalid result leaves the colour to the view. An approved request gets that for both roles, a
// new one for its text only.
QVariant RequestsModel::rowColor(int row, int role) const
{
    const QString status = stored(row, Status).toString();
    const bool background = role == Qt::BackgroundRole;
    if (status == RequestStatus::Rejected)
        return background ? rejectedColor : plainColor;
    if (status == RequestStatus::Cancelled)
        return background ? cancelledColor : plainColor;
    return status == RequestStatus::New && background ? newColor : QVariant();
}

QIcon RequestsModel::icon(int row) const
{
    // The iid is enough as the key, though colour and shortcut are read from the row: both are
    // joined by that iid, so each of its rows gives the same icon.
    return cached(icons, stored(row, Iid).toUInt(), [&](uint) {
        const QColor color(stored(row, Color).toString());
        return TOVIK::createColorIcon(color, stored(row, Shortcut).toString(), false, iconSize,
                                      TOVIK::negativeColor(color, true), iconFontScale);
    });
}

QString RequestsModel::getTypeString(int type)
{
    // The position in a list is the enumerator's number, so a new kind or segment needs its text
    // at that place. Kind 1 with segment 0 reads "prerušenie | celý deň"; a number outside the
    // list gives an empty text.
    const QString kind = QStringList{{}, tr("prerušenie"), tr("info")}.value(int(RequestType::kind(type)));
    const QString segment =
        QStringList{tr("celý deň"), tr("pol dňa"), tr("časový úsek")}.value(int(RequestType::segment(type)));
    return kind.isEmpty() ? segment : kind + " | " + segment;
}

QString RequestsModel::getStatusString(const QString &status)
{
    const QHash<QString, QString> names{{RequestStatus::New, tr("Nová")},
                                        {RequestStatus::Approved, tr("Potvrdená")},
                                        {RequestStatus::Rejected, tr("Zamietnutá")},
                                        {RequestStatus::Cancelled, tr("Stornovaná")}};
    return names.value(status, "?");
}

QString RequestsModel::elideText(const QString &text, uint length)
{
    const uint limit = length ? length : defaultElideLength;
    if (uint(text.size()) <= limit)
        return text;
    // A character may take two units. With limit 25 and such a pair at positions 24 and 25, the
    // cut would split it, so 26 units are kept.
    const bool splitsCharacter = text[limit].isLowSurrogate();
    return text.left(int(limit) + splitsCharacter) + " ...";
}

QStringList RequestsModel::colorNames() const
{
    return {tr("nová"), tr("potvrdená"), tr("zamietnutá"), tr("stornovaná")};
}

// Pairs with colorNames() by position. White stands for approved requests, which rowColor() itself
// leaves uncoloured.
QList<QColor> RequestsModel::colorPallete() const
{
    return {newColor, plainColor, rejectedColor, cancelledColor};
}
