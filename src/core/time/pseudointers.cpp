/*
 * Looks up the texts of pseudo interruptions by their position in `pseudoIntersList`, so both
 * lists here must keep its order.
 */
#include "pseudointers.h"

#include <QObject>

QString getPseudoInterName(uint id)
{
    const QStringList names{QObject::tr("neuznané"), QObject::tr("zaokrúhlenie"), QObject::tr("penalizácia"),
                            QObject::tr("posun")};
    // indexOf() gives -1 for an unknown id, for which value() returns the fallback.
    return names.value(pseudoIntersList.indexOf(id), "???");
}

QString getPseudoInterShortcut(uint id)
{
    static const QStringList shortcuts{"!", "~", "!!", "->"};
    return shortcuts.value(pseudoIntersList.indexOf(id), "?");
}
