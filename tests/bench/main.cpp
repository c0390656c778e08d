#include "site.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int trafficRequests = 50000;
constexpr int trafficSteps = 5;
constexpr double kilobyte = 1024;

struct Run
{
    int people = 0;
    std::vector<Cost> costs;
};

/// The growth is that against an earlier run, if there was one.
Run printPages(const Site &site, int people, const Run &earlier)
{
    std::printf("%-16s %9s %9s %6s %11s %9s %9s %9s %8s %7s %7s\n", "page", "ms", "bare ms", "ratio", "statements",
                "kB", "gzip ms", "gzip kB", "pages/s", "MB", earlier.people ? "growth" : "");
    Run run{people, {}};
    for (size_t page = 0; page < site.pages().size(); ++page) {
        const Cost cost = site.cost(page);
        const double throughput = site.pagesPerSecond(page);
        std::printf("%-16s %9.2f %9.2f %6.2f %11d %9.1f %9.2f %9.1f %8.0f %7.0f", site.pages()[page].name, cost.page,
                    cost.bare, cost.page / cost.bare, cost.statements, double(cost.bytes) / kilobyte,
                    cost.compressedPage, double(cost.compressedBytes) / kilobyte, throughput, site.memory());
        if (earlier.people)
            std::printf(" %6.2fx", cost.page / earlier.costs[page].page);
        std::printf("\n");
        run.costs.push_back(cost);
    }
    return run;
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

Run measure(int people, const Run &earlier)
{
    std::printf("\n== %d people, %d workers, %d logins ==\n\n", people, Site::workers, Site::logins);
    const Site site(people);
    const Run run = printPages(site, people, earlier);
    if (!earlier.people)
        printTraffic(site);
    std::printf("\npeak memory: %.0f MB\n", site.peakMemory());

    if (const QStringList complaints = site.complaints(); !complaints.isEmpty())
        throw std::runtime_error("The server logged: " + complaints.first().toStdString());
    return run;
}

} // namespace

/// Takes the sizes of the firms to measure. Run it through scripts/bench.
int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        Run earlier;
        for (const QString &people : QCoreApplication::arguments().mid(1))
            earlier = measure(people.toInt(), earlier);
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
