#pragma once

#include "firm.h"
#include "pages.h"
#include "testserver.h"

#include <functional>
#include <memory>

class Reader;

/// What a page costs with one client. The times are medians, in milliseconds.
struct Cost
{
    double page;
    double compressedPage; ///< asked for with gzip
    double bare;
    int statements;
    qint64 bytes; ///< of the bodies, as they come
    qint64 compressedBytes;
    double peak; ///< megabytes of resident memory that the server takes on at the page's peak, beyond what it held
};

/// A firm behind the real server, and the measurements on it. Pages are named by their index in pages().
class Site
{
public:
    static constexpr int workers = 8;
    static constexpr int logins = 8;

    /// The server of this tree, or another built one, on the firm. Several may share a firm.
    explicit Site(std::shared_ptr<const Firm> firm, const QString &program = TestServer::builtProgram);

    int people() const { return firm->people; }

    const std::vector<Page> &pages() const { return pagesOfLogins.front(); }

    /// The page's cost on each site. The sites take turns sample by sample, and in each the page, the compressed page
    /// and the bare client, so that a busy machine slows them all alike.
    static std::vector<Cost> costs(const std::vector<const Site *> &sites, size_t page);
    /// With all logins asking at once.
    double pagesPerSecond(size_t page) const;
    /// Has the logins ask for so many pages in all, each page by its share.
    void serveTraffic(int requests) const;

    /// The server's resident memory in megabytes: now, and the most that it has ever been.
    double memory() const { return statusValue("VmRSS"); }
    double peakMemory() const { return statusValue("VmHWM"); }
    /// Lets the most that it has been start again from now.
    void resetPeakMemory() const;
    /// The warnings and errors in the server's log.
    QStringList complaints() const;

private:
    class Samples;

    /// Runs the visit for each login on a thread of its own, and gives the sum of the results.
    double onAllLogins(const std::function<double(Reader &, const std::vector<Page> &)> &visit) const;
    double statusValue(const QString &name) const;

    std::shared_ptr<const Firm> firm;
    TestServer server;
    std::vector<std::vector<Page>> pagesOfLogins;
};
