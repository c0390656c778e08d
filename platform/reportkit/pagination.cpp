/*
 * Lays the bands of a report out on pages. paginate() fills each band into a block and hands the
 * blocks in print order to a PageFlow, which tracks the next free height on the last page and
 * opens another when a block does not fit. Item positions are relative to their block until
 * place() turns them into page positions.
 */
#include "pagination.h"

namespace ReportKit {
namespace {

constexpr int noRecord = -1;

/// Stacks blocks between the header and the footer of as many pages as they take.
class PageFlow
{
public:
    PageFlow(const Report &report, Block header, Block footer)
        : report(report)
        , header(std::move(header))
        , footer(std::move(footer))
        , bodyTop(report.margins.top() + this->header.height)
        , bodyBottom(report.pageSize.height() - report.margins.bottom() - this->footer.height)
    {
        startPage();
    }

    /// Starts a new page, and says so, when that height no longer fits this one but does fit an empty one.
    bool keepTogether(double height)
    {
        // With a body from 100 to 700 and y at 500, a height of 250 breaks, but 650 does not, as
        // it would not fit an empty page either; add() then splits it.
        const bool breaks = y + height > bodyBottom && bodyTop + height <= bodyBottom;
        if (breaks)
            startPage();
        return breaks;
    }

    void add(Block block)
    {
        // A page whose body is still empty is not left, since a new one would offer no more room.
        if (y + block.height > bodyBottom && y > bodyTop)
            startPage();
        // takeTop() removes at least one item each time, even one that is higher than the room, so
        // the loop ends.
        while (y + block.height > bodyBottom && !block.items.isEmpty()) {
            place(block.takeTop(bodyBottom - y), y);
            startPage();
        }
        place(block, y);
        y += block.height;
    }

    QVector<Page> pages;

private:
    void startPage()
    {
        pages.append({report.pageSize, {}});
        place(header, report.margins.top());
        // The body ends where the footer begins, so the footer's lower edge meets the bottom
        // margin.
        place(footer, bodyBottom);
        y = bodyTop;
    }

    void place(const Block &block, double top)
    {
        // Works on a copy, because the header and footer blocks are placed again on each page.
        for (Item item : block.items) {
            item.rect.translate(report.margins.left(), top);
            pages.last().items.append(item);
        }
    }

    const Report &report;
    // The header and footer must stay declared before bodyTop and bodyBottom, which are
    // initialised from their heights.
    const Block header;
    const Block footer;
    const double bodyTop;
    const double bodyBottom;
    double y = 0;
};

} // namespace

// The items in the pages point to fields and styles of the report, so it must outlive the result.
QVector<Page> paginate(const Report &report, int recordCount, const RecordValues &values)
{
    const auto blockOf = [&values](const Band &band, int record = noRecord) {
        return Block::fromBand(band, [&](const QString &name) { return values(record, name); });
    };

    PageFlow flow(report, blockOf(report.pageHeader), blockOf(report.pageFooter));
    const Block headings = blockOf(report.masterHeader);
    flow.add(headings);
    for (int record = 0; record < recordCount; ++record) {
        const Block row = blockOf(report.masterData, record);
        // The headings are repeated only after a break made here; pages that add() starts by
        // itself do not get them.
        if (flow.keepTogether(row.height))
            flow.add(headings);
        flow.add(row);
    }

    const Block totals = blockOf(report.masterFooter);
    const Block summary = blockOf(report.summary);
    // Moves totals and summary to a new page together, if they fit one; otherwise add() places
    // each by itself.
    flow.keepTogether(totals.height + summary.height);
    flow.add(totals);
    flow.add(summary);
    return flow.pages;
}

} // namespace ReportKit
