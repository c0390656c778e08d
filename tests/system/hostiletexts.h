#pragma once

#include "response.h"

#include <QRegularExpression>
#include <QSet>

/// The text that hostiletexts.sql puts into every column, and the questions to an answer that may hold it.
namespace HostileText {

constexpr char script[] = TOVIK_SOURCE_DIR "/tests/system/hostiletexts.sql";

/// Its tag is left open, since a closed one is stripped from a posted field.
inline const QString text = "⟦\"'\\%1[#head#]&lt;<img src=x ";

/// The first place where the answer has the text as anything but text, with what surrounds it; empty without one.
inline QString firstMisuse(const Response &answer)
{
    // A list may cut the text short. Escaping for HTML is no protection inside a script, a style or an address.
    static const QRegularExpression misuse(
        R"(⟦(?!&quot;&#39;\\%1\[#head#\]&amp;lt;&lt;i)|<img src=x)"
        R"(|<(script|style)\b[^>]*+>(?:[^<⟦]++|<(?!/\1))*+⟦|\s(?:on[a-z]+|style|href|src)="[^"⟦]*+⟦)",
        QRegularExpression::CaseInsensitiveOption);
    constexpr int context = 80;
    const QString html = answer.html();
    const QRegularExpressionMatch found = misuse.match(html);
    return found.hasMatch() ? html.mid(qMax(0, found.capturedEnd() - context), 2 * context) : QString();
}

/// Such as "people.name".
inline QStringList shownColumns(const Response &answer)
{
    return answer.captures(R"(x &gt;(\w+\.\w+)⟧)");
}

/// The people whose stored texts the answer shows.
inline QSet<uint> shownPeople(const Response &answer)
{
    QSet<uint> uids;
    for (const QString &uid : answer.captures(R"(⟨(\d+)⟩)"))
        uids.insert(uid.toUInt());
    return uids;
}

} // namespace HostileText
