#pragma once

#include "hostiletexts.h"
#include "testsite.h"
#include "visits.h"

#include <QRandomGenerator>

/// The demo company with hostile texts and all settings switched on, on Wednesday 13 March 2024.
class DemoSite : public TestSite
{
public:
    enum : uint { Employee = 1, People = 25 };
    /// The manager has the people of the plant; the reader has the first ten, and decides for five of them.
    enum Admin : uint { Supervisor = 1, Manager = 2, Reader = 3 };

    DemoSite()
    {
        reset("2024-03-13 10:00");
        db.clear();
        db.loadDemo();
        addAdmin(Reader, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{"status", 1}});
        db.exec("UPDATE admins_people SET request = uid <= 5 WHERE aid = ?", {Reader});
        db.exec("UPDATE inters_data SET tid = 3 WHERE id % 3 = 0");
        db.load(HostileText::script);
        resetPasswords();

        for (const char *name :
             {"advancedOvertime", "wta", "acardViewWta", "GUI.showReadiness", "groupsPlanEnabled", "webPastRequest"})
            db.setVar(name, 1);
        db.exec("SET @thisMonth = ?", {at("2024-03-01")});
        worker->setEnabledModules({"ICal"});
    }

    void resetPasswords() const
    {
        db.exec("UPDATE people SET authstr = PASSWORD(?)", {password});
        db.exec("UPDATE admins SET pass = PASSWORD(?)", {password});
        WebWorker::invalidLogins.clear();
    }

    /// The visit with the ids and days of a person in place of its placeholders; with 0 where he has no such row.
    Visit fill(const Visit &visit, uint uid)
    {
        db.exec("SET @uid = ?", {uid});
        QMap<QString, QString> chosen;
        Visit filled{fillText(visit.path, chosen), {}, visit.writes};
        for (auto field = visit.fields.begin(); field != visit.fields.end(); ++field)
            filled.fields.insert(fillText(field.key(), chosen), fillText(field->toString(), chosen));
        return filled;
    }

    static Response send(Visitor &user, const Visit &visit)
    {
        return visit.fields.isEmpty() ? user.get(visit.path) : user.post(visit.path, visit.fields);
    }

    QRandomGenerator random{1};

private:
    QString fillText(QString text, QMap<QString, QString> &chosen)
    {
        for (auto statement = placeholders.begin(); statement != placeholders.end(); ++statement) {
            const QString placeholder = '{' + statement.key() + '}';
            if (!text.contains(placeholder))
                continue;
            if (!chosen.contains(placeholder)) {
                const QStringList values = db.rows(*statement + " ORDER BY 1");
                chosen[placeholder] = values.isEmpty() ? "0" : values[random.bounded(values.size())];
                db.exec(QString("SET @%1 = ?").arg(statement.key()), {chosen[placeholder]});
            }
            text.replace(placeholder, chosen[placeholder]);
        }
        return text;
    }
};
