/*
 * Builds one SQL statement from the filters that have been set and shows its rows as a list of
 * people, with names made by PersonLabel and colours by PersonPeriods. The array `columns`
 * describes both the person rows and the "all" row, and the enum Column holds places in it. Most
 * setters only store a value for the next refresh(), while setFilterBid() can run it at once. The
 * database has to be set before anything is read.
 */
#include "combomodelpeople.h"

#include "clock.h"
#include "logininfo.h"
#include "personcolor.h"
#include "personlabel.h"
#include "sql.h"
#include "storedvalue.h"

#include <QDebug>

namespace {

/// The places in `columns` that the model reads itself.
enum Column {
    // These numbers are indexes into `columns` and must move with its entries: an entry inserted
    // before "uid" would make Uid 6. Entries added at the end leave them valid.
    Name = 0,
    FirstName = 2,
    Surname = 3,
    Uid = 5,
    Pid = 6,
    Begin = 11,
    End = 12,
    Access = 17,
    RsBegin = 18,
    RsEnd = 19,
};

constexpr struct
{
    // The name is the alias in the SQL, by which the filters' outer ORDER BY can refer to the
    // column.
    const char *name;
    const char *ofPerson;
    // The literal that stands in this column of the "all" row. Only the first entry is a question
    // mark, matching the single value that refresh() binds.
    const char *ofAllRow;
} columns[] = {
    {"name", "CONCAT_WS(' ', p.title, p.name, p.surname, p.title2)", "?"},
    {"title", "p.title", "''"},
    {"firstname", "p.name", "''"},
    {"surname", "p.surname", "''"},
    {"title2", "p.title2", "''"},
    {"uid", "p.uid", "0"},
    {"pid", "p.pid", "0"},
    {"card", "p.card", "''"},
    {"admin", "p.admin", "0"},
    {"grp", "g.name", "''"},
    {"gid", "g.gid", "0"},
    {"begin", "p.begin", "0"},
    {"end", "p.end", "0"},
    {"holiday", "g.holiday", "0"},
    {"hwFund", "g.hwFund", "0"},
    {"round", "g.round_entry + g.round_leave + g.round_work", "0"},
    {"lct", "p.lct", "0"},
    {"access", "p.access", "0"},
    {"rsBegin", "p.rsBegin", "NULL"},
    {"rsEnd", "p.rsEnd", "NULL"},
    {"rsText", "p.rsText", "NULL"},
    {"type", "g.type", "0"},
    {"rfadValue", "IF(g.refFund AND g.refFundAllDay, g.refFundValue, 0)", "0"},
};

/// Puts the "all" row, whose text is the statement's one value, before the person rows.
QString withAllRow(const QString &personRows, bool withOnlyRequest)
{
    QStringList values;
    for (const auto &column : columns)
        values.append(column.ofAllRow);
    // personRows() adds onlyRequest under the same flag. Both halves of the UNION then have 25
    // columns: 23 from the array, onlyRequest and `ord`.
    if (withOnlyRequest)
        values.append("0");
    // The person rows are wrapped as a table because they may carry their own ORDER BY and LIMIT,
    // which must not reach the "all" row.
    return "SELECT r.*, 1 AS ord FROM (" + personRows + ") r UNION ALL SELECT " + values.join(", ") + ", 0";
}

} // namespace

ComboModelPeople::ComboModelPeople(QObject *parent, bool measurePidLength, bool loadGroupsPlan)
    : QSqlQueryModel(parent)
    , measurePidLength(measurePidLength)
{
    if (loadGroupsPlan)
        loadUseGroupsPlan();
}

void ComboModelPeople::refresh(bool anything)
{
    if (debugLevel >= 2)
        qDebug() << "void ComboModelPeople::refresh(bool)"
                 << "anything:" << anything;
    // Colours are judged by the time of the last refresh, not by the time of painting.
    now = Clock::seconds();
    // Done before setQuery(), so that views reading the new rows already get the new width.
    if (measurePidLength)
        measurePids();

    const QString statement = anything ? withAllRow(personRows(), withOnlyRequest) + " ORDER BY ord, " + orderBy
                                       : "SELECT r.* FROM (" + personRows() + ") r ORDER BY " + orderBy;
    // The question mark exists only with the "all" row, so the list of values has to be empty
    // without it.
    const QVariantList values = anything ? QVariantList{' ' + tr("- všetci -") + ' '} : QVariantList();
    setQuery(Sql(db, "ComboModelPeople::refresh() ERROR:").execWith(statement, values).query());
    if (debugLevel >= 2)
        qDebug() << "void ComboModelPeople::refresh(bool)"
                 << "SQL:" << statement;
}

QString ComboModelPeople::managedPeople() const
{
    QString condition = "p.status = 1";
    // Ids 0 and 1 leave the list unrestricted. An id of 7 keeps the people assigned to
    // administrator 7 and, with restrictRequestAdmin, only those whose `request` flag is set.
    if (restrictedAid > LoginInfo::supervisorAid) {
        condition += QString(" AND p.uid IN (SELECT ap.uid FROM admins_people ap WHERE ap.aid = %1%2)")
                         .arg(restrictedAid)
                         .arg(restrictRequestAdmin ? " AND ap.request" : "");
    }
    return condition;
}

QString ComboModelPeople::personRows() const
{
    QStringList selected;
    for (const auto &column : columns)
        selected.append(QString("%1 AS `%2`").arg(column.ofPerson, column.name));
    if (withOnlyRequest)
        selected.append("(SELECT b.onlyRequest FROM branches b WHERE b.bid = p.bid) AS onlyRequest");

    // Subqueries in place of joins give each person one row without a GROUP BY, which strict servers would refuse.
    const QString group = groupsPlan ? QString("(SELECT gm.gid FROM groups_month gm WHERE gm.uid = p.uid "
                                               "AND gm.month = (SELECT monthFromTimestamp(%1)) LIMIT 1)")
                                           .arg(from)
                                     : "p.gid";
    // The LEFT JOIN keeps people without a group. With groupsPlan on, a person with no entry for
    // the month of `from` has no group in the list; p.gid is not used instead.
    QString rows = "SELECT " + selected.join(", ") + " FROM people p LEFT JOIN `groups` g ON g.gid = " + group;
    // The period includes `from` and excludes `to`; if `to` is not later, attendance is not looked
    // at. Otherwise people without attendance in the period drop out, as do those whose employment
    // ended before it. An end of NULL or 0 counts as open.
    if (to > from) {
        // For the sake of MIN(), the server leaps to each person's period. With EXISTS it walks through all their days.
        rows +=
            QString(
                " JOIN (SELECT a.uid, MIN(a.date) FROM atten a WHERE a.date >= %1 AND a.date < %2 "
                "GROUP BY a.uid) attending ON attending.uid = p.uid AND (p.end IS NULL OR p.end = 0 OR p.end >= %1)")
                .arg(from)
                .arg(to);
    }
    rows += " WHERE " + managedPeople();
    // Tests the joined group, so with groupsPlan on the filter goes by the group of the month.
    if (gid != 0)
        rows += QString(" AND g.gid = %1").arg(gid);
    if (bid != 0)
        rows += QString(" AND p.uid IN (SELECT bp.uid FROM brape bp WHERE bp.bid = %1)").arg(bid);
    // The limit acts after the filters and takes the lowest uids. The outer statement sorts only
    // these, so they need not be the first names of the alphabet.
    if (peopleLimit != 0)
        rows += QString(" ORDER BY p.uid LIMIT %1").arg(peopleLimit);
    return rows;
}

void ComboModelPeople::measurePids()
{
    // A largest number of 1234 gives 4, and 42 is then shown as [0042]. The group and branch
    // filters are left out, so the width does not change with them.
    SqlResult longest = Sql(db, Sql::silent).exec("SELECT LENGTH(MAX(p.pid)) FROM people p WHERE " + managedPeople());
    if (longest.next())
        pidLength = qint8(longest.value(0).toInt());
}

QVariant ComboModelPeople::cell(int row, int column) const
{
    // displayName() calls this from within data(), so the value must not come from data() for the
    // column Name, or the two would call each other without end.
    return storedValue(*this, row, column);
}

uint ComboModelPeople::uidAt(int row) const
{
    return cell(row, Uid).toUInt();
}

int ComboModelPeople::rowIndexByUid(uint uid) const
{
    for (int row = 0; row < rowCount(); ++row) {
        // Uid 0 finds the "all" row when it is listed.
        if (uidAt(row) == uid)
            return row;
    }
    return -1;
}

QString ComboModelPeople::displayName(int row) const
{
    const auto text = [&](Column column) { return cell(row, column).toString(); };
    return PersonLabel{cell(row, Pid).toUInt(), text(Surname), text(FirstName), text(Name)}.text(pidLength);
}

QVariant ComboModelPeople::data(const QModelIndex &item, int role) const
{
    // Only the display text is replaced; other roles still give the stored name.
    if (role == Qt::DisplayRole && item.column() == Name && item.row() < rowCount())
        return displayName(item.row());
    QVariant value = QSqlQueryModel::data(item, role);
    if (role == Qt::DisplayRole && item.column() == Access)
        return value.toBool() ? tr("áno") : tr("nie");
    if (role == Qt::ForegroundRole) {
        // NULL becomes 0, which PersonPeriods takes as an open end or as no marked period. The
        // "all" row has 0 or NULL in all four columns and so gets no colour.
        const auto stamp = [&](Column column) { return cell(item.row(), column).toUInt(); };
        return PersonPeriods{stamp(Begin), stamp(End), stamp(RsBegin), stamp(RsEnd)}.colorAt(now);
    }
    return value;
}

void ComboModelPeople::setDB(const QSqlDatabase &db, bool loadGroupsPlan)
{
    if (debugLevel >= 2)
        qDebug() << "void ComboModelPeople::setDB(const QSqlDatabase&, bool)"
                 << ":" << db.databaseName();
    this->db = db;
    // Must follow the assignment above, since the setting is read through the new database.
    if (loadGroupsPlan)
        loadUseGroupsPlan();
}

void ComboModelPeople::loadUseGroupsPlan()
{
    if (debugLevel >= 2)
        qDebug() << "void ComboModelPeople::loadUseGroupsPlan()";
    SqlResult setting = Sql(db, "ComboModelPeople::loadUseGroupsPlan() - ERROR:")
                            .exec("SELECT value FROM vars WHERE name='groupsPlanEnabled' LIMIT 1");
    // Without a row, as after a failed query, groupsPlan keeps its value.
    if (setting.next())
        groupsPlan = setting.value(0).toBool();
}

void ComboModelPeople::setUseGroupsPlan(bool use)
{
    if (debugLevel >= 2)
        qDebug() << "void ComboModelPeople::setUseGroupsPlan(bool)"
                 << ":" << use;
    // Replaces the loaded setting until loadUseGroupsPlan() next finds a row.
    groupsPlan = use;
}

void ComboModelPeople::setRestrictedAid(uint aid)
{
    if (debugLevel >= 2)
        qDebug() << "void ComboModelPeople::setRestrictedAid(const uint&)"
                 << "aid:" << aid;
    // Also narrows the people whose numbers measurePids() looks at, from the next refresh on.
    restrictedAid = aid;
}

void ComboModelPeople::setFilterBid(uint branchId, bool refreshNow)
{
    // An unchanged branch costs no query. After a call without refreshNow, repeating the id does
    // not refresh either.
    if (branchId == bid)
        return;
    bid = branchId;
    // This refresh always lists the "all" row, even if the list was last filled without it, so row
    // numbers held by a caller may no longer fit.
    if (refreshNow)
        refresh(true);
}
