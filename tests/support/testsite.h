#pragma once

#include "dbmanager.h"
#include "testdatabase.h"
#include "testtime.h"
#include "visitor.h"
#include "webworker.h"

/// A worker on a database of its own, for tests that go through buildResponse().
///
///     void init() { site.reset("2024-03-13 10:00"); site.addPerson(7); }
///     QCOMPARE(site.employee(7).get("/tovik/plan").errorBox(), 403);
class TestSite
{
public:
    static constexpr char password[] = "secret";

    TestSite();
    ~TestSite();

    /// Empties the database, fixes the clock and starts a new worker. The supervisor, aid 1, is there from the start.
    void reset(const QString &now);

    /// An active employee with the personal number 1000 + uid, named "Eva Nagy<uid>", unless the columns say otherwise.
    void addPerson(uint uid, const QVariantMap &columns = {});
    /// An administrator "admin<aid>" who may see and edit attendance, and who decides the requests of his people.
    void addAdmin(uint aid, const QList<uint> &people, const QVariantMap &columns = {});

    Visitor visitor();
    /// Logged in, with Slovak pages: the texts are those of the sources. A login lasts ten hours on the clock.
    Visitor employee(uint uid);
    Visitor admin(uint aid);
    Visitor supervisor() { return admin(1); }

    /// The signals recordCreated since the last call, such as "atten_data 12 2" for table, id and flags.
    QStringList takeAnnouncements() { return std::exchange(announcements, {}); }

    TestDatabase db;
    DBManager manager;
    std::unique_ptr<WebWorker> worker;

private:
    Visitor loggedIn(const QVariant &login);

    QStringList announcements;
};
