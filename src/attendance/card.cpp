/*
 * Makes the attendance card of the person in view as a PDF and redirects the browser to it.
 * printAttenCard first stores the day rows, interruption rows and header values in members, then
 * adds the footer lists to the template and passes it to publishAttenCard. The members have to be
 * ready by then: the number of records is taken from attenCardRows, and the slot
 * rptAttenCard_SetValue is asked for values while the PDF is being laid out.
 */
#include "attendancesqlmodel.h"
#include "intersummodel.h"
#include "qtrpt.h"
#include "qtrptxml.h"
#include "sumtexts.h"
#include "webworker.h"

#include <QDebug>
#include <QDir>
#include <QTemporaryFile>

namespace {

using Sums = QHash<QString, int>;
/// The rows of a list in the card's footer: a label and its value.
using FooterRows = QList<QPair<QString, QString>>;

// Gives one map per day, in the order of the model. The cells are read through the model's data(),
// so the card carries the texts that the model displays.
QVariantList dayRows(const AttendanceSqlModel &days)
{
    static constexpr std::pair<const char *, AttendanceDay::Column> columns[] = {
        {"day", AttendanceDay::Dom},         {"entry", AttendanceDay::Entry},   {"leave", AttendanceDay::Leave},
        {"total", AttendanceDay::Total},     {"work", AttendanceDay::Work},     {"shift", AttendanceDay::Shift},
        {"night", AttendanceDay::Night},     {"lunch", AttendanceDay::Lunch},   {"diff", AttendanceDay::Diff},
        {"realSaldo", AttendanceDay::Saldo}, {"inters", AttendanceDay::Inters}, {"vouchers", AttendanceDay::Vouchers}};

    QVariantList rows;
    for (int row = 0; row < days.rowCount(); ++row) {
        // `freeDay` is taken as a number from the typed row and not as a display text. This relies
        // on days() and the model having the same rows, which AttendanceSqlModel::refresh()
        // provides.
        QVariantMap day{{"freeDay", days.days()[row].value(AttendanceDay::FreeDay).toUInt()}};
        for (const auto &[key, column] : columns)
            day.insert(key, days.index(row, column).data().toString());
        rows.append(day);
    }
    return rows;
}

FooterRows interRows(const InterSumModel &inters)
{
    FooterRows rows;
    for (int row = 0; row < inters.rowCount(); ++row) {
        rows.append({inters.index(row, InterSumModel::Name).data().toString(),
                     inters.index(row, InterSumModel::Duration).data().toString()});
    }
    return rows;
}

QVariantMap headerValues(const Sums &sums, const QVariantMap &person)
{
    // Pairs the name of a value on the card with the key of its sum. The two often differ:
    // "weekFond" reads "weekFund", and "lastSaldo" reads "saldo" while "realSaldo" keeps its name.
    static constexpr std::pair<const char *, const char *> times[] = {{"workTime", "work"},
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
                                                                      {"readiness", "readiness"}};

    const auto text = [&person](const char *key) { return person[key].toString(); };
    QVariantMap values{
        {"name", QString("%1 %2 %3 %4").arg(text("title"), text("name"), text("surname"), text("title2"))},
        {"id", QString::number(person["pid"].toUInt()).rightJustified(4, '0')},
        {"group", text("group")},
        {"isRefFund", person["grpRefFund"].toBool() && person["grpRefFundValue"].toInt() != 0},
        {"vouchers", QString::number(sums["vouchers"])},
        {"workdaysCount", workingDaysText(sums)},
        {"holidaysCount", sums["holidaysCount"]},
        {"planSaldo", sumText(sums["monthFund"] - sums["refMonthFund"])},
        {"nowore", sumText(sums["readiness"] - sums["wore"])},
    };
    for (const auto &[key, sum] : times)
        values.insert(key, sumText(sums[sum]));
    return values;
}

FooterRows workRows(const QVariantMap &values)
{
    // Takes the finished texts of headerValues(), so that has to run first. The order here is the
    // order in which the rows go into the footer.
    return {{WebWorker::tr("Pracovné dni"), values["workdays"].toString()},
            {WebWorker::tr("Nočná"), values["nightTime"].toString()},
            {WebWorker::tr("Soboty"), values["freeDay_6"].toString()},
            {WebWorker::tr("Nedele"), values["freeDay_7"].toString()},
            {WebWorker::tr("Sviatky"), values["holidays"].toString()},
            {WebWorker::tr("Odpracované sviatky"), values["holidaysWorked"].toString()},
            {WebWorker::tr("Obed"), values["lunchBreakSum"].toString()},
            {WebWorker::tr("Príplatkový čas"), values["bonus"].toString()}};
}

FooterRows standbyRows(const QVariantMap &values)
{
    // The part not worked is no sum of its own: headerValues() derives "nowore" as readiness less
    // wore.
    return {{WebWorker::tr("Odpracovaná"), values["wore"].toString()},
            {WebWorker::tr("Neodpracovaná"), values["nowore"].toString()},
            {WebWorker::tr("Spolu"), values["readiness"].toString()}};
}

FooterRows accountRows(const Sums &sums, const QVariantMap &person)
{
    // The first three rows come from the sums passed in, while the last one comes from the
    // person's own data and so does not depend on them.
    return {{WebWorker::tr("Plnenie"), sumText(sums["wta_p"])},
            {WebWorker::tr("Čerpanie"), sumText(sums["wta_m"])},
            {WebWorker::tr("Stav"), sumText(sums["wta"])},
            {WebWorker::tr("Celkom"), sumText(person["wta"].toLongLong())}};
}

void addRows(QtrptXml &editor, const QString &labelHeading, const QString &valueHeading, const FooterRows &rows)
{
    // Row numbers start at 1, and a label and its value share the number so that they belong to
    // the same row.
    for (int index = 0; index < rows.size(); ++index) {
        editor.AddRowCellBelow(index + 1, labelHeading, "pattern1", rows[index].first);
        editor.AddRowCellBelow(index + 1, valueHeading, "pattern2", rows[index].second);
    }
}

} // namespace

void WebWorker::printAttenCard(const AttendanceSqlModel &days, const InterSumModel &inters, const Sums &sums)
{
    if (debugLevel >= 3)
        qDebug() << "WebWorker: attenSums:" << sums;
    attenCardInters = interRows(inters);
    attenCardRows = dayRows(days);
    attenCardValues = headerValues(sums, personMap);

    // The template is read anew for each card, as the rows added below change the document and
    // would otherwise pile up from card to card.
    QtrptXml editor(":/reports/attencard.xml");
    editor.SetActiveBand("MasterFooterBand", 1);
    addRows(editor, "mfh_prerus", "mfh_celkom", attenCardInters);
    addRows(editor, "mfh_odprac", "mfh_spolu", workRows(attenCardValues));
    addRows(editor, "mfh_readiness", "mfh_readinessValue",
            cardShowsWta() ? accountRows(sums, personMap) : standbyRows(attenCardValues));

    const QString path = publishAttenCard(editor.document);
    // An empty path stands for any failure in publishAttenCard. The user then gets a message, and
    // the status and headers for the redirect are not set.
    if (path.isEmpty()) {
        setMessage(tr("Dochádzkovú kartu sa nepodarilo vytvoriť!"), Message::Error);
        return;
    }
    // Keeps the scheme, host and port under which the browser reached the server. The login, query
    // and fragment of the request do not belong in the address of the file.
    QUrl location = requestUrl.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    location.setPath(path);
    addRawHeader("Location", location.toString(QUrl::FullyEncoded));
    // The redirect is a temporary one, as the next card gets another file.
    statusCode = 302;
    statusText = "Found";
}

QString WebWorker::publishAttenCard(const QDomDocument &cardTemplate)
{
    QtRPT report(this);
    // The count belongs to the report with index 0, and each day is one record.
    report.recordCount.append(attenCardRows.size());
    // The connection has to exist before printPDF(), which emits the signal and reads the answer
    // during layout.
    connect(&report, &QtRPT::setValue, this, &WebWorker::rptAttenCard_SetValue);
    if (!report.loadReport(cardTemplate)) {
        qWarning("WebWorker::htmlOverviewPage() - loadReport FAILED!");
        return {};
    }

    // The X's are replaced by characters that make the name unique, and the ending stays.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/attencard-XXXXXX.pdf");
    if (!file->open()) {
        qWarning("WebWorker: Cannot create '%s': %s", qUtf8Printable(file->fileTemplate()),
                 qUtf8Printable(file->errorString()));
        return {};
    }
    // The final name exists only after open() has created the file.
    const QString path = file->fileName();
    if (debugLevel >= 2)
        qInfo("WebWorker: Temporary File path: '%s'", qUtf8Printable(path));
    // Closing lets printPDF() open the same path itself. The file stays on disk, because
    // QTemporaryFile removes it only when the object is destroyed.
    file->close();
    // On success the ownership passes to publishTemporaryFile(), and with it the lifetime of the
    // file. On failure `file` is still owned here, so the return removes it from the disk and the
    // caller gets an empty path.
    return report.printPDF(path, true) ? publishTemporaryFile(std::move(file)) : QString();
}
