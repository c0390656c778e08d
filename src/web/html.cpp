#include "html.h"

#include <QBuffer>
#include <QImage>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QUrl>
#include <QVarLengthArray>

namespace {

QLatin1String entityOf(QChar c)
{
    switch (c.unicode()) {
    case '&':
        return QLatin1String("&amp;");
    case '<':
        return QLatin1String("&lt;");
    case '>':
        return QLatin1String("&gt;");
    case '"':
        return QLatin1String("&quot;");
    case '\'':
        return QLatin1String("&#39;");
    default:
        return {};
    }
}

/// The digit at a position, or -1.
int digitAt(const QString &text, int position)
{
    const ushort c = position < text.size() ? text[position].unicode() : 0;
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

QString joined(const QVarLengthArray<QStringView> &pieces)
{
    int size = 0;
    for (const QStringView piece : pieces)
        size += int(piece.size());
    QString text(size, Qt::Uninitialized);
    QChar *end = text.data();
    for (const QStringView piece : pieces)
        end = std::copy(piece.begin(), piece.end(), end);
    return text;
}

} // namespace

Markup Markup::escaped(const QString &text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return entityOf(c).isNull(); }))
        return Markup(text);

    QString html;
    for (const QChar c : text) {
        if (const QLatin1String entity = entityOf(c); entity.isNull())
            html += c;
        else
            html += entity;
    }
    return Markup(html);
}

Markup fillHtmlPattern(const QString &pattern, std::initializer_list<Html> values)
{
    // Gathered first and copied once, because a large page is made of many thousand small fills.
    QVarLengthArray<QStringView> pieces;
    const QChar *text = pattern.constData();
    int copied = 0;
    for (int at = pattern.indexOf('%'); at >= 0; at = pattern.indexOf('%', at + 1)) {
        int number = digitAt(pattern, at + 1);
        int end = at + 2;
        if (number > 0 && digitAt(pattern, end) >= 0)
            number = number * 10 + digitAt(pattern, end++);
        if (number < 1 || number > int(values.size()))
            continue;
        pieces.append({text + copied, text + at});
        pieces.append(values.begin()[number - 1].markup().toString());
        copied = end;
    }
    pieces.append({text + copied, text + pattern.size()});
    return Markup(joined(pieces));
}

Markup attributeIf(bool on, const char *name)
{
    return on ? fillHtml(" %1", name) : Markup();
}

Markup htmlOption(const Html &value, const Html &text, bool selected)
{
    return fillHtml(QStringLiteral("<option value=\"%1\"%2>%3</option>\n"), value, attributeIf(selected, "selected"),
                    text);
}

Markup htmlOptions(const QSqlQueryModel &list, const char *idColumn, uint selectedId)
{
    const int column = list.record().indexOf(idColumn);
    Markup options;
    for (int row = 0; row < list.rowCount(); ++row) {
        const uint id = list.data(list.index(row, column), Qt::EditRole).toUInt();
        options += htmlOption(id, list.data(list.index(row, 0)).toString(), id == selectedId);
    }
    return options;
}

Markup htmlFormHeading(const QString &title)
{
    return fillHtml(R"(<h2 class="title-style-2">%1<span class="title-under"></span></h2>)", title);
}

Markup htmlFormRow(const QString &label, const Markup &field)
{
    return fillHtml(R"(<div class="row">
  <div class="col-sm-4 form-group form-label"><label>%1:</label></div>
  <div class="col-sm-8 form-group">%2</div>
</div>
)",
                    label, field);
}

Markup htmlHiddenField(const char *name, const Html &value)
{
    return fillHtml("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n", name, value);
}

Markup htmlInlineImage(const QImage &image)
{
    QBuffer png;
    if (!image.save(&png, "PNG"))
        return {};
    return fillHtml(R"(<img src="data:image/png;base64,%1">)", QString::fromLatin1(png.data().toBase64()));
}

Markup scriptString(const QString &text)
{
    QString literal;
    for (const QChar c : text) {
        const bool harmless = c.isPrint() && c != '\\' && entityOf(c).isNull() && (c == ' ' || !c.isSpace());
        literal += harmless ? QString(c) : QString::asprintf("\\u%04x", c.unicode());
    }
    return Markup('"' + literal + '"');
}

QString queryValue(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "/"));
}
