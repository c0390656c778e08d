/*
 * Sets up a fixed clock, a refilled database and a new repository for request tests. A test calls
 * resetFixture before close, because the repository pointer is null until then.
 */
#pragma once

#include "requestfirm.h"
#include "requestsrepository.h"

#include <memory>

/// A repository on the firm, with person 7 and an acting administrator 2 who decides her requests.
class RepositoryFixture
{
protected:
    void resetFixture()
    {
        // Clearing comes before Firm::create, which inserts fixed ids. The ids 2 and 7 below must
        // match those in curAdmin.
        Clock::fix(moment(Firm::now));
        db.clear();
        Firm::create(db);
        db.insert("people", {{"uid", 7},
                             {"gid", Firm::Office},
                             {"name", "Eva"},
                             {"surname", "Nagy"},
                             {"email", "eva@example.org"},
                             {"lastCalc", at("2024-03-13")}});
        db.insert("admins", {{"aid", 2}, {"login", "boss"}, {"mail", "boss@example.org"}});
        db.insert("admins_people", {{"aid", 2}, {"uid", 7}, {"request", 1}});

        repository = std::make_unique<RequestsRepository>();
        repository->setDB(db.connection());
        repository->setGlobalEmail("tovik@example.org");
        repository->curAdmin = {2, "boss", "Ján Šéf", "boss@example.org", 2, 0, "7", {7}};
    }

    /// Gives "done", or else the reason.
    QString close(uint rid, QChar act, bool asAdmin = true)
    {
        // The reason is read only after closeRequest has returned false, so it is already filled
        // in by then.
        QString reason;
        return repository->closeRequest(rid, asAdmin ? 2 : 0, act, "Áno", asAdmin, false, {}, &reason) ? "done"
                                                                                                       : reason;
    }

    // Declared before the repository, so it is destroyed after it and outlives the user of its
    // connection.
    TestDatabase db;
    std::unique_ptr<RequestsRepository> repository;
};
