#pragma once

#include "requestrecord.h"

class QSqlDatabase;

/// What the request form shows: a stored request, or the fields of a post that was refused.
struct RequestFormValues
{
    static constexpr char dateFormat[] = "yyyy-MM-dd";
    static constexpr char timeFormat[] = "hh:mm";

    RequestRecord request; ///< its `from` and `to` are shown by the four texts below
    QString dateFrom;
    QString dateTo;
    QString timeFrom;
    QString timeTo;

    /// The map has the keys of a request's hash and the names of the four texts.
    static RequestFormValues fromMap(const QVariantMap &map);
    /// That map for a stored request.
    static QVariantMap mapOf(const QSqlDatabase &db, const RequestRecord &stored);
};
