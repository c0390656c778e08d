#pragma once

#include <QByteArray>
#include <QMap>

#include <vector>

struct Firm;

/// A page that is measured, and what tells it from an error page or an empty one.
struct Page
{
    enum Login { Employee, Supervisor };

    const char *name;
    Login login;
    QByteArray path;
    /// Regular expressions, and how often each matches the markup, or the text of a PDF.
    QMap<QString, int> marks;
    /// How often it is asked for in a day's traffic, relative to the others.
    int share;
};

/// The place of the month that the pages show in the month list: the last one that is over, and so is full.
constexpr int shownMonthIndex = 1;

/// The pages as the employee with this uid, or the supervisor, gets them.
std::vector<Page> measuredPages(const Firm &firm, int uid);
