#pragma once

#include <QString>

class SqlResult;

/// The attributes of an interruption type: a row of table `inters`.
struct InterruptAttributes
{
    quint16 iid = 0;
    bool work = false;
    bool lunch = false;
    bool next = false;
    bool weekend = false; ///< also taken on days off
    bool saldo = false;
    bool flexi = false;
    quint8 autoentry = 0;
    quint8 autoleave = 0;
    uint autoentry_val = 0;
    uint autoleave_val = 0;
    quint8 durat = 0; ///< an ACHelper::DurationMode
    bool ignor = false;
    QString shortcut;
    bool vouchers = false;
    QString extraText; ///< not stored
    bool aliasWork = false;
    uint round = 0;
    bool noFlexi = false;
    quint16 nextBreak = 0;
    uint checkDelay = 0;
    quint16 request = 0; ///< 0 when it cannot be requested, else see requesttype.h
    bool ignore_shift_meal = false;

    static InterruptAttributes fromRow(const SqlResult &row);
};
