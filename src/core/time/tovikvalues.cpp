/*
 * Prepares values for display and picks pieces out of texts. The functions share no state and can
 * be called in any order. Shift cells, icons and readable colours are built from the arguments
 * alone, and the text helpers return an empty string when the expected form is not there.
 */
#include "tovik.h"

#include <QPainter>
#include <QRegularExpression>

QString TOVIK::blockedStateHint()
{
    return QObject::tr("dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch");
}

QStringList TOVIK::mEmployments()
{
    // The position is the number of the kind of employment, so a new kind belongs at the end;
    // inserting one would rename those after it.
    return {"",
            QObject::tr("zamestnanec"),
            QObject::tr("brigádnik"),
            QObject::tr("agentúrny zamestnanec"),
            QObject::tr("dohodár"),
            QObject::tr("Dohoda o brigádnickej práci študenta"),
            QObject::tr("Dohoda o pracovnej činnosti"),
            QObject::tr("Dohoda o vykonaní práce")};
}

QString TOVIK::shiftKeyFromNum(qint64 day, quint8 shift, quint8 byWeekday)
{
    // When `byWeekday` is 0 the day is not looked at, and the key ends in "_0".
    return QString("%1_%2").arg(shift).arg(byWeekday ? dateFromTs(day).dayOfWeek() : 0);
}

QString TOVIK::makeShiftString(quint8 shift, quint8 flags, bool hasFund, bool freeDay)
{
    constexpr quint8 plannedFlag = 1;

    const bool planned = flags & plannedFlag;
    // The order of the tests matters. Shift 0 on an ordinary day ends here, so below this point 0
    // means a free day.
    if (shift == 0 && !freeDay)
        return planned ? "P" : "";
    if (shift == userDefinedShift)
        return "UD";
    // Shift 0 of a free day and shift 1 get this text when they are planned without a fund; higher
    // shifts keep their number.
    if (planned && !hasFund && shift < 2)
        return QObject::tr("P V");
    if (shift == 0)
        return {};
    // Shift 3 reads "P 3." when planned and "3." otherwise.
    return QString(planned ? "P %1." : "%1.").arg(shift);
}

QIcon TOVIK::createColorIcon(const QColor &color, const QString &text, bool frame, quint8 size, const QColor &textColor,
                             float fontScale)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it is filled before anything is drawn.
    pixmap.fill(color);
    QPainter painter(&pixmap);
    if (frame) {
        painter.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
        painter.setBrush(color);
        // QRect includes both corners. At size 16 the rectangle is 15 wide, and its one-pixel
        // outline reaches the last pixel.
        painter.drawRect(QRect(QPoint(0, 0), QPoint(size - 2, size - 2)));
    }
    if (!text.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(int(size * fontScale));
        painter.setFont(font);
        painter.setPen(textColor);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    }
    // The painter must finish first, as the return makes the icon from the pixmap while the
    // painter still exists.
    painter.end();
    return pixmap;
}

QColor TOVIK::negativeColor(const QColor &background, bool blackWhite)
{
    constexpr int darkestUnderBlack = 101;
    constexpr int middleGray = 128;

    const int gray = qGray(background.rgb());
    if (blackWhite)
        return gray < darkestUnderBlack ? Qt::white : Qt::black;
    const QColor inverted(255 - background.red(), 255 - background.green(), 255 - background.blue());
    // The inverse of a middle gray is nearly the same gray: 128 gives 127. Halving the brightness
    // brings it to about 63, which stands out.
    return gray < middleGray ? inverted : inverted.darker(200);
}

bool TOVIK::validEmail(const QString &text)
{
    // Both cases are spelt out, since ignoring case would also let in the Unicode letters that fold to "k" and "s".
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(R"(\b[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,15}\b)"));
    // The pattern is anchored, so an address inside a longer text does not match.
    return address.match(text).hasMatch();
}

bool TOVIK::checkDuplicateEntry(const QString &errorText)
{
    // This is the wording of MySQL's English message, so a server that reports in another language
    // is not recognised.
    return errorText.contains("Duplicate entry", Qt::CaseInsensitive);
}

QString TOVIK::firstInterruption(const QString &text)
{
    constexpr int shortestText = 9;
    const int open = text.indexOf('[');
    const int close = text.indexOf(']');
    // The last test also covers a missing "]", whose index is -1.
    if (text.size() < shortestText || open < 0 || close < open)
        return {};
    // The brackets are kept: "ab [cd] ef" gives "[cd]".
    return text.mid(open, close - open + 1);
}

QString TOVIK::shortcutFromInters(const QString &text)
{
    constexpr int shortestText = 4;
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    if (text.size() < shortestText || parts.size() < 2)
        return {};
    // A leading "M" is skipped, and the first character of the chosen part is dropped: "M xab 5"
    // gives "ab". The check for two parts ensures that index 1 exists.
    return parts[parts[0] == "M" ? 1 : 0].mid(1);
}
