#include "combomodelbranches.h"
#include "combomodelpeople.h"
#include "webworker.h"

namespace {

/// The login's own branches, after the row of none.
void loadBranches(ComboModelBranches &branches, const QSqlDatabase &db, const LoginData &login)
{
    branches.setDB(db);
    branches.setFilterLoginData(login);
    branches.refresh();
}

} // namespace

/// The administrator's choice of a branch and a person. A new branch brings its first person into view.
bool WebWorker::processSelectForm(const QVariantMap &post)
{
    if (!loginData.isAdmin)
        return true;

    if (const uint chosen = post.value("personUid").toUInt(); chosen != 0 && checkCurAdminUid(chosen, false))
        uid = chosen;
    if (const uint chosen = post.value("branchId").toUInt(); chosen != branchId && mayChooseBranch(chosen)) {
        chooseBranch(chosen);
        uid = peopleModel->uidAt(0);
    }
    setCookie("personUid", uid);
    loadPersonInView();
    return true;
}

/// Only a branch that the select offers.
bool WebWorker::mayChooseBranch(uint bid) const
{
    ComboModelBranches branches;
    loadBranches(branches, database, loginData);
    return bid == 0 || branches.indexByBranchID(bid) >= 0;
}

void WebWorker::chooseBranch(uint bid)
{
    branchId = bid;
    peopleModel->setFilterBid(bid, false);
    peopleModel->refresh(false);
}

Markup WebWorker::htmlCateringSelectForm(int dayOffset)
{
    ComboModelBranches branches;
    loadBranches(branches, database, loginData);
    // Without branches there would be no way to lift the filter.
    if (branches.rowCount() == 1 && branchId != 0)
        chooseBranch(0);

    return fillHtml(R"(<div class="row filter">
<form id="selectForm" name="month" method="post" action="%1/tovik/catering/%2">
<input type="hidden" name="formName" value="selectForm">
<div class="col-sm-6"><select class="form-control" name="branchId" id="branchSel" title="%3">
%4</select></div>
<div class="col-sm-6"><select class="form-control" name="personUid" id="personSel" title="%5">
%6</select></div>
</form></div>
)",
                    urlPrefix, dayOffset, tr("Stredisko"), htmlOptions(branches, "bid", branchId), tr("Zamestnanec"),
                    htmlOptions(*peopleModel, "uid", uid));
}
