// How AttendanceSqlModel presents its cells.

#include "attendancesqlmodel.h"

#include "daystyle.h"
#include "tovik.h"

#include <QFont>
#include <QLocale>
#include <QPainter>

namespace {

using Column = AttendanceDay::Column;

constexpr int iconSize = 16;
constexpr char warningImage[] = "://images/warning24.png";
constexpr char futureTextColor[] = "#AAAAAA";

QString dateText(const AttendanceDay &day)
{
    // The number is padded to two places, so the 5th starts with a space and lines up with the
    // 15th. The weekday comes from the midnight, not from the Dow column.
    return QString::number(day[Column::Dom]).rightJustified(2) + ". "
           + QLocale::system().dayName(TOVIK::dayOfWeek(day.midnight()), QLocale::ShortFormat);
}

QString standbyText(const AttendanceDay &day)
{
    // The query has already added 86400 to an end before the begin: a standby from 20:00 to 06:00
    // is 108000 - 72000 = 36000 seconds, or 10 hours.
    const QString length = TOVIK::tsToTimeString(day.standby());
    const int worked = day[Column::StandbyWorked];
    return worked == 0 ? length : TOVIK::tsToTimeString(worked) + " / " + length;
}

int alignment(Column column)
{
    switch (column) {
    case Column::Dom:
    case Column::Inters:
    case Column::Note:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Column::Shift:
    case Column::Vouchers:
        return Qt::AlignCenter;
    default:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
}

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

QVariant AttendanceSqlModel::data(const QModelIndex &index, int role) const
{
    // The index is checked against `rows`, not the base model's row count, because `rows` is what
    // is read below.
    if (!index.isValid() || size_t(index.row()) >= rows.size())
        return {};

    const AttendanceDay &day = rows[index.row()];
    const auto column = Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return display(day, column);
    case Qt::TextAlignmentRole:
        return alignment(column);
    case Qt::ToolTipRole:
        return toolTip(day, column);
    case Qt::DecorationRole:
        return decoration(day, column);
    case Qt::FontRole:
        return column == Column::Dom && day.isHoliday() ? QVariant(boldFont()) : QVariant();
    case Qt::ForegroundRole:
        return foreground(day);
    case Qt::BackgroundRole:
        return background(day);
    default:
        // Roles not presented here fall through to the base model, where the edit role gives the
        // raw stored value.
        return QSqlQueryModel::data(index, role);
    }
}

QVariant AttendanceSqlModel::display(const AttendanceDay &day, Column column) const
{
    // On days on which no work is due, dashes stand in the place of missing values.
    const bool dashed = !checkPersonDates(day.midnight());
    // A day is dashed when it lies outside the contract or within the period out of registration.
    // On other days a missing value stays blank.
    const QString noTime = dashed ? QStringLiteral("--:--") : QString();
    const QString noNumber = dashed ? QStringLiteral("-") : QString();

    switch (column) {
    case Column::Dom:
        return dateText(day);
    case Column::Entry:
    case Column::Leave:
        // On an ordinary day a stored 0 is a real time, midnight, and only NULL is missing. On a
        // dashed day 0 is taken as missing too. The lengths further down treat 0 as missing on
        // both kinds of day.
        if (dashed ? day[column] == 0 : day.value(column).isNull())
            return noTime;
        return TOVIK::tsToTimeStringLimit(day[column]);
    case Column::Total:
    case Column::Work:
    case Column::Night:
    case Column::Lunch:
    case Column::Diff:
    case Column::Saldo:
    case Column::Wta:
    case Column::SaldoPaid:
    case Column::SaldoCancelled:
    case Column::Bonus:
        return day[column] == 0 ? noTime : TOVIK::tsToTimeString(day[column]);
    case Column::Shift:
        // A shift that is stored is shown even on a dashed day; only its absence becomes a dash.
        if (dashed && day[column] == 0)
            return noNumber;
        return TOVIK::makeShiftString(uchar(day[column]), uchar(day[Column::Flags]), day[Column::Fund] > 0,
                                      day[Column::FreeDay]);
    case Column::Vouchers:
        return day[column] == 0 ? QVariant(noNumber) : QVariant(day[column]);
    case Column::Inters:
        return intersText(day);
    default:
        return day.value(column);
    }
}

QString AttendanceSqlModel::intersText(const AttendanceDay &day) const
{
    QString stored = day.value(Column::Inters).toString();
    const auto followedBy = [&](const QString &text) { return stored.isEmpty() ? text : stored + ' ' + text; };

    // Being outside the contract takes precedence, so a standby on such a day is not shown. A day
    // out of registration but within the contract does not get this text.
    if (!checkPersonContract(day.midnight()))
        return followedBy(tr("mimo pracovný pomer"));
    if (day.standby() != 0)
        return followedBy('[' + readinessShortcut + " = " + standbyText(day) + ']');
    return stored;
}

QVariant AttendanceSqlModel::toolTip(const AttendanceDay &day, Column column) const
{
    switch (column) {
    case Column::Dom: {
        QStringList lines;
        if (day[Column::Lock] == TOVIK::blockedState)
            lines += TOVIK::blockedStateHint();
        if (day.isHoliday())
            lines += tr("Sviatok: %1").arg(day.value(Column::HolidayName).toString());
        lines += tr("Denný fond: %1").arg(TOVIK::tsToTimeString(day[Column::Fund]));
        return lines.join('\n');
    }
    // The day's note is shown as the tooltip of its interruptions.
    case Column::Inters:
        return day.value(Column::Note).toString();
    case Column::Wta:
        // The same two conditions make wtaManOvertimeIcon() add the warning image, so the icon and
        // its explanation must change together.
        if ((day[Column::ManualValues] & AttendanceDay::ManualWta) && day[Column::WtaDeducted] != 0)
            return wtaManOvertimeToolTip(day[Column::Wta], day[Column::WtaDeducted]);
        return QString();
    default:
        return {};
    }
}

QString AttendanceSqlModel::wtaManOvertimeToolTip(int shown, int deducted) const
{
    return tr("Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2")
        .arg(TOVIK::tsToTimeString(shown), TOVIK::tsToTimeString(deducted));
}

QVariant AttendanceSqlModel::decoration(const AttendanceDay &day, Column column) const
{
    const int manualValues = day[Column::ManualValues];
    const auto markIf = [&](int bit) { return manualValues & bit ? QVariant(manualMark()) : QVariant(); };

    switch (column) {
    case Column::Dom: {
        // A lock state without an image yields a null image, and the cell then has no decoration.
        const QImage image = dayLockImages().value(day[Column::Lock]);
        return image.isNull() ? QVariant() : QVariant(QPixmap::fromImage(image));
    }
    case Column::Inters:
        return day[Column::Flags] & AttendanceDay::Warning ? QVariant(QPixmap(warningImage)) : QVariant();
    case Column::Saldo:
        return markIf(AttendanceDay::ManualSaldo);
    case Column::SaldoPaid:
        return markIf(AttendanceDay::ManualPaid);
    case Column::SaldoCancelled:
        return markIf(AttendanceDay::ManualCancelled);
    case Column::Wta:
        return wtaManOvertimeIcon(manualValues & AttendanceDay::ManualWta, day[Column::WtaDeducted]);
    default:
        return {};
    }
}

QIcon AttendanceSqlModel::manualMark() const
{
    constexpr float fontScale = 0.75;
    // Painted once and kept, as views ask for decorations at each repaint.
    if (manIcon.isNull())
        manIcon = TOVIK::createColorIcon(Qt::transparent, "M", false, iconSize, Qt::black, fontScale);
    return manIcon;
}

QIcon AttendanceSqlModel::wtaManOvertimeIcon(bool manual, int deducted) const
{
    if (!manual)
        return {};
    if (deducted == 0)
        return manualMark();

    // Nothing deducted needs only the plain mark; otherwise both signs share one 16 pixel square.
    // The warning image is drawn first and shifted by a pixel, so that the 8 pixel letter in the
    // top left corner lies over it.
    QPixmap pixmap(iconSize, iconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawImage(pixmap.rect().translated(1, 1),
                      QImage(warningImage).scaled(pixmap.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QFont font = painter.font();
    font.setPixelSize(iconSize / 2);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignLeft | Qt::AlignTop, "M");
    // The painter has to release the pixmap before it is copied into the returned icon.
    painter.end();
    return pixmap;
}

QVariant AttendanceSqlModel::foreground(const AttendanceDay &day) const
{
    const int ok = day[Column::Ok];
    // Today is excluded, since a day still running is naturally unfinished: an Ok of 0 is doubtful
    // yesterday but not today.
    const bool doubtful = (ok == 0 || (ok & AttendanceDay::CheckRecommended)) && day.midnight() < today;
    // White text belongs to the coloured backgrounds for manual, uncalculated and doubtful days,
    // so a change of these conditions must be matched in background(). A checked day does not get
    // it, even when it is manual as well.
    if (!day[Column::Checked] && (day[Column::Manual] || ok < 0 || doubtful))
        return QColor(Qt::white);
    return day.midnight() > today ? QVariant(QColor(futureTextColor)) : QVariant();
}

QVariant AttendanceSqlModel::background(const AttendanceDay &day) const
{
    const int ok = day[Column::Ok];
    const bool past = day.midnight() < today;

    // The first match decides the colour. A mark therefore covers every state of the day, and a
    // manual day keeps its colour even after it has been checked.
    if (isMarked(day))
        return QColor(DayColor::marked);
    if (day[Column::Manual])
        return QColor(DayColor::manual);
    if (day[Column::Checked])
        return QColor(DayColor::checked);
    if (ok == 0 && past)
        return QColor(DayColor::unfinished);
    // Must stay ahead of the bit test: a negative number such as -1 has the bit 0x2 set as well
    // and would pass for a recommended check.
    if (ok < 0)
        return QColor(DayColor::uncalculated);
    if ((ok & AttendanceDay::CheckRecommended) && past)
        return QColor(DayColor::checkRecommended);
    if (day[Column::FreeDay])
        return QColor(day.isHoliday() ? DayColor::holiday : DayColor::dayOff);
    return {};
}

bool AttendanceSqlModel::isMarked(const AttendanceDay &day) const
{
    // The bracket ties the match to the start of an entry: for D, "[D" matches and "[PD" does not.
    // The stored text is searched, so the standby that intersText() appends is not found.
    if (!highlightShortcut.isEmpty() && day.value(Column::Inters).toString().contains('[' + highlightShortcut))
        return true;

    const bool worked = day[Column::Work] > 0;
    // With the mask 0x60, a free holiday on a Wednesday counts at once, but one on a Saturday only
    // if weekend holidays go into the fund.
    const bool freeHoliday =
        day.isHoliday() && day[Column::FreeDay] && (!day.fallsOn(freeDays) || holidayInWeekendIntoFund);
    switch (daysId) {
    case WorkedWorkingDays:
        return worked && !day[Column::FreeDay];
    case Nights:
        return day[Column::Night] > 0;
    case WorkedSaturdays:
        // The day must also be in the reference mask: where that leaves Saturday out, a worked
        // Saturday is not marked.
        return worked && day[Column::Dow] == Qt::Saturday && day.fallsOn(freeRefDays);
    case WorkedSundays:
        return worked && day[Column::Dow] == Qt::Sunday && day.fallsOn(freeRefDays);
    case Holidays:
        return freeHoliday;
    case WorkedHolidays:
        // The holiday bonus widens the choice to worked holidays that are not free days or that
        // fall on a usual day off.
        return worked && (freeHoliday || (day.isHoliday() && holidayBonus));
    case Lunches:
        return day[Column::Lunch] > 0;
    case Bonuses:
        return day[Column::Bonus] > 0;
    default:
        return false;
    }
}
