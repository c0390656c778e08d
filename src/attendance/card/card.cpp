/*
 * Prints a month's attendance overview as a PDF card and answers the request with a redirect to
 * it. The overview is first flattened into maps of texts, one for each day and one for the month,
 * which the worker holds because the report asks for values by name while it prints. A copy of the
 * XML template then gets a row for each interruption, work, and standby or account line, and that
 * copy is printed. An empty path stands for failure and becomes an error message instead of the
 * redirect.
 */
#include "monthoverview.h"
#include "qtrpt.h"
#include "qtrptxml.h"
#include "webworker.h"

#include <QDebug>
#include <QDir>
#include <QMutex>

#include <memory>

namespace {

using Lines = QList<MonthOverview::Line>;

// The keys are the names by which rptAttenCard_SetValue looks up a day's value, so they must agree
// with the names in the template. Only the balance differs: the template asks for "saldo" and is
// given "realSaldo".
QVariantList dayRows(const AttendanceSqlModel &days)
{
    static constexpr std::pair<const char *, AttendanceDay::Column> columns[] = {
        {"day", AttendanceDay::Dom},         {"entry", AttendanceDay::Entry},   {"leave", AttendanceDay::Leave},
        {"total", AttendanceDay::Total},     {"work", AttendanceDay::Work},     {"shift", AttendanceDay::Shift},
        {"night", AttendanceDay::Night},     {"lunch", AttendanceDay::Lunch},   {"diff", AttendanceDay::Diff},
        {"realSaldo", AttendanceDay::Saldo}, {"inters", AttendanceDay::Inters}, {"vouchers", AttendanceDay::Vouchers}};

    QVariantList rows;
    for (int row = 0; row < days.rowCount(); ++row) {
        QVariantMap day{{"freeDay", days.days()[row].value(AttendanceDay::FreeDay).toUInt()}};
        // A column gets its key even when its text is empty. An empty text is still a valid
        // QVariant, so a day without a balance prints blank; with no key, the lookup would go on
        // to the month's balance.
        for (const auto &[key, column] : columns)
            day.insert(key, days.index(row, column).data().toString());
        rows.append(day);
    }
    return rows;
}

QVariantMap headerValues(const MonthOverview &overview, const QVariantMap &person)
{
    // On the left is the key in attenCardValues, on the right the name of the sum in the overview.
    // Mind the balances: "lastSaldo" comes from the sum "saldo", while "realSaldo" has a sum of
    // its own.
    static constexpr std::pair<const char *, const char *> times[] = {
        {"workTime", "work"},
        {"nightTime", "night"},
        {"workdays", "workdays"},
        {"freeDay_6", "freeDay_6"},
        {"freeDay_7", "freeDay_7"},
        {"holidays", "holidays"},
        {"holidaysWorked", "holidaysWorked"},
        {"weekFond", "weekFund"},
        {"monthFond", "monthFund"},
        {"refWeekFond", "refWeekFund"},
        {"refMonthFond", "refMonthFund"},
        {"lastSaldo", "saldo"},
        {"realSaldo", "realSaldo"},
        {"saldoP", "saldo_p"},
        {"saldoC", "saldo_c"},
        {"lunchBreakSum", "lunchBreakSum"},
        {"bonus", "bonus"},
        {"wore", "wore"},
        {"readiness", "readiness"},
    };

    const auto text = [&person](const char *key) { return person[key].toString(); };
    // The arg() with four values fills all places in one pass, so a "%1" inside a name stays as it
    // is. For isRefFund the flag is not enough: a flagged group whose value is 0 counts as having
    // no reference fund.
    QVariantMap values{
        {"name", QString("%1 %2 %3 %4").arg(text("title"), text("name"), text("surname"), text("title2"))},
        {"id", personalNumber(person)},
        {"group", text("group")},
        {"isRefFund", person["grpRefFund"].toBool() && person["grpRefFundValue"].toInt() != 0},
        {"vouchers", QString::number(overview.sum("vouchers"))},
        {"workdaysCount", overview.workingDaysText()},
        {"holidaysCount", overview.sum("holidaysCount")},
        {"planSaldo", hoursAndMinutes(overview.plannedSaldo())},
        {"nowore", hoursAndMinutes(overview.sum("readiness") - overview.sum("wore"))},
    };
    for (const auto &[key, sum] : times)
        values.insert(key, overview.time(sum));
    return values;
}

Lines accountLines(const MonthOverview &overview, const QVariantMap &person)
{
    return {{WebWorker::tr("Plnenie"), overview.time("wta_p")},
            {WebWorker::tr("Čerpanie"), overview.time("wta_m")},
            {WebWorker::tr("Stav", "konta"), overview.time("wta")},
            {WebWorker::tr("Celkom"), hoursAndMinutes(person["wta"].toLongLong())}};
}

/// A copy of the compiled-in template, to add the card's rows to. The template is read once for all workers, where one
/// of each worker's own took a megabyte of each; and as a document is for one thread at a time, the copy is made under
/// a lock. One that cannot be read is read again for the next card, and logged again.
std::unique_ptr<QtrptXml> cardEditor()
{
    static QMutex lock;
    static QDomDocument loaded;
    // Held until the returned copy is built, because cloning walks the nodes that all workers
    // share.
    const QMutexLocker locked(&lock);
    if (loaded.documentElement().isNull())
        loaded = QtrptXml(":/reports/attencard.xml").document;
    return std::make_unique<QtrptXml>(loaded);
}

void addRows(QtrptXml &editor, const QString &labelHeading, const QString &valueHeading, const Lines &rows)
{
    // Rows count from 1, as row 0 would lie on the heading itself.
    for (int index = 0; index < rows.size(); ++index) {
        editor.AddRowCellBelow(index + 1, labelHeading, "pattern1", rows[index].first);
        editor.AddRowCellBelow(index + 1, valueHeading, "pattern2", rows[index].second);
    }
}

} // namespace

void WebWorker::printAttenCard(const MonthOverview &overview)
{
    if (debugLevel >= 3)
        qDebug() << "WebWorker: attenSums:" << overview.attenSums;
    // These members must be filled before publishAttenCard, whose report reads the rows and values
    // through rptAttenCard_SetValue.
    attenCardInters = overview.interLines();
    attenCardRows = dayRows(overview.days);
    attenCardValues = headerValues(overview, personMap);

    const MonthOverview::Line bonus(tr("Príplatkový čas"), overview.time("bonus"));
    const std::unique_ptr<QtrptXml> editor = cardEditor();
    editor->SetActiveBand("MasterFooterBand", 1);
    addRows(*editor, "mfh_prerus", "mfh_celkom", attenCardInters);
    // The bonus line means this list has at least one row. The pattern fields are hidden only when
    // a row is added, so they disappear even in a month without interruptions.
    addRows(*editor, "mfh_odprac", "mfh_spolu", overview.workLines() << bonus);
    // The same condition picks the heading in attenCardValue, so the heading and its rows change
    // together.
    addRows(*editor, "mfh_readiness", "mfh_readinessValue",
            cardShowsWta() ? accountLines(overview, personMap) : overview.standbyLines());

    const QString path = publishAttenCard(editor->document);
    if (path.isEmpty()) {
        setMessage(tr("Dochádzkovú kartu sa nepodarilo vytvoriť!"), Message::Error);
        return;
    }
    QUrl location = requestUrl.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    location.setPath(path);
    addRawHeader("Location", location.toString(QUrl::FullyEncoded));
    statusCode = 302;
    statusText = "Found";
}

QString WebWorker::publishAttenCard(const QDomDocument &cardTemplate)
{
    QtRPT report(this);
    // The report is told how many days there are; their number is the range of recNo in
    // rptAttenCard_SetValue.
    report.recordCount.append(attenCardRows.size());
    connect(&report, &QtRPT::setValue, this, &WebWorker::rptAttenCard_SetValue);
    if (!report.loadReport(cardTemplate)) {
        qWarning("WebWorker::htmlOverviewPage() - loadReport FAILED!");
        return {};
    }

    const QString pattern = QDir::tempPath() + "/attencard-XXXXXX.pdf";
    QString error;
    OwnedFile file = OwnedFile::create(pattern, &error);
    if (file.isNull()) {
        qWarning("WebWorker: Cannot create '%s': %s", qUtf8Printable(pattern), qUtf8Printable(error));
        return {};
    }
    if (debugLevel >= 2)
        qInfo("WebWorker: Temporary File path: '%s'", qUtf8Printable(file.path()));
    // The file is handed over only once it has been printed. Otherwise the null string tells
    // printAttenCard to report the failure.
    return report.printPDF(file.path(), true) ? publishTemporaryFile(std::move(file), loginToken) : QString();
}
