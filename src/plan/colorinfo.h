#pragma once

#include <QColor>
#include <QString>

/// One entry of a colour legend.
struct ColorInfo
{
    QString text;
    QColor color;
};
