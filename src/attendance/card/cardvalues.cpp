/*
 * Answers the report's questions for values while the card is printed. For each name in the
 * template, rptAttenCard_SetValue tries the current day's row first, then the values that need a
 * decision, then the month's values, and last the fixed translated labels. The day rows and month
 * values must have been stored in the worker by then. An invalid QVariant means "not known here"
 * at each stage, and a name that no stage knows leaves the report's own value untouched.
 */
#include "dbhelper.h"
#include "webworker.h"

namespace {

/// The card's fixed texts, by their names in the template.
QVariant labelOf(const QString &name)
{
    // A text as it stands in the source, with the note that tells it from an equal text of another
    // meaning. Both are needed to find the translation, so a note given here must also reach tr().
    struct Text
    {
        const char *source;
        const char *disambiguation = nullptr;
    };
    // The table is built once, but holds only source texts: QT_TRANSLATE_NOOP marks them for
    // translation without translating. The lookup below translates at each call, so the labels
    // follow the language in use. QT_TRANSLATE_NOOP3 expands to a braced pair, which is why
    // "strShift" has no braces of its own.
    static const QHash<QString, Text> labels = {
        {"strTitle", {QT_TRANSLATE_NOOP("WebWorker", "Mesačný prehľad dochádzky - dochádzková karta")}},
        {"strMonth", {QT_TRANSLATE_NOOP("WebWorker", "Mesiac")}},
        {"strTotalWorked", {QT_TRANSLATE_NOOP("WebWorker", "Celkom odpracované")}},
        {"strDay", {QT_TRANSLATE_NOOP("WebWorker", "Deň")}},
        {"strEntry", {QT_TRANSLATE_NOOP("WebWorker", "Príchod")}},
        {"strLeave", {QT_TRANSLATE_NOOP("WebWorker", "Odchod")}},
        {"strTotal", {QT_TRANSLATE_NOOP("WebWorker", "Celkom")}},
        {"strWork", {QT_TRANSLATE_NOOP("WebWorker", "Práca")}},
        {"strShift", QT_TRANSLATE_NOOP3("WebWorker", "Zm.", "Zmena")},
        {"strNight", {QT_TRANSLATE_NOOP("WebWorker", "Nočná")}},
        {"strVouchers", {QT_TRANSLATE_NOOP("WebWorker", "SL")}},
        {"strLunch", {QT_TRANSLATE_NOOP("WebWorker", "Obed")}},
        {"strDiff", {QT_TRANSLATE_NOOP("WebWorker", "Rozdiel")}},
        {"strSaldo", {QT_TRANSLATE_NOOP("WebWorker", "Saldo")}},
        {"strVouchers2", {QT_TRANSLATE_NOOP("WebWorker", "Stravných lístkov")}},
        {"strInters", {QT_TRANSLATE_NOOP("WebWorker", "Prerušenia")}},
        {"strValue", {QT_TRANSLATE_NOOP("WebWorker", "Hodnota")}},
        {"strInterrupt", {QT_TRANSLATE_NOOP("WebWorker", "Prerušenie")}},
        {"strTotalTime", {QT_TRANSLATE_NOOP("WebWorker", "Celkový čas")}},
        {"strWorkedTime", {QT_TRANSLATE_NOOP("WebWorker", "Odpracovaný čas")}},
        {"strSum", {QT_TRANSLATE_NOOP("WebWorker", "Spolu")}},
        {"strWeekFund", {QT_TRANSLATE_NOOP("WebWorker", "Týždenný fond")}},
        {"strMonthFund", {QT_TRANSLATE_NOOP("WebWorker", "Mesačný fond")}},
        {"strEmployee", {QT_TRANSLATE_NOOP("WebWorker", "Zamestnanec")}},
        {"strSuperior", {QT_TRANSLATE_NOOP("WebWorker", "Nadriadený")}},
        {"strPrinted", {QT_TRANSLATE_NOOP("WebWorker", "Vytlačené")}},
        {"strPager", {QT_TRANSLATE_NOOP("WebWorker", "Strana")}},
        {"strRefWeekFund", {QT_TRANSLATE_NOOP("WebWorker", "Referenčný týždenný fond")}},
        {"strRefMonthFund", {QT_TRANSLATE_NOOP("WebWorker", "Referenčný mesačný fond")}},
        {"strPlanSaldo", {QT_TRANSLATE_NOOP("WebWorker", "Plánované saldo")}},
        {"strWorkDays", {QT_TRANSLATE_NOOP("WebWorker", "Pracovných dní")}},
        {"strHolidays", {QT_TRANSLATE_NOOP("WebWorker", "Sviatkov")}},
        {"strLastSaldo", {QT_TRANSLATE_NOOP("WebWorker", "Prenášané saldo")}},
        {"strSaldoP", {QT_TRANSLATE_NOOP("WebWorker", "Preplatené")}},
        {"strSaldoC", {QT_TRANSLATE_NOOP("WebWorker", "Zrušené")}},
    };
    const auto label = labels.find(name);
    return label == labels.end() ? QVariant() : WebWorker::tr(label->source, label->disambiguation);
}

/// The key in attenCardValues of a name in the template; empty when it has none.
QString headerKeyOf(const QString &name)
{
    // The template's names and the stored keys overlap with different meanings. "holidays" here
    // leads to "holidaysCount", the number of holidays, although attenCardValues also has a
    // "holidays" key, which holds a time. Likewise "saldo" is the month's "realSaldo" and
    // "mf_saldo" the balance carried over.
    static const QHash<QString, QString> renamed = {{"totalWork", "workTime"},     {"mf_saldo", "lastSaldo"},
                                                    {"workDays", "workdaysCount"}, {"holidays", "holidaysCount"},
                                                    {"saldo", "realSaldo"},        {"sumVouchers", "vouchers"}};
    static const QStringList unchanged = {"name",         "id",          "group",     "monthFond", "weekFond",
                                          "refMonthFond", "refWeekFond", "planSaldo", "saldoP",    "saldoC"};
    // A name in neither list gives an empty key, on which attenCardValue turns to the labels.
    return unchanged.contains(name) ? name : renamed.value(name);
}

} // namespace

QVariant WebWorker::attenCardValue(const QString &name) const
{
    const bool isRefFund = attenCardValues.value("isRefFund").toBool();
    if (name == "month")
        return months.value(curMonthIdx);
    if (name == "company")
        return QString("");
    // The title shows the reference fund only when headerValues found one in force, that is,
    // flagged and not 0.
    if (name == "titleFond")
        return attenCardValues.value(isRefFund ? "refMonthFond" : "monthFond");
    // A number, because a bool turned into text would read "true" or "false" instead of 1 or 0.
    if (name == "isRefFund")
        return int(isRefFund);
    if (name == "advOvertime")
        return int(advancedOvertime);
    if (name == "intersLegend")
        return DBHelper::getIntersLegend();
    // Must follow the condition by which printAttenCard chooses account or standby lines for the
    // rows below this heading.
    if (name == "strReadiness")
        return cardShowsWta() ? tr("KPČ") : tr("Pohotovosť");
    const QString key = headerKeyOf(name);
    return key.isEmpty() ? labelOf(name) : attenCardValues.value(key);
}

void WebWorker::rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int /*page*/)
{
    // A day's own value comes first: in its row, "saldo" is not the month's.
    const QVariantMap day = attenCardRows.value(recNo).toMap();
    // Asked for "saldo" in a day's row, this finds the day's "realSaldo". When recNo lies outside
    // the rows, the map is empty and the same name falls through to the month's balance.
    QVariant value = day.value(parName == "saldo" ? "realSaldo" : parName);
    if (!value.isValid())
        value = attenCardValue(parName);
    // Unknown names are left alone rather than overwritten with an invalid value.
    if (value.isValid())
        parVal = value;
}
