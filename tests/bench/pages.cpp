/*
 * Builds the list of pages to measure, with marks worked out from the firm's size, the employee's
 * data and the length of last month. The order and number of the pages are the same for each uid,
 * which lets callers name a page by its index.
 */
#include "pages.h"

#include "firm.h"

#include <QDate>

std::vector<Page> measuredPages(const Firm &firm, int uid)
{
    // Must stay in step with shownMonthIndex, which selects the month on the server. Only year and
    // month count: from 31 March, addMonths() gives the last day of February.
    const QDate month = QDate::currentDate().addMonths(-1);
    const int days = month.daysInMonth();
    const int people = firm.people;
    const QString surname = firm.db.value("SELECT surname FROM people WHERE uid = ?", {uid}).toString();
    const QByteArray workedDay = firm.db
                                     .value("SELECT MIN(`date`) FROM atten WHERE uid = ? AND month = ? AND lunch > 0",
                                            {uid, month.toString("yyyyMM")})
                                     .toByteArray();
    const QString row = R"(<tr id="\d+")";
    constexpr int entrancesAndRecords = 4 + 3;

    // The shares add up to 200, so the overview makes up 120 of 200 requests.
    return {
        {"overview",
         Page::Employee,
         "/tovik/attendance/read",
         {{row, days}, {"<td colspan[^>]*>[^<]*" + surname, 1}, {"id=\"funds-info\"", 1}},
         120},
        {"day detail", Page::Employee, "/tovik/attendance/detail/" + workedDay, {{row, 1 + entrancesAndRecords}}, 66},
        {"PDF card", Page::Employee, "/tovik/attendance/pdf", {{surname, 1}, {R"((?m)^\d+\. )", days}}, 1},
        {"present people", Page::Supervisor, "/tovik", {{R"(<td class="thead alRight">\d+<)", people}}, 6},
        {"request list", Page::Supervisor, "/tovik/requests", {{row, people}, {R"(<option[^>]*>\[\d+\])", people}}, 6},
        {"plan grid", Page::Supervisor, "/tovik/plan", {{row, people}, {R"(<td id="\d+")", people * days}}, 1},
    };
}
