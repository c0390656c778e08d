#include "testsite.h"

#include "connection.h"

namespace {

QVariantMap merged(QVariantMap defaults, const QVariantMap &columns)
{
    defaults.insert(columns);
    return defaults;
}

} // namespace

TestSite::TestSite()
{
    manager.setTovikDB(db.connection());
}

TestSite::~TestSite()
{
    Clock::release();
}

void TestSite::reset(const QString &now)
{
    worker.reset();
    Clock::fix(moment(now));
    db.connection().close(); // a connection takes its time from the clock when it is opened
    openConnection(db.connection());
    db.clear();
    WebWorker::invalidLogins.clear();
    announcements.clear();
    addAdmin(1, {});

    worker = std::make_unique<WebWorker>();
    worker->setDatabaseManager(&manager);
    QObject::connect(worker.get(), &WebWorker::recordCreated,
                     [this](const QString &table, uint id, const QString &, uchar flags) {
                         announcements.append(QString("%1 %2 %3").arg(table).arg(id).arg(flags));
                     });
}

void TestSite::addPerson(uint uid, const QVariantMap &columns)
{
    db.insert("people", merged({{"uid", uid},
                                {"pid", 1000 + uid},
                                {"name", "Eva"},
                                {"surname", QString("Nagy%1").arg(uid)},
                                {"status", 1},
                                {"lng", "SK"},
                                {"authstr", db.value("SELECT PASSWORD(?)", {password})}},
                               columns));
}

void TestSite::addAdmin(uint aid, const QList<uint> &people, const QVariantMap &columns)
{
    db.insert("admins", merged({{"aid", aid},
                                {"login", QString("admin%1").arg(aid)},
                                {"status", 2},
                                {"perms", PermPresentPeople | PermAttendance},
                                {"lng", "SK"},
                                {"pass", db.value("SELECT PASSWORD(?)", {password})}},
                               columns));
    for (const uint uid : people)
        db.insert("admins_people", {{"aid", aid}, {"uid", uid}, {"request", 1}});
}

Visitor TestSite::visitor()
{
    return Visitor([this](const auto &...request) { return worker->buildResponse(request...); });
}

Visitor TestSite::employee(uint uid)
{
    return loggedIn(db.value("SELECT pid FROM people WHERE uid = ?", {uid}));
}

Visitor TestSite::admin(uint aid)
{
    return loggedIn(db.value("SELECT login FROM admins WHERE aid = ?", {aid}));
}

Visitor TestSite::loggedIn(const QVariant &login)
{
    Visitor user = visitor();
    if (user.logIn(login, password).status != 302)
        qFatal("\"%s\" cannot log in", qPrintable(login.toString()));
    return user;
}
