#pragma once

#include <QString>

#include <initializer_list>
#include <type_traits>

class QImage;
class QSqlQueryModel;

/// A piece of HTML. Plain text becomes markup only by being escaped, so a page that is put together from Markup shows
/// whatever came from the database or the request as text.
class Markup
{
public:
    Markup() = default;
    /// Takes the text for HTML as it is. Outside text must never get here.
    explicit Markup(QString html)
        : html(std::move(html))
    {}

    /// Safe between tags and inside a quoted attribute.
    static Markup escaped(const QString &text);

    const QString &toString() const { return html; }
    bool isEmpty() const { return html.isEmpty(); }
    /// Saves a very long piece from being moved as it grows.
    void reserve(int characters) { html.reserve(characters); }

    Markup &operator+=(const Markup &other)
    {
        html += other.html;
        return *this;
    }
    friend Markup operator+(Markup left, const Markup &right) { return left += right; }

private:
    QString html;
};

/// Literal markup: "<br>"_html.
inline Markup operator""_html(const char *html, size_t size)
{
    return Markup(QString::fromUtf8(html, int(size)));
}

/// A value on its way into a page. As a parameter it takes markup as it is, text escaped, and whole numbers.
class Html
{
public:
    Html(Markup markup)
        : content(std::move(markup))
    {}
    Html(const QString &text)
        : content(Markup::escaped(text))
    {}
    Html(const char *text)
        : Html(QString::fromUtf8(text))
    {}
    template<typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
    Html(Number number)
        : content(QString::number(number))
    {}

    const Markup &markup() const { return content; }

private:
    Markup content;
};

Markup fillHtmlPattern(const QString &pattern, std::initializer_list<Html> values);

/// Puts the values in place of %1, %2, ... of a pattern of markup, in one pass: what a value holds is never filled
/// again.
///
///     rows += fillHtml(R"(<tr id="%1"><td>%2%3</td></tr>)", record.id, colorSquare, record.name);
template<typename... Values>
Markup fillHtml(const QString &pattern, const Values &...values)
{
    return fillHtmlPattern(pattern, {Html(values)...});
}

/// A blank and the name of a boolean attribute when it is on, else nothing: attributeIf(id == chosen, "selected").
Markup attributeIf(bool on, const char *name);

/// One option of a select, on a line of its own.
Markup htmlOption(const Html &value, const Html &text, bool selected);

/// One option for each row of a selection list: the id column is the value, the first column the text.
Markup htmlOptions(const QSqlQueryModel &list, const char *idColumn, uint selectedId);

/// The underlined heading of a form.
Markup htmlFormHeading(const QString &title);

/// A label, followed by a colon, and beside it its field.
Markup htmlFormRow(const QString &label, const Markup &field);

/// A hidden input, on a line of its own.
Markup htmlHiddenField(const char *name, const Html &value);

/// An image that travels inside the page, as PNG. Encoding is slow: do it once for each distinct image.
Markup htmlInlineImage(const QImage &image);

/// A text as a quoted JavaScript string for the inside of a script element.
Markup scriptString(const QString &text);

/// A text as the value of an item in a link's query.
QString queryValue(const QString &text);
