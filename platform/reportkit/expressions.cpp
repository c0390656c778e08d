/*
 * Parses field texts and conditions once, and evaluates them later through a callback that gives
 * the values. A text passes through parse(), filled() and toString(): names turn into literals
 * first, variables only when the page numbers are known. A condition keeps its operands as strings
 * and looks their values up anew in each holds().
 */
#include "expressions.h"

#include <QRegularExpression>

namespace ReportKit {
namespace {

QString variableText(const QString &name, const Variables &variables)
{
    if (name == "Date")
        return variables.printed.toString("dd.MM.yyyy");
    if (name == "Time")
        return variables.printed.toString("hh:mm:ss");
    // The pattern in Text::parse() lets only four names through, so what is left here is
    // TotalPages.
    return QString::number(name == "Page" ? variables.page : variables.totalPages);
}

double numberOf(const QString &operand, const Values &values)
{
    if (operand.startsWith('['))
        return values(operand.mid(1, operand.size() - 2)).toDouble();
    return operand == "true" ? 1 : operand.toDouble();
}

bool compare(double left, const QString &comparison, double right)
{
    // Must come first, since the test below would find the '=' in "!=" and take equal numbers for
    // a match.
    if (comparison == "!=")
        return left != right;
    // Picks the sign that describes the two numbers and looks for it in the operator: 2 and 3 give
    // '<', which "<" and "<=" contain but ">=" does not.
    return comparison.contains(left < right ? '<' : left > right ? '>' : '=');
}

} // namespace

Text Text::parse(const QString &source)
{
    // Group 1 is a name, group 2 a variable. Anything else in brackets, such as "[a b]", stays
    // literal text.
    static const QRegularExpression token(R"(\[(\w+)\]|<(Date|Time|Page|TotalPages)>)");

    Text text;
    int position = 0;
    for (auto matches = token.globalMatch(source); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const Kind kind = match.capturedLength(1) > 0 ? Kind::Name : Kind::Variable;
        // "No. [id]/<Page>" becomes the literal "No. ", the name id, the literal "/", the variable
        // Page and an empty literal.
        text.pieces.append({Kind::Literal, source.mid(position, match.capturedStart() - position)});
        text.pieces.append({kind, match.captured(match.lastCapturedIndex())});
        position = match.capturedEnd();
    }
    text.pieces.append({Kind::Literal, source.mid(position)});
    return text;
}

Text Text::literal(const QString &text)
{
    Text result;
    result.pieces.append({Kind::Literal, text});
    return result;
}

Text Text::filled(const Values &values) const
{
    Text result = *this;
    for (Piece &piece : result.pieces) {
        if (piece.kind == Kind::Name)
            piece = {Kind::Literal, values(piece.text).toString()};
    }
    return result;
}

QString Text::toString(const Variables &variables) const
{
    QString result;
    for (const Piece &piece : pieces)
        result += piece.kind == Kind::Variable ? variableText(piece.text, variables) : piece.text;
    return result;
}

std::optional<Condition> Condition::parse(const QString &source)
{
    static const QString operand = R"(\s*(\[\w+\]|-?\d+(?:\.\d+)?|true|false)\s*)";
    // The operand brings its own capture group and is put in four times, so the groups are left,
    // operator, right, whenTrue and whenFalse, in that order.
    static const QRegularExpression grammar(QString(R"(^%1(?:([=!]=|[<>]=?)%1)?(?:\?%1:%1)?$)").arg(operand));

    Condition condition;
    if (source.trimmed().isEmpty())
        return condition;
    const QRegularExpressionMatch match = grammar.match(source);
    if (!match.hasMatch())
        return std::nullopt;
    // A part that is absent is captured as an empty string, which is how holds() recognises it.
    condition.left = match.captured(1);
    condition.comparison = match.captured(2);
    condition.right = match.captured(3);
    condition.whenTrue = match.captured(4);
    condition.whenFalse = match.captured(5);
    return condition;
}

bool Condition::holds(const Values &values) const
{
    const double first = numberOf(left, values);
    const bool met = comparison.isEmpty() ? first != 0 : compare(first, comparison, numberOf(right, values));
    if (whenTrue.isEmpty())
        return met;
    // With "[n] > 5 ? 0 : 1", an n of 7 meets the comparison, picks 0 and does not hold; an n of 3
    // picks 1 and holds.
    return numberOf(met ? whenTrue : whenFalse, values) != 0;
}

} // namespace ReportKit
