#pragma once

#include <QString>
#include <QVector>

#include <functional>

/// Appends the pieces of a token's value, and tells whether the token has one.
using TemplateValue = std::function<bool(const QString &token, QVector<QStringView> &pieces)>;

/// A template's text with its tokens filled in one pass, as pieces that point into the text and into the values: a
/// value that holds a token stays as it is, and a token without a value stays as it stands.
QVector<QStringView> filledPieces(const QString &text, const TemplateValue &valueOf);
