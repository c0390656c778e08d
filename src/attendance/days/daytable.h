#pragma once

#include "html.h"

#include <QVariantMap>

class AttendanceSqlModel;
class QSqlDatabase;

// The table of days, which the month overview and the day detail share.

/// Fills a model with a person's days from one midnight to before another.
void loadDays(AttendanceSqlModel &model, const QSqlDatabase &db, uint uid, const QVariantMap &person, qint64 from,
              qint64 to);

/// The address of a day's detail page.
QString dayDetailUrl(const QString &urlPrefix, qint64 day);

/// With each day's interruptions and a link to its detail page.
Markup htmlMonthTable(const AttendanceSqlModel &model, const QString &urlPrefix);
/// The times alone.
Markup htmlDayTable(const AttendanceSqlModel &model);

/// A statement of a page's script by which a click on a row of a table leads to an address plus the row's id.
Markup rowClickStatement(const char *tableId, const QString &url);
/// Runs the statements when the page is ready, and hides what only browsers without scripts need.
Markup readyScript(const Markup &statements);
