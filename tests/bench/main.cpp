#include "site.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

constexpr int trafficRequests = 50000;
constexpr int trafficSteps = 5;
constexpr double kilobyte = 1024;

/// A firm's figures, page by page.
struct Run
{
    int people = 0;
    std::unique_ptr<Site> site;
    std::vector<Cost> costs;
    std::vector<double> throughputs;
    std::vector<double> memories; ///< after each page's throughput
};

/// The growth is that against the first run, if this is another.
void printPages(const Run &run, const Run &first)
{
    const bool grows = &run != &first;
    std::printf("\n== %d people, %d workers, %d logins ==\n\n", run.people, Site::workers, Site::logins);
    std::printf("%-16s %9s %9s %6s %11s %9s %9s %9s %8s %7s %7s %7s\n", "page", "ms", "bare ms", "ratio", "statements",
                "kB", "gzip ms", "gzip kB", "peak MB", "pages/s", "MB", grows ? "growth" : "");
    for (size_t page = 0; page < run.costs.size(); ++page) {
        const Cost &cost = run.costs[page];
        std::printf("%-16s %9.2f %9.2f %6.2f %11d %9.1f %9.2f %9.1f %8.1f %7.0f %7.0f", run.site->pages()[page].name,
                    cost.page, cost.bare, cost.page / cost.bare, cost.statements, double(cost.bytes) / kilobyte,
                    cost.compressedPage, double(cost.compressedBytes) / kilobyte, cost.peak, run.throughputs[page],
                    run.memories[page]);
        if (grows)
            std::printf(" %6.2fx", cost.page / first.costs[page].page);
        std::printf("\n");
    }
}

void printTraffic(const Site &site)
{
    std::printf("\n%9s %7s\n%9d %7.1f\n", "requests", "MB", 0, site.memory());
    constexpr int step = trafficRequests / trafficSteps;
    for (int served = step; served <= trafficRequests; served += step) {
        site.serveTraffic(step);
        std::printf("%9d %7.1f\n", served, site.memory());
    }
}

/// Page by page, the firms take turns, so that a change in the machine's load falls on all of them alike.
void measurePages(std::vector<Run> &runs)
{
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

void measure(const QStringList &sizes)
{
    if (sizes.isEmpty())
        throw std::runtime_error("Give the sizes of the firms, such as 500 2000");
    std::vector<Run> runs;
    for (const QString &people : sizes) {
        std::printf("Filling the firm of %s people\n", qPrintable(people));
        runs.push_back({people.toInt(), std::make_unique<Site>(people.toInt()), {}, {}, {}});
    }
    measurePages(runs);
    for (const Run &run : runs)
        printPages(run, runs.front());
    printTraffic(*runs.front().site);
    std::printf("\n");
    for (const Run &run : runs) {
        std::printf("peak memory with %d people: %.0f MB\n", run.people, run.site->peakMemory());
        if (const QStringList complaints = run.site->complaints(); !complaints.isEmpty())
            throw std::runtime_error("The server logged: " + complaints.first().toStdString());
    }
}

} // namespace

/// Takes the sizes of the firms to measure. Run it through scripts/bench.
int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        measure(QCoreApplication::arguments().mid(1));
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
