/*
 * Builds the catering page for the person in view and takes in its posted forms. routeCatering()
 * handles a posted form first and renders afterwards, so the page shows the orders as they stand
 * after the change. The shown day is an offset from today, kept in cateringDayOffset and capped by
 * lastCateringDayOffset() before a date is computed from it. htmlCateringPage() loads one menu for
 * each branch and uses the same menus for the order form and for the dialogs that its info buttons
 * open.
 */
#include "catering.h"
#include "clock.h"
#include "httprequest.h"
#include "menuview.h"
#include "sql.h"
#include "tovik.h"
#include "tovikdbsettings.h"
#include "webworker.h"

#include <QFile>
#include <QLocale>

#include <limits>

namespace {

/// The text of a file of resources/files that belongs inside the page.
Markup inlineFile(const QString &name)
{
    QFile file(":/files/" + name);
    file.open(QIODevice::ReadOnly);
    return Markup(QString::fromUtf8(file.readAll()));
}

// On the last day the link forward only gets another class and still points to the next offset, so
// the page has to cap the offset itself. The link back has no limit.
Markup htmlDayNavigation(const QString &urlPrefix, qint64 offset, bool isLastDay)
{
    return fillHtml(R"(<div class="row filter day-navigation">
<div class="col-xs-6 col-sm-4"><a class="btn btn-info" href="%1/tovik/catering/%2">&larr; %3</a></div>
<div class="col-xs-12 col-sm-4 text-center"><span class="title bold">%4</span></div>
<div class="col-xs-6 col-sm-4"><a class="btn btn-info pull-right%5" href="%1/tovik/catering/%6">%7 &rarr;</a></div>
</div>
)",
                    urlPrefix, offset - 1, WebWorker::tr("Predchádzajúci deň"),
                    QLocale::system().toString(Clock::today().addDays(offset), "dddd dd. MM. yyyy"),
                    isLastDay ? " disabled-link" : "", offset + 1, WebWorker::tr("Nasledujúci deň"));
}

/// Orders that exist are deleted as a whole before others are placed. Without items there is nothing to post.
Markup htmlOrderForm(const QVector<BranchMenu> &menus, int orderLimit, const Markup &personField)
{
    Markup cards;
    bool hasItems = false;
    bool hasOrders = false;
    // One item with pieces turns the whole form into a deletion: quantities 0, 2, 0 give the
    // action "delete", while 0, 0, 0 give "save".
    for (const BranchMenu &menu : menus) {
        cards += htmlBranchCard(menu);
        for (const MenuRecord &record : menu.records) {
            hasItems = true;
            hasOrders |= record[MenuField::Quantity].toInt() > 0;
        }
    }
    Markup content = fillHtml(R"(<div id="accordionCateringCenter">
%1</div>
<div class="clearfix">%2<button type="submit" id="cateringOrderSubmit" name="apply" class="btn btn-primary pull-right">%3</button></div>
)",
                              cards, htmlHiddenField("action", hasOrders ? "delete" : "save"),
                              hasOrders ? WebWorker::tr("Zmazať objednávku") : WebWorker::tr("Potvrdiť zmeny"));
    if (!hasItems)
        return content;
    return fillHtml(R"(<form id="cateringOrderForm" name="orderForm" method="post">
%1<input type="hidden" name="orderLimit" id="orderLimit" value="%2">
%3%4</form>
)",
                    htmlHiddenField("formName", "orderForm"), orderLimit, personField, content);
}

} // namespace

DirectAnswer WebWorker::routeCatering(HttpRequest &request)
{
    if (request.field("formName") == "orderForm")
        processOrderForm(request.postData);
    else if (request.field("formName") == "selectForm")
        processSelectForm(request.postData);
    // For /tovik/catering/3 the third part is 3, three days ahead. Text that is no number becomes
    // 0, which is today. Without a third part the offset keeps the value it already has.
    if (request.pathParts.size() > 2)
        cateringDayOffset = request.part(2).toInt();

    const QDate shownDay = Clock::today().addDays(qMin(cateringDayOffset, lastCateringDayOffset()));
    setPageData(PagePart::Title, tr("Strava"));
    setPageData(
        PagePart::Description,
        tr("Objednávanie stravy: %1 - %2").arg(getPersonFullName(personMap), shownDay.toString("dd. MM. yyyy")));
    setPageData(PagePart::Body, htmlCateringPage(cateringDayOffset));
    addScriptFile("plan.js");
    return std::nullopt;
}

/// How many days ahead the page may go.
int WebWorker::lastCateringDayOffset() const
{
    // Bounding the weeks keeps the product within int: 2147483647 / 7 is 306783378, and 7 times
    // that is 2147483646. A setting of 2 gives 14 days.
    constexpr int mostWeeks = std::numeric_limits<int>::max() / TOVIK::daysPerWeek;
    return TOVIK::daysPerWeek * qBound(-mostWeeks, settings->variableGet("cat_shownWeeks").toInt(), mostWeeks);
}

Markup WebWorker::htmlCateringPage(int dayOffset)
{
    const int lastOffset = lastCateringDayOffset();
    // With two weeks shown, a request for day 20 becomes 14, which equals lastOffset and so marks
    // the link forward as disabled.
    const int offset = qMin(dayOffset, lastOffset);
    const QDate day = Clock::today().addDays(offset);
    dbLoadOrderLimit();

    // Stands before the menu queries because their results cannot tell a failure from an empty
    // day: both come back as lists without entries.
    const SqlWatch watch;
    QVector<QPair<uint, QString>> branches = dbGetUserBranches(uid, day);
    // No branch and no common menu still gives one card, so that the page shows the notice of
    // htmlSegments() instead of an empty accordion.
    if (branches.isEmpty())
        branches.append({0, tr("bez strediska")});
    QVector<BranchMenu> menus;
    for (const auto &[bid, name] : branches)
        menus.append({bid, name, dbGetDayMenu(day, bid, uid)});
    if (watch.sawFailure())
        return htmlDatabaseFailure(); // a menu without its orders would offer to order again

    appendPageDataStr(PagePart::Head,
                      fillHtml("<script defer src=\"/tovik/files/catering.js\"></script>\n<style>\n%1</style>\n",
                               inlineFile("catering.css")));
    appendPageDataStr(PagePart::Scripts, fillHtml("<script>\n%1</script>\n", inlineFile("catering_accordion.js")));

    // The order names its person, since another tab may have changed the cookie by the time it is sent.
    const Markup personField = loginData.isAdmin ? htmlHiddenField("personUid", uid) : Markup();
    return (loginData.isAdmin ? htmlCateringSelectForm(offset) : Markup())
           + htmlDayNavigation(urlPrefix, offset, offset == lastOffset) + htmlOrderForm(menus, orderLimit, personField)
           + htmlItemModals(menus);
}

Markup WebWorker::htmlItemModals(const QVector<BranchMenu> &menus) const
{
    const Markup closeButton =
        fillHtml(R"(<button type="button" class="btn btn-default" data-dismiss="modal">%1</button>)", tr("Zavrieť"));
    Markup modals;
    for (const BranchMenu &menu : menus) {
        for (const MenuRecord &record : menu.records) {
            modals += htmlModal(itemModalId(record), fillHtml("<b>%1</b>", record[MenuField::FoodName].toString()),
                                htmlItemDetails(record), closeButton);
        }
    }
    return modals;
}

Markup WebWorker::makeInfoButton(int orderableId) const
{
    return htmlInfoButton('x' + QString::number(orderableId));
}
