/*
 * Logs in as an employee and as the supervisor, then fetches pages and times them. read() picks
 * the cookie for the page's login, follows one redirect and passes the final answer to check(),
 * which throws unless it is the expected page. Checking happens after the time is taken, so its
 * cost never enters the figures.
 */
#include "reader.h"

#include "firm.h"
#include "gunzip.h"
#include "response.h"
#include "stopwatch.h"
#include "testpdf.h"

#include <QUrl>

#include <stdexcept>

namespace {

constexpr int ok = 200;
constexpr int found = 302;
constexpr int firstPersonalNumber = 1000;

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

bool isPdf(const QByteArray &body)
{
    return body.startsWith("%PDF");
}

/// The body without what differs from one answer to the next.
QByteArray timeless(QByteArray body)
{
    // Cuts from the key up to the closing bracket of its value. The -1 leaves other bodies, and a
    // PDF without the key, unchanged.
    if (const int date = isPdf(body) ? body.indexOf("/CreationDate") : -1; date >= 0)
        body.remove(date, body.indexOf(')', date) - date);
    return body;
}

} // namespace

Reader::Reader(quint16 port, int uid)
    : port(port)
    , client(std::make_unique<HttpClient>(port))
{
    // With uid 10 the employee logs in as 1010.
    cookies[Page::Employee] = logIn(QByteArray::number(firstPersonalNumber + uid));
    cookies[Page::Supervisor] = logIn("admin");
}

QByteArray Reader::logIn(const QByteArray &login)
{
    const QByteArray form = "wasLogin=ok&loginID=" + login + "&loginPwd=" + Firm::password;
    const QByteArray token = connection().post("/tovik/login", form).cookie("token");
    if (token.isEmpty())
        fail("Cannot log in as " + login);
    return "Cookie: token=" + token + "; monthIdx=" + QByteArray::number(shownMonthIndex);
}

double Reader::read(const Page &page, Encoding encoding)
{
    QByteArrayList headers = {cookies[page.login]};
    if (encoding == Gzip)
        headers.append("Accept-Encoding: gzip");
    // Fetched before the stopwatch starts, so that a reconnect is not timed.
    HttpClient &client = connection();
    const Stopwatch stopwatch;
    HttpAnswer answer = client.get(page.path, headers);
    bytes = answer.body.size();
    // Both bodies count towards the bytes, and both requests towards the time, but only the second
    // answer is checked.
    if (answer.status == found) {
        answer = client.get(QUrl(answer.header("location")).path().toUtf8(), headers);
        bytes += answer.body.size();
    }
    const double milliseconds = stopwatch.milliseconds();

    check(page, answer, encoding);
    return milliseconds;
}

// Replacing the client invalidates references from earlier calls, so take a new one for each read
// instead of keeping it.
HttpClient &Reader::connection()
{
    if (client->waitForClose(0))
        client = std::make_unique<HttpClient>(port);
    return *client;
}

/// Looking into a page takes longer than serving it, so an answer that equals the last good one passes as it is. A
/// compressed one must unpack to a good one.
void Reader::check(const Page &page, const HttpAnswer &answer, Encoding encoding)
{
    if (answer.status != ok)
        fail(QString("%1: status %2").arg(page.name).arg(answer.status));
    const bool isCompressed = answer.header("content-encoding") == "gzip";
    // Compression must be there exactly when it was asked for and the answer is no PDF. A plain
    // answer to a gzip request fails just as a compressed answer to a plain one does.
    if (isCompressed != (encoding == Gzip && answer.header("content-type") != "application/pdf"))
        fail(QString("%1: encoding '%2'").arg(page.name, answer.header("content-encoding")));
    const QByteArray body = timeless(isCompressed ? gunzip(answer.body) : answer.body);
    // An unknown path yields an empty array, which an empty body would equal. The first condition
    // sends such a body on to the marks.
    if (!body.isEmpty() && body == checkedBodies.value(page.path))
        return;

    Response content;
    // Parses the answer as it came, because a PDF refers to its objects by byte offsets, which
    // cutting out the date would shift.
    content.body = isPdf(body) ? TestPdf::pages(answer.body).join('\n').toUtf8() : body;
    if (const QStringList messages = content.messages(); !messages.isEmpty())
        fail(QString("%1: %2").arg(page.name, messages.first()));
    for (auto mark = page.marks.begin(); mark != page.marks.end(); ++mark) {
        if (const int count = content.captures(mark.key()).size(); count != mark.value())
            fail(QString("%1: %2 times %3, not %4").arg(page.name).arg(count).arg(mark.key()).arg(mark.value()));
    }
    // Reached only when all marks fit, so a bad body never becomes the one to compare with.
    checkedBodies.insert(page.path, body);
}
