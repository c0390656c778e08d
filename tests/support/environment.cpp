#include <QByteArray>

namespace {

/// Every test program runs without a display, in a zone whose clocks change, under a locale with English day names.
void prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Bratislava");
    qputenv("LANG", "en_IE.UTF-8");
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"})
        qunsetenv(name);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(prepareEnvironment)
