/*
 * Loads the pictures for day locks from the application's resources on the first call.
 */
#include "daystyle.h"

#include "daylock.h"

namespace {

QImage scaledToRow(const char *path)
{
    constexpr int rowHeight = 20;
    return QImage(path).scaledToHeight(rowHeight, Qt::SmoothTransformation);
}

} // namespace

const QMap<int, QImage> &dayLockImages()
{
    // The finalised picture keeps its own size; the others are scaled to the row height.
    static const QMap<int, QImage> images = {
        {DayLock::Finalised, QImage("://images/finalized.png")},
        {DayLock::Confirmed, scaledToRow("://images/checked.png")},
        {DayLock::Locked, scaledToRow("://images/locked.png")},
        {DayLock::Blocked, scaledToRow("://images/blocked.png")},
    };
    return images;
}
