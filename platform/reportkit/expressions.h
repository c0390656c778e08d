#pragma once

#include <QDateTime>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

/// The two small languages of a template. Both are parsed before any value is known, so a value cannot change them.
namespace ReportKit {

/// Gives the value of a name.
using Values = std::function<QVariant(const QString &name)>;

/// What the kit's own variables stand for.
struct Variables
{
    QDateTime printed;
    int page = 0;
    int totalPages = 0;
};

/// The text of a field, with "[name]" for a value and the variables <Date>, <Time>, <Page> and <TotalPages>.
class Text
{
public:
    static Text parse(const QString &source);
    static Text literal(const QString &text);

    /// With the values in place of their names. The variables stay, until all pages are known.
    Text filled(const Values &values) const;
    QString toString(const Variables &variables) const;

private:
    enum class Kind { Literal, Name, Variable };
    struct Piece
    {
        Kind kind;
        QString text;
    };
    QVector<Piece> pieces;
};

/// "a" or "a > b", either with "? c : d" after it, over numbers, true, false and "[name]". It holds unless it comes
/// to 0. A value that is no number counts as 0, and an empty condition always holds.
class Condition
{
public:
    static std::optional<Condition> parse(const QString &source);

    bool holds(const Values &values) const;

private:
    QString left = "1";
    QString comparison;
    QString right;
    QString whenTrue;
    QString whenFalse;
};

} // namespace ReportKit
