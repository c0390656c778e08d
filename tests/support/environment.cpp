#include <QByteArray>
#include <QCalendar>

namespace {

/// Every test program runs without a display, in a zone whose clocks change, under a locale with English day names.
void prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Bratislava");
    qputenv("LANG", "en_IE.UTF-8");
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"})
        qunsetenv(name);
    // Qt 5 makes its Gregorian calendar when a date is first written or read, without a lock. Threads that do that at
    // once, as the writers of a test do with their first date, can get an invalid calendar and so an empty text, or
    // crash. Made here, before any thread, it is there for all of them.
    QCalendar();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(prepareEnvironment)
