/*
 * Measures a running server from outside: page times and sizes through Reader, the bare cost of
 * the statements through BareClient, and memory through the process's files under /proc. costs()
 * builds one Samples object per site, whose constructor settles the sizes, the statements and the
 * peak, and then collects timings in rounds. pagesPerSecond() and serveTraffic() both hand a visit
 * to onAllLogins(), which runs it on one thread per login. Reader's exceptions come out of these
 * calls, so a wrong page stops the measurement.
 */
#include "site.h"

#include "bareclient.h"
#include "reader.h"
#include "stopwatch.h"

#include <QFile>
#include <QRegularExpression>

#include <future>

namespace {

constexpr double costMilliseconds = 3000;
constexpr double throughputMilliseconds = 3000;
constexpr size_t fewestSamples = 11;
constexpr int peakSamples = 5;

/// Office workers, whose days all have a lunch.
int uidOfLogin(int login)
{
    // Logins 0 to 7 get the uids 10 to 80.
    return 10 * (login + 1);
}

double median(std::vector<double> values)
{
    // Sorts its own copy, so the caller's samples keep their order. The list must not be empty; 11
    // values give the sixth, and an even number gives the upper of the middle two.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

Site::Site(std::shared_ptr<const Firm> firm, const QString &program)
    : firm(std::move(firm))
    , server(this->firm->db, {{"HTTP/workers", workers}}, program)
{
    for (int login = 0; login < logins; ++login)
        pagesOfLogins.push_back(measuredPages(*this->firm, uidOfLogin(login)));
}

/// The samples of one page on one site.
class Site::Samples
{
public:
    Samples(const Site &site, size_t page)
        : page(site.pages()[page])
        , reader(site.server.port(), uidOfLogin(0))
    {
        // Warms up the page and has its marks checked, so that work done only for a first request
        // stays out of the peak and the timings.
        read(Reader::Plain);
        peak = peakOfPage(site);
        // BareClient runs the action within its constructor, and that plain read is the one whose
        // size the next line takes.
        bare = std::make_unique<BareClient>(site.firm->db, [this] { read(Reader::Plain); });
        bytes = reader.lastBytes();
        read(Reader::Gzip);
        compressedBytes = reader.lastBytes();
    }

    void take()
    {
        pageTimes.push_back(read(Reader::Plain));
        compressedTimes.push_back(read(Reader::Gzip));
        bareTimes.push_back(bare->replay());
    }

    size_t size() const { return pageTimes.size(); }

    Cost cost() const
    {
        return {median(pageTimes),
                median(compressedTimes),
                median(bareTimes),
                bare->statements().size(),
                bytes,
                compressedBytes,
                peak};
    }

private:
    double read(Reader::Encoding encoding) { return reader.read(page, encoding); }

    /// Each read begins where the last one gave its memory back.
    double peakOfPage(const Site &site)
    {
        std::vector<double> peaks;
        for (int sample = 0; sample < peakSamples; ++sample) {
            // If the server holds 100 MB before the read and reaches 130 MB during it, the sample
            // is 30.
            const double before = site.memory();
            site.resetPeakMemory();
            read(Reader::Plain);
            peaks.push_back(site.peakMemory() - before);
        }
        return median(peaks);
    }

    const Page &page;
    Reader reader;
    std::unique_ptr<BareClient> bare;
    qint64 bytes = 0;
    qint64 compressedBytes = 0;
    double peak = 0;
    std::vector<double> pageTimes;
    std::vector<double> compressedTimes;
    std::vector<double> bareTimes;
};

std::vector<Cost> Site::costs(const std::vector<const Site *> &sites, size_t page)
{
    std::vector<std::unique_ptr<Samples>> samples;
    for (const Site *site : sites)
        samples.push_back(std::make_unique<Samples>(*site, page));
    const double duration = costMilliseconds * double(sites.size());
    // The time is shared: two sites get 6 seconds together. Slow pages go on until there are 11
    // samples. Each round adds one sample to each site, so the first site's size speaks for all.
    for (const Stopwatch spent; spent.milliseconds() < duration || samples.front()->size() < fewestSamples;) {
        for (const auto &site : samples)
            site->take();
    }
    std::vector<Cost> costs;
    for (const auto &site : samples)
        costs.push_back(site->cost());
    return costs;
}

double Site::pagesPerSecond(size_t page) const
{
    return onAllLogins([page](Reader &reader, const std::vector<Page> &pages) {
        // Logging in, connecting and the first full check of the page stay outside the timed loop.
        reader.read(pages[page]);
        const Stopwatch spent;
        int count = 0;
        for (; spent.milliseconds() < throughputMilliseconds; ++count)
            reader.read(pages[page]);
        // Divides by the time really spent, since the last read may run over: 600 reads in 3003 ms
        // give 199.8 pages a second.
        return count * 1000 / spent.milliseconds();
    });
}

void Site::serveTraffic(int requests) const
{
    onAllLogins([requests](Reader &reader, const std::vector<Page> &pages) {
        // Holds each page as often as its share says. Of 10000 requests each of the 8 logins makes
        // 1250, walking through the 200 places from the start.
        std::vector<const Page *> round;
        for (const Page &page : pages)
            round.insert(round.end(), size_t(page.share), &page);
        for (int request = 0; request < requests / logins; ++request)
            reader.read(*round[size_t(request) % round.size()]);
        return 0;
    });
}

double Site::onAllLogins(const std::function<double(Reader &, const std::vector<Page> &)> &visit) const
{
    std::vector<std::future<double>> visits;
    for (int login = 0; login < logins; ++login) {
        // The login is captured by value because the loop changes it. The rest may be references:
        // a future from std::async waits for its thread when destroyed, so no thread outlives this
        // call even if get() throws.
        visits.push_back(std::async(std::launch::async, [&, login] {
            Reader reader(server.port(), uidOfLogin(login));
            return visit(reader, pagesOfLogins[size_t(login)]);
        }));
    }
    double sum = 0;
    for (std::future<double> &result : visits)
        sum += result.get();
    return sum;
}

double Site::statusValue(const QString &name) const
{
    QFile status(QString("/proc/%1/status").arg(server.processId()));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("The server is gone");
    // A line with 204800 kB gives 200. A name that is not in the file gives 0, not an error.
    return QRegularExpression(name + R"(:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

void Site::resetPeakMemory() const
{
    QFile references(QString("/proc/%1/clear_refs").arg(server.processId()));
    constexpr char peakOnly[] = "5";
    if (!references.open(QIODevice::WriteOnly) || references.write(peakOnly) != qstrlen(peakOnly))
        throw std::runtime_error("The server's peak memory cannot be reset");
}

QStringList Site::complaints() const
{
    return server.log().split('\n').filter(QRegularExpression("^\\S+ (warning|critical):"));
}
