#pragma once

#include "days.h"
#include "testsite.h"

#include <QtTest>

/// A firm in which something can be recorded, on Wednesday 13 March 2024. Person 7 has the calculated, open days 11 to
/// 13 March, belongs to administrator 2, and may use the web terminal.
class RecordingSite : public TestSite
{
public:
    enum : uint { Person = 7, Colleague = 8, Editor = 2, Terminal = 5 };
    enum Inter : uint { Work = 1, Doctor = 2, Leave = 3 };

    void reset()
    {
        TestSite::reset("2024-03-13 10:00");
        db.insert("groups", {{"gid", 1}, {"shifts", 2}});
        addShift(1, hm(8), hm(16, 30));
        addShift(2, hm(22), hm(6));
        for (const uint uid : {Person, Colleague})
            addPerson(uid, {{"gid", 1}, {"lastCalc", at("2024-03-13")}});
        addAdmin(Editor, {Person});
        for (const char *date : {"2024-03-11", "2024-03-12", "2024-03-13"})
            insertDay(db, Person, date);

        db.insert("inters", {{"iid", Work}, {"shortcut", "P"}, {"name", "Práca"}, {"weight", 2}});
        db.insert("inters", {{"iid", Doctor}, {"shortcut", "L"}, {"name", "Lekár <b>"}, {"weight", 1}});
        db.insert("inters", {{"iid", Leave}, {"shortcut", "D"}, {"name", "Dovolenka"}, {"request", 0x21}});
        db.insert("term", {{"tid", Terminal}, {"mac", "T:O:V:I:K:W:E:B"}});
        db.insert("people_term", {{"tid", Terminal}, {"uid", Person}});
        for (const uint iid : {Work, Doctor})
            db.insert("inters_term", {{"tid", Terminal}, {"iid", iid}});
    }

    void addShift(int number, int entry, int leave, const QVariantMap &columns = {})
    {
        QVariantMap row{{"gid", 1}, {"shift", number}, {"fond", hm(8)}, {"fixed_entry", entry}, {"fixed_leave", leave}};
        row.insert(columns);
        db.insert("shifts", row);
    }

    uint addEntrance(const QString &time, const QVariantMap &columns = {})
    {
        QVariantMap row{{"uid", Person}, {"iid", Work}, {"type", 1}, {"date", at(time)}, {"tid", Terminal}};
        row.insert(columns);
        return db.insert("inters_data", row);
    }

    uint addRecord(const QString &time, const QVariantMap &columns = {})
    {
        QVariantMap row{{"uid", Person}, {"iid", Work}, {"from", at(time)}, {"duration", hm(2)}};
        row.insert(columns);
        return db.insert("atten_data", row);
    }

    void lock(const QString &date) { db.exec("UPDATE atten SET `lock` = 1 WHERE `date` = ?", {at(date)}); }

    static QString detailPath(const QString &date) { return "/tovik/attendance/detail/" + QString::number(at(date)); }

    /// Posts a form of 12 March to a page below that day's detail. The fields add to the hidden ones or replace them.
    static Response post(Visitor visitor, const QString &page, const char *formName, const QVariantMap &fields)
    {
        const QString detail = detailPath("2024-03-12");
        QVariantMap all{{"formName", formName}, {"url", detail}, {"day", at("2024-03-12")}, {"uid", Person}};
        all.insert(fields);
        return visitor.post(detail + page, all);
    }

    /// The days of March that wait for the attendance calculation.
    QString markedDays() const { return db.rows("SELECT dom FROM atten WHERE ok = -1 ORDER BY `date`").join(' '); }

    /// Everything that recording writes.
    QStringList snapshot() const
    {
        QStringList rows;
        for (const char *table : {"inters_data", "atten_data", "atten", "plan", "people"})
            rows += db.rows(QString("SELECT * FROM ") + table);
        return rows;
    }
};
