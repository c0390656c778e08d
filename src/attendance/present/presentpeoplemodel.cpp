#include "presentpeoplemodel.h"

#include "direction.h"
#include "logininfo.h"
#include "personcolorhelper.h"
#include "personlabel.h"
#include "sql.h"
#include "tovik.h"

#include <QDebug>

namespace {

constexpr int presenceSeconds = 2 * TOVIK::secondsPerDay;
constexpr int pidLength = 4;

} // namespace

PresentPeopleModel::PresentPeopleModel(QObject *parent)
    : QSqlQueryModel(parent)
{}

QString PresentPeopleModel::statement() const
{
    const QString employed =
        "(p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end = 0 OR p.end >= UNIX_TIMESTAMP()))";
    const QString present = QString("IF(p.present AND d.date >= UNIX_TIMESTAMP() - %1, 1, 0)").arg(presenceSeconds);

    QString sql =
        QString("SELECT CONCAT_WS(' ', p.surname, p.name) name, g.name grp, p.uid, p.pid, p.name firstname, "
                "p.surname, i.name inter, d.date - midnightFromTs(d.date) tm, p.begin, p.end, d.date, d.type, "
                "g.gid, (SELECT GROUP_CONCAT(DISTINCT b.bid) FROM brape b "
                "WHERE b.uid = p.uid AND b.since <= UNIX_TIMESTAMP()) bids, IF(%1, 1, 0) active, "
                "%2 realPresent, IFNULL(p.rsBegin, 0) rsBegin, IFNULL(p.rsEnd, 0) rsEnd "
                "FROM people p LEFT JOIN inters_data d ON d.id = p.presentID "
                "LEFT JOIN inters i ON i.iid = d.iid ")
            .arg(employed, present);
    if (useGroupsPlan) {
        sql += "LEFT JOIN groups_month m ON m.uid = p.uid "
               "AND m.month = monthFromTimestamp(IFNULL(d.date, UNIX_TIMESTAMP())) "
               "LEFT JOIN `groups` g ON g.gid = m.gid ";
    } else {
        sql += "LEFT JOIN `groups` g ON g.gid = p.gid ";
    }

    sql += "WHERE p.status = 1 AND " + present + (negative ? " = 0" : " = 1");
    if (!showUnactivePeople)
        sql += " AND " + employed;
    if (restrictedAid > LoginInfo::supervisorAid)
        sql += QString(" AND p.uid IN (SELECT uid FROM admins_people WHERE aid = %1)").arg(restrictedAid);
    return sql + " ORDER BY d.date DESC, p.surname, p.name";
}

void PresentPeopleModel::refresh()
{
    today = uint(TOVIK::currentMidnight());
    const QString sql = statement();
    setQuery(Sql(db, "PresentPeopleModel::refresh() ERROR:").exec(sql).query());
    if (debugLevel >= 2)
        qDebug().noquote() << "PresentPeopleModel SQL:" << sql;

    setHeaderData(Name, Qt::Horizontal, tr("Zamestnanec"));
    setHeaderData(Group, Qt::Horizontal, tr("Skupina"));
    setHeaderData(EventTime, Qt::Horizontal, negative ? tr("Odchod") : tr("Príchod"));
}

QVariant PresentPeopleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};

    const int row = index.row();
    if (role == Qt::ForegroundRole) {
        const auto stamp = [&](Column column) { return stored(row, column).toLongLong(); };
        const QColor color =
            PersonColorHelper(stamp(Begin), stamp(End), stamp(RegistryBegin), stamp(RegistryEnd)).color();
        return color.isValid() ? QVariant(color) : QVariant();
    }
    if (role == Qt::DisplayRole && index.column() == Name)
        return label(row);
    if (role == Qt::DisplayRole && index.column() == EventTime)
        return eventText(row);
    if (role == Qt::ToolTipRole && index.column() == EventTime)
        return eventToolTip(row);
    return QSqlQueryModel::data(index, role);
}

QString PresentPeopleModel::label(int row) const
{
    const auto text = [&](Column column) { return stored(row, column).toString(); };
    return PersonLabel{stored(row, Pid).toUInt(), text(Surname), text(FirstName), text(Name)}.text(pidLength);
}

QString PresentPeopleModel::eventText(int row) const
{
    const QVariant time = stored(row, EventTime);
    if (time.isNull())
        return {};

    const uint date = stored(row, EventDate).toUInt();
    const bool isToday = date >= today && date < today + TOVIK::secondsPerDay;
    const QString when = isToday ? TOVIK::tsToTimeString(time.toLongLong()) : TOVIK::tsToDateTimeString(date);
    return when + ' ' + stored(row, Inter).toString();
}

QVariant PresentPeopleModel::eventToolTip(int row) const
{
    const QVariant inter = stored(row, Inter);
    if (inter.isNull())
        return {};
    const QString direction = stored(row, EventType).toInt() == Arrival ? tr("príchod") : tr("odchod");
    return QString("%1 %2 %3")
        .arg(inter.toString(), direction, TOVIK::tsToDateTimeString(stored(row, EventDate).toUInt()));
}
