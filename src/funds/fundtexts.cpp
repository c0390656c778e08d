/*
 * Words the fund balances of one person as coloured HTML, keyed by interruption type, from a model
 * filled for December of the current year.
 */
#include "webworker.h"

#include "clock.h"
#include "fundsstatusmodel.h"
#include "fundtime.h"

#include <QColor>

QHash<uint, Markup> WebWorker::loadFundStatuses(uint personUid) const
{
    trace(2, "WebWorker::loadFundStatuses(uid: %u) ", personUid);
    if (personUid == 0)
        return {};

    FundsStatusModel model;
    model.uid = personUid;
    model.month = FundTime::monthOf(Clock::today().year(), FundTime::December);
    model.setDB(database);
    model.refresh();

    QHash<uint, Markup> texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        QColor color;
        uint iid = 0;
        const QString text = model.getStatusText(&color, row, &iid);
        // A fund hidden from forms leaves iid at 0, so its empty text must not reach the hash.
        if (!text.isEmpty())
            texts.insert(iid, fillHtml(R"(<span style="color: %1;">%2</span>)", color.name(), text));
    }
    return texts;
}
