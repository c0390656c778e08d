#pragma once

#include <QString>

/// One entry of the main menu.
struct LinkData
{
    QString url;         ///< with the URL prefix
    QString text;        ///< the short label of the navigation bar
    QString title;       ///< the long label: a tooltip there, a button on the home page
    bool active = false; ///< it belongs to the page being shown
};
