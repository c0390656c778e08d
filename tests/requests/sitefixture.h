#pragma once

#include "requestfirm.h"
#include "testsite.h"

/// The firm as a site. Person 7 works in the office and person 8 at night. Administrator 2 decides for both, 3 only
/// sees them, 4 decides but may not edit, 5 is a stranger, and 0 is the login "system".
class SiteFixture
{
protected:
    static constexpr char list[] = "/tovik/requests";

    void resetFixture()
    {
        site.reset(Firm::now);
        Firm::create(db);
        db.setVar("globalEmail", "tovik@example.org");
        site.addPerson(7, {{"gid", Firm::Office}, {"email", "eva@example.org"}, {"lastCalc", at("2024-03-13")}});
        site.addPerson(8, {{"gid", Firm::Nights}, {"email", "noc@example.org"}});
        site.addPerson(9);
        site.addAdmin(2, {7, 8}, {{"mail", "boss@example.org"}});
        site.addAdmin(3, {7, 8});
        db.exec("UPDATE admins_people SET request = 0 WHERE aid = 3");
        site.addAdmin(4, {7, 8}, {{"status", 1}});
        site.addAdmin(5, {9});
        site.addAdmin(6, {}, {{"login", "system"}});
        db.exec("UPDATE admins SET aid = 0 WHERE aid = 6");
    }

    /// "e7" is employee 7 and "a2" administrator 2.
    Visitor user(const QString &who)
    {
        const uint id = who.mid(1).toUInt();
        return who.startsWith('e') ? site.employee(id) : site.admin(id);
    }

    /// Gives person 7 a protected fund of days of leave.
    void grantLeave(int days)
    {
        const uint fid = db.insert("funds", {{"iid", Firm::Leave}, {"unit", 2}, {"info", 1}, {"noNegative", 1}});
        db.insert("funds_status", {{"uid", 7}, {"fid", fid}, {"month", 202401}, {"value", days * 100}});
    }

    /// Posts the form for two days of leave of person 7, unless the fields say otherwise, and gives the page that
    /// follows.
    static Response file(Visitor &visitor, const QVariantMap &fields = {})
    {
        QVariantMap post{{"formName", "requestForm"},
                         {"rid", 0},
                         {"uid", 7},
                         {"iid", Firm::Leave},
                         {"segment", 0},
                         {"shift", "1_0"},
                         {"shiftHalf", 1},
                         {"dateFrom", "2024-03-20"},
                         {"dateTo", "2024-03-21"},
                         {"reason", "Hory"}};
        post.insert(fields);
        const QString rid = post["rid"].toString();
        const Response answer = visitor.post(list + (rid == "0" ? "/add" : '/' + rid + "/edit"), post);
        return answer.status == 302 ? visitor.get(answer.location()) : answer;
    }

    /// Posts the decision form as the visitor is shown it now, unless the fields say otherwise.
    static Response decide(Visitor &visitor, uint rid, const QString &letter, QVariantMap post = {})
    {
        const QString detail = QString("%1/%2").arg(list).arg(rid);
        const QString form = detail + '/' + letter.toLower();
        if (!post.contains("shown"))
            post["shown"] = visitor.get(form).captures("name=\"shown\" value=\"([^\"]*)\"").value(0);
        post.insert({{"formName", "requestStatForm"}, {"url", detail}, {"rid", rid}, {"status", letter}});
        return visitor.post(form, post);
    }

    TestSite site;
    TestDatabase &db = site.db;
};
