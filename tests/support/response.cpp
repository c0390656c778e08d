/*
 * Splits a raw answer into status, headers and body, and reads the HTML with regular expressions
 * instead of a parser. A test gets captured texts, alert messages or the number in an error box.
 */
#include "response.h"

#include <QRegularExpression>

namespace {

QRegularExpression expression(const QString &pattern)
{
    // Lets a dot match line breaks too, so a pattern can span several lines of HTML.
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

Response::Response(const QByteArray &raw)
{
    const int headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    QStringList lines = QString::fromUtf8(raw.left(headEnd)).split("\r\n");
    status = lines.takeFirst().section(' ', 1, 1).toInt();
    for (const QString &line : lines)
        headers.insert(line.section(": ", 0, 0).toLower(), line.section(": ", 1));
    body = raw.mid(headEnd + 4);
}

QString Response::text() const
{
    return visibleText(html());
}

QStringList Response::captures(const QString &pattern) const
{
    QStringList found;
    for (auto matches = expression(pattern).globalMatch(html()); matches.hasNext();)
        found.append(matches.next().captured(1));
    return found;
}

QStringList Response::messages() const
{
    const QStringList types = captures("<div class=\"alert alert-(\\w+) alert-dismissible\"");
    QStringList texts = captures("alert-dismissible\".*?</button>(.*?)</div>");
    // Type and text are found by separate searches and belong together by their position.
    for (int i = 0; i < texts.size(); ++i)
        texts[i] = types[i] + ": " + visibleText(texts[i]);
    return texts;
}

int Response::errorBox() const
{
    return captures("<span class=\"err-text\">(\\d+)<").value(0).toInt();
}

QString visibleText(QString markup)
{
    // Scripts and styles go with their content, other tags alone.
    markup.replace(expression("<(script|style)\\b.*?</\\1>|<[^>]*>"), " ");
    // The ampersand comes last, so that "&amp;lt;" becomes "&lt;" and not "<".
    const std::pair<const char *, const char *> entities[] = {
        {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"},
    };
    for (const auto &[entity, character] : entities)
        markup.replace(entity, character);
    return markup.simplified();
}
