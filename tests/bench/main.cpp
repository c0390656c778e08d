/*
 * Fills a firm of each requested size, puts one or more servers on it, measures the pages on all
 * of them and prints tables, a memory series and the final peaks. measure() drives it: startRuns()
 * creates the sites, measurePages() appends one entry per page to three parallel vectors in each
 * Run, and the print functions read these by the same page index. The traffic comes after the page
 * measurements and goes to the first run's site alone. A failure travels as a std::runtime_error
 * up to main(), which turns it into the exit code.
 */
#include "site.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

namespace {

constexpr int trafficRequests = 50000;
constexpr int trafficSteps = 5;
constexpr double kilobyte = 1024;

/// A firm's figures on one server, page by page.
struct Run
{
    int people = 0;
    QString server; ///< empty for this tree's
    std::unique_ptr<Site> site;
    std::vector<Cost> costs;
    std::vector<double> throughputs;
    std::vector<double> memories; ///< after each page's throughput
};

/// The growth is that against the first run, if this is another.
void printPages(const Run &run, const Run &first)
{
    // Compares addresses, not values, so both arguments must refer to elements of the same vector.
    // A copy of the first run would get a growth column.
    const bool grows = &run != &first;
    std::printf("\n== %d people, %d workers, %d logins%s%s ==\n\n", run.people, Site::workers, Site::logins,
                run.server.isEmpty() ? "" : ", ", qPrintable(run.server));
    std::printf("%-16s %9s %9s %6s %11s %9s %9s %9s %8s %7s %7s %7s\n", "page", "ms", "bare ms", "ratio", "statements",
                "kB", "gzip ms", "gzip kB", "peak MB", "pages/s", "MB", grows ? "growth" : "");
    for (size_t page = 0; page < run.costs.size(); ++page) {
        const Cost &cost = run.costs[page];
        std::printf("%-16s %9.2f %9.2f %6.2f %11d %9.1f %9.2f %9.1f %8.1f %7.0f %7.0f", run.site->pages()[page].name,
                    cost.page, cost.bare, cost.page / cost.bare, cost.statements, double(cost.bytes) / kilobyte,
                    cost.compressedPage, double(cost.compressedBytes) / kilobyte, cost.peak, run.throughputs[page],
                    run.memories[page]);
        // With 12 ms here and 8 ms in the first run, this prints 1.50x.
        if (grows)
            std::printf(" %6.2fx", cost.page / first.costs[page].page);
        std::printf("\n");
    }
}

void printTraffic(const Site &site)
{
    std::printf("\n%9s %7s\n%9d %7.1f\n", "requests", "MB", 0, site.memory());
    // 50000 requests in 5 steps make 10000 a step. The total must stay divisible by the number of
    // steps, or the loop ends short of it.
    constexpr int step = trafficRequests / trafficSteps;
    for (int served = step; served <= trafficRequests; served += step) {
        site.serveTraffic(step);
        std::printf("%9d %7.1f\n", served, site.memory());
    }
}

/// Page by page, the firms take turns, so that a change in the machine's load falls on all of them alike.
void measurePages(std::vector<Run> &runs)
{
    // Site::costs() answers in the order of this list, so index i means the same server in sites,
    // costs and runs.
    std::vector<const Site *> sites;
    for (const Run &run : runs)
        sites.push_back(run.site.get());
    for (size_t page = 0; page < sites.front()->pages().size(); ++page) {
        const std::vector<Cost> costs = Site::costs(sites, page);
        for (size_t i = 0; i < runs.size(); ++i) {
            runs[i].costs.push_back(costs[i]);
            runs[i].throughputs.push_back(sites[i]->pagesPerSecond(page));
            runs[i].memories.push_back(sites[i]->memory());
        }
    }
}

/// The runs of each server, this tree's first.
std::vector<std::vector<Run>> startRuns(const QStringList &sizes, const QStringList &others)
{
    // Index 0 holds the runs of this tree's server, and index 1 + n those of others[n].
    std::vector<std::vector<Run>> servers(size_t(1 + others.size()));
    for (const QString &people : sizes) {
        std::printf("Filling the firm of %s people\n", qPrintable(people));
        // Filled once per size and shared by the sites of that size, so the servers are compared
        // on the same data.
        const auto firm = std::make_shared<const Firm>(people.toInt());
        servers[0].push_back({people.toInt(), {}, std::make_unique<Site>(firm), {}, {}, {}});
        for (int other = 0; other < others.size(); ++other) {
            const QString &program = others[other];
            servers[size_t(1 + other)].push_back(
                {people.toInt(), program, std::make_unique<Site>(firm, program), {}, {}, {}});
        }
    }
    return servers;
}

/// Takes the sizes of the firms, and with "--against PROGRAM" another built server that takes turns with this tree's
/// on the same firms.
void measure(const QStringList &arguments)
{
    QStringList sizes;
    QStringList others;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--against" && i + 1 < arguments.size())
            others += arguments[++i];
        else
            sizes += arguments[i];
    }
    if (sizes.isEmpty())
        throw std::runtime_error("Give the sizes of the firms, such as 500 2000");
    std::vector<std::vector<Run>> servers = startRuns(sizes, others);
    // The runs end up server by server: with the sizes 500 and 2000 and one other program, the
    // order is own 500, own 2000, other 500, other 2000. They are moved because a Run owns its
    // site through a unique_ptr and cannot be copied.
    std::vector<Run> runs;
    for (std::vector<Run> &server : servers)
        std::move(server.begin(), server.end(), std::back_inserter(runs));
    measurePages(runs);
    for (const Run &run : runs) {
        // The search finds at least the run itself, so the result can be dereferenced. Growth is
        // thus measured against the first size given for the same server, not against the
        // smallest.
        const auto first =
            std::find_if(runs.begin(), runs.end(), [&run](const Run &other) { return other.server == run.server; });
        printPages(run, *first);
    }
    printTraffic(*runs.front().site);
    std::printf("\n");
    for (const Run &run : runs) {
        std::printf("peak memory with %d people%s%s: %.0f MB\n", run.people, run.server.isEmpty() ? "" : ", ",
                    qPrintable(run.server), run.site->peakMemory());
        // Comes after the tables, so a complaint fails the bench without hiding its figures.
        if (const QStringList complaints = run.site->complaints(); !complaints.isEmpty())
            throw std::runtime_error("The server logged: " + complaints.first().toStdString());
    }
}

} // namespace

/// Takes the sizes of the firms to measure. Run it through scripts/bench.
int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    // Ends each line's wait in the buffer, so that progress shows at once even when the output
    // goes to a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        measure(QCoreApplication::arguments().mid(1));
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
