#pragma once

#include "direction.h"
#include "html.h"

#include <QVariant>

#include <optional>

// What the forms below a day's detail page have in common.

/// The frame of such a form. Its day is the one in the page's path, "tovik/attendance/detail/<day>/...".
class DayForm
{
public:
    DayForm(const QString &urlPrefix, const QString &requestPath, uint uid);

    /// What tells one form from another.
    struct Names
    {
        const char *element;  ///< of the form element
        const char *formName; ///< by which the router finds the handler
        const char *idField;  ///< carries the record's id
        const char *kind;     ///< the record's kind in paths
    };

    /// The day as "3. 2. 2021".
    QString date() const;
    /// The day as the path gives it: a local midnight, unless the path is forged.
    uint midnight() const { return day.toUInt(); }

    /// Adds a record (id 0) or changes one.
    Markup editor(const Names &names, uint id, const QString &title, const Markup &rows) const;
    /// Asks before a record is deleted.
    Markup deletion(const Names &names, uint id, const QString &title, const Markup &question) const;
    /// Posts to the day's detail page, whatever comes of it.
    Markup note(const QString &title, const Markup &rows) const;

    static Markup timeInput(const char *name, const QString &value);

private:
    Markup routingFields(const Names &names) const;
    Markup recordFields(const Names &names, uint id) const;
    Markup buttons(const char *style, const QString &label) const;

    QString day;
    QString detailUrl;
    QString ownUrl;
    uint uid;
};

// Posted values. Each gives nothing for a value that is missing or is not what its field should hold.

std::optional<Direction> postedDirection(const QVariant &value);
/// A local midnight.
std::optional<uint> postedDay(const QVariant &value);
/// "h:mm" or "h:mm:ss" up to 24:00, as seconds.
std::optional<uint> postedTime(const QVariant &value);
