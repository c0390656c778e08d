#include "fundcheck.h"

#include "dbhelper.h"
#include "fundsrepository.h"
#include "fundtime.h"
#include "tovik.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

/// Each person's absences as the repository takes them: the earliest first.
std::map<uint, QVariantList> itemsByPerson(uint iid, QVector<FundAbsence> absences)
{
    std::stable_sort(absences.begin(), absences.end(), [](const FundAbsence &a, const FundAbsence &b) {
        return TOVIK::dateFromTs(a.from) < TOVIK::dateFromTs(b.from);
    });
    std::map<uint, QVariantList> items;
    for (const FundAbsence &absence : qAsConst(absences)) {
        items[absence.uid].append(QVariantMap{{"uid", absence.uid},
                                              {"iid", iid},
                                              {"from", absence.from},
                                              {"duration", boundedAmount(absence.duration)},
                                              {"fond", boundedAmount(absence.fond)}});
    }
    return items;
}

} // namespace

FundAbsence FundAbsence::fromMap(const QVariantMap &record)
{
    return {record["uid"].toUInt(), record["from"].toUInt(), record["duration"].toUInt(), record["fond"].toUInt()};
}

bool isFundProtected(const QSqlDatabase &db, uint iid)
{
    DBHelper::database = db;
    return DBHelper::getNoNegaive4Inter(iid);
}

FundCheck checkNegativeFund(const QSqlDatabase &db, uint iid, QVector<FundAbsence> absences, qint64 end,
                            uchar debugLevel)
{
    FundCheck check;
    if (!isFundProtected(db, iid))
        return check;
    if (absences.isEmpty()) {
        check.outcome = FundCheck::NoAbsences;
        return check;
    }

    // Declared first, so that the repository has let go of the clone by the time it is closed and removed.
    const auto removeClone = qScopeGuard([&db] { QSqlDatabase::removeDatabase(FundsRepository::cloneName(db)); });
    FundsRepository repository(false);
    repository.setDebugLevel(debugLevel);
    repository.setDatabase(db, true);
    repository.init();

    const uint december = FundTime::monthOf(TOVIK::dateFromTs(end).year(), FundTime::December);
    for (const auto &[uid, items] : itemsByPerson(iid, std::move(absences))) {
        int balance = 0;
        if (!repository.getFundStatus4AttenData(items, december, balance)) {
            check.outcome = FundCheck::Failed;
            ++check.refusedPeople;
            continue;
        }
        check.balances.emplace(uid, balance);
        if (balance < 0) {
            check.outcome = std::max(check.outcome, FundCheck::Negative);
            ++check.refusedPeople;
        }
    }
    return check;
}
